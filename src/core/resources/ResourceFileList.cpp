#include "core/resources/ResourceFileList.h"

#include "core/resources/ShortLines.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/http/Url.h"

namespace Tavlo {

using namespace Morvex;

std::optional<uint64_t> ResourceFileInfo::ExpectedSize() const {
    return size <= 0 || IsCompressed() ? std::nullopt : std::optional<uint64_t>(size);
}

std::string ResourceFileInfo::MakeUrl(std::string_view baseUrl) const {
    return Url::Join(Path::WithSlashes(baseUrl), Path::WithSlashes(version + "/" + fileName));
}

std::string ResourceFileInfo::DecodedName() const {
    return IsCompressed() ? Strings::ReplaceAll(fileName, ".7z", "") : fileName;
}

ResourceFileList::ResourceFileList(std::string path) : _path(std::move(path)) { Load(); }

void ResourceFileList::Load() {
    if (!File::Exists(_path)) return;
    const std::string text = File::ReadAllText(_path);
    _isOtherText = !Strings::Trim(text).empty();
    ShortLines shortLines(_path, "name|crc32|version|size|priority");
    for (const std::string_view line : Strings::SplitLines(text)) {
        const auto fields = Strings::Split(line, '|');
        if (shortLines.Skips(line, fields.size())) continue;
        _isOtherText = false;
        const auto size = Strings::ParseInt(fields[3]), priority = Strings::ParseInt(fields[4]);
        if (!size || !priority) {
            Log::Error("The line \"{}\" of \"{}\" has a malformed number and was skipped", line, _path);
            _hasMalformedLines = true;
            continue;
        }
        const ResourceFileInfo info{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), *size,
                                    *priority};
        if (info.StaysInside()) {
            AddItem(info);
        } else {
            Log::Error("The name \"{}\" in \"{}\" leads out of its folder and was skipped", info.fileName, _path);
        }
    }
    if (shortLines.Report()) _hasMalformedLines = true;
}

void ResourceFileList::Save(FileWriter::Flush flush) const {
    std::string text;
    for (const auto& [fileName, crc32, version, size, priority] : _list) {
        text += fmt::format("{0}|{1}|{2}|{3}|{4}\n", fileName, crc32, version, size, priority);
    }
    FileWriter writer(_path);
    writer.Write(AsBytes(text));
    writer.Commit(flush);
}

void ResourceFileList::AddItem(const ResourceFileInfo& info) {
    if (!_dict.emplace(info.fileName, _list.size()).second) {
        return Log::Error("FileList:File is already in list !!File = {0}", info.fileName);
    }
    _list.push_back(info);
}

void ResourceFileList::UpdateItem(const ResourceFileInfo& info) {
    const auto found = _dict.find(info.fileName);
    if (found == _dict.end()) return AddItem(info);
    ResourceFileInfo& listed = _list[found->second];
    if (listed.crc32 != info.crc32 || listed.version != info.version || listed.size != info.size) listed = info;
}

void ResourceFileList::MarkStale(const std::string& fileName) {
    if (const auto found = _dict.find(fileName); found != _dict.end()) _list[found->second].crc32 = "0";
}

bool ResourceFileList::MarkStaleInstalledAs(const std::unordered_set<std::string>& installedNames) {
    bool marked = false;
    for (ResourceFileInfo& listed : _list) {
        if (listed.crc32 == "0" || !installedNames.contains(listed.DecodedName())) continue;
        listed.crc32 = "0";
        marked = true;
    }
    return marked;
}

const ResourceFileInfo* ResourceFileList::FindItem(const std::string& fileName) const {
    const auto found = _dict.find(fileName);
    return found == _dict.end() ? nullptr : &_list[found->second];
}

const ResourceFileInfo* ResourceFileList::GetItemByIndex(int index) const {
    return index >= 0 && index < GetItemCount() ? &_list[index] : nullptr;
}

bool ResourceFileList::IsCurrent(const ResourceFileInfo& wanted) const {
    const ResourceFileInfo* listed = FindItem(wanted.fileName);
    return listed && listed->crc32 == wanted.crc32;
}

}  // namespace Tavlo
