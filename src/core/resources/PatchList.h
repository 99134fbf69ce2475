#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavlo {

/// A file of "start|end|size" lines that names the patch archives between resource versions.
class PatchList {
public:
    /// A chain of this many bytes, or more, counts as none.
    static constexpr int64_t INVALID_DISTANCE = 1'000'000'000;

    struct PatchInfo {
        bool operator==(const PatchInfo&) const = default;

        int startVer = 0;
        int endVer = 0;
        int64_t size = 0;  // bytes of the archive
    };

    /// A missing file is an empty list. A line with a malformed size is logged and skipped. Lines with a field too few
    /// are skipped, and one error quotes the first.
    explicit PatchList(std::string path);

    /// "a.b.c" is a * 10000 + b * 100 + c. A part that is no number counts as 0, and so do fewer than three parts.
    static int VersionStringToValue(std::string_view version);
    static std::string VersionValueToString(int value);
    /// Whether the text is three numbers that the value holds as they are written: "1.2.3", but not "1.2", "1.2.3.4",
    /// "v1.2.3", "1.02.3" or "1.100.0", which stand for other versions.
    static bool IsVersionString(std::string_view version);

    std::optional<PatchInfo> FindPatch(int startVer, int endVer) const;
    /// A patch that is listed already only gets the new size.
    void AddPatch(int startVer, int endVer, int64_t size);
    void AddPatch(std::string_view startVerStr, std::string_view endVerStr, int64_t size);
    void Save() const;

    /// The chain with the fewest bytes, in the order of applying; empty when there is none.
    std::vector<PatchInfo> GetCriticalPatchList(int beginVer, int dstVer) const;
    std::vector<PatchInfo> GetCriticalPatchList(std::string_view beginVerStr, std::string_view dstVerStr) const;

private:
    void LoadPatchList();

    std::string _path;
    std::vector<PatchInfo> _allPatchList;
};

}  // namespace Tavlo
