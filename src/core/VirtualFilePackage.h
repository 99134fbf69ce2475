#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/File.h"

namespace Tavlo {

enum class FileAccess { Read, Write, ReadWrite };

struct VirtualFileIndex {
    uint64_t fileId = 0;
    uint32_t crc32 = 0;
    int32_t dataOffset = 0;
    int32_t dataLen = 0;
};

/// One file that holds many, each found by the checksum of its path: a header (version, offset of the index), the
/// files' bytes, and the index up to the end. All little-endian. Safe on any thread.
class VirtualFilePackage {
public:
    static constexpr uint32_t PACKAGE_VERSION = 0x91A18D8E;
    static constexpr int PACKAGE_HEADER_SIZE = 8;
    static constexpr int PACKAGE_SINGLE_FILE_INDEX_SIZE = 20;

    /// A missing file is an empty package, which is also created when `access` includes writing. What is damaged in a
    /// file is logged and counts as missing.
    VirtualFilePackage(const std::string& path, FileAccess access);

    static uint64_t RelativePathToFileId(std::string_view relativePath);
    /// The bytes of a package with these files, by relative path. Throws when two paths have one id.
    static Morvex::Bytes Build(const std::vector<std::pair<std::string, Morvex::Bytes>>& files);

    /// Whether a package that has come from outside may replace the one that runs. Stored checksums, the order of the
    /// files, gaps between them, bytes that two entries share and bytes after the index are the packer's choice, so
    /// what is refused is only what no package can be: a header or an index outside the file, an entry whose bytes lie
    /// outside the files' data, or no entry at all. `measured` tells that its length has matched one that its list or
    /// its server gave; without that, a package that can only have been cut short is refused too: one that ends
    /// inside an entry of its index while bytes of its data belong to no entry. What is wrong is logged. A missing
    /// file counts as sound.
    static bool CanReplaceScripts(const std::string& path, bool measured);
    /// The same for a script package fetched from `url` to `path`. One that is refused is logged naming the address,
    /// since a network may have served a page in its place, or cut it short.
    static bool FetchedOneOpens(const std::string& path, std::string_view url, bool measured);

    /// Whether entries had to be left out, or the file is no package at all.
    bool isDamaged() const { return _isDamaged; }
    std::optional<VirtualFileIndex> FindFileIndex(uint64_t fileId) const;
    /// None for no entry, or one that could not be read whole.
    std::optional<Morvex::Bytes> ReadFile(const std::optional<VirtualFileIndex>& fileIndex) const;
    /// The entry's length; 0 in the same cases, and when it does not fit into the buffer from `offset` on.
    int ReadFile(const std::optional<VirtualFileIndex>& fileIndex, std::span<uint8_t> readBuffer, int offset) const;
    void Close();

private:
    bool ReadHeader();
    /// False when entries had to be left out.
    bool ReadFileIndexTable();
    /// Whether an entry's bytes lie in the files' data, between the header and the index.
    bool LiesInData(const VirtualFileIndex& entry) const;
    /// Why the package may not replace the one that runs; empty when nothing says so.
    std::string FindFault(bool measured) const;

    mutable std::mutex _mutex;
    std::optional<Morvex::FileReader> _fs;
    int32_t _fileIndexTableOffset = 0;
    std::unordered_map<uint64_t, VirtualFileIndex> _fileIndexes;
    bool _isDamaged = false;
    bool _indexEndsInPart = false;  // the file ends inside an entry of the index
};

/// Packages in the order of adding; the first that holds a file answers for it.
class VirtualFilePackageManager {
public:
    struct Found {
        VirtualFilePackage& foundFilePackage;
        VirtualFileIndex foundFileIndex;
    };

    VirtualFilePackage& AddPackage(const std::string& path, FileAccess access);
    std::optional<Found> FindFile(uint64_t fileId) const;
    std::optional<Morvex::Bytes> ReadFile(std::string_view relativePath) const;
    std::optional<Morvex::Bytes> ReadFile(uint64_t fileId) const;
    /// Closes and forgets all packages.
    void Destroy() { _packageList.clear(); }

private:
    std::vector<std::unique_ptr<VirtualFilePackage>> _packageList;
};

}  // namespace Tavlo
