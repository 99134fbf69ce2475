#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/File.h"

namespace Tavlo {

struct ResourceFileInfo {
    /// Whether it travels LZMA-compressed, under a name that ends in ".7z".
    bool IsCompressed() const { return fileName.ends_with(".7z"); }
    /// The name under which the launcher installs it.
    std::string DecodedName() const;
    /// Whether it stays inside its folder under both names.
    bool StaysInside() const { return Morvex::Path::StaysInside(fileName) && Morvex::Path::StaysInside(DecodedName()); }
    /// The length that a fetched copy must have; none where the list's size says nothing about it.
    std::optional<uint64_t> ExpectedSize() const;
    std::string MakeUrl(std::string_view baseUrl) const;
    bool operator==(const ResourceFileInfo&) const = default;

    std::string fileName;  // relative to the runtime files folder
    std::string crc32;     // only ever compared as text
    std::string version;   // the server folder that holds the file
    int size = 0;
    int priority = 0;
};

/// A file of "name|crc32|version|size|priority" lines, in memory. For one thread at a time.
class ResourceFileList {
public:
    /// A missing file is an empty list. A line with a malformed number, or with a name that leads out of the runtime
    /// files folder, is logged and skipped. Lines with a field too few are skipped, and one error quotes the first.
    explicit ResourceFileList(std::string path);

    void Save(Morvex::FileWriter::Flush flush = Morvex::FileWriter::Flush::Now) const;
    /// A line was skipped for a malformed number or a field too few.
    bool hasMalformedLines() const { return _hasMalformedLines; }
    /// The file holds text, but nothing like an entry.
    bool isOtherText() const { return _isOtherText; }

    /// A name that is listed already is logged and changes nothing.
    void AddItem(const ResourceFileInfo& info);
    /// Adds the entry or overwrites the listed one, unless the two differ in priority alone.
    void UpdateItem(const ResourceFileInfo& info);
    /// Gives a listed entry the crc32 text "0", so that the file is fetched again.
    void MarkStale(const std::string& fileName);
    /// Marks stale every entry whose file is installed under one of these names (`DecodedName`), so that no entry
    /// claims a file about to be replaced. Whether any changed, and so wants saving.
    bool MarkStaleInstalledAs(const std::unordered_set<std::string>& installedNames);

    /// Null when there is none. Entries stay where they are for the life of the list.
    const ResourceFileInfo* FindItem(const std::string& fileName) const;
    const ResourceFileInfo* GetItemByIndex(int index) const;
    bool HasItem(const std::string& fileName) const { return FindItem(fileName) != nullptr; }
    /// Whether the list has that name with the same crc32 text.
    bool IsCurrent(const ResourceFileInfo& wanted) const;
    int GetItemCount() const { return static_cast<int>(_list.size()); }
    const std::deque<ResourceFileInfo>& items() const { return _list; }

private:
    void Load();

    std::string _path;
    std::deque<ResourceFileInfo> _list;
    std::unordered_map<std::string, size_t> _dict;
    bool _hasMalformedLines = false;
    bool _isOtherText = false;
};

}  // namespace Tavlo
