#include "core/VirtualFilePackage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/utility/Checksums.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tavlo {

using namespace Morvex;

VirtualFilePackage::VirtualFilePackage(const std::string& path, FileAccess access) {
    if (!File::Exists(path)) {
        if (access == FileAccess::Read) return;
        File::WriteAllBytes(path, Build({}));
    }
    _fs.emplace(path);
    _isDamaged = !ReadHeader() || !ReadFileIndexTable();
    if (_isDamaged) {
        Log::Error("The package \"{}\" is damaged: {} files can be read from it", path, _fileIndexes.size());
    }
}

bool VirtualFilePackage::CanReplaceScripts(const std::string& path, bool measured) {
    const VirtualFilePackage package(path, FileAccess::Read);
    if (package.isDamaged()) return false;
    const std::string fault = package.FindFault(measured);
    if (!fault.empty()) Log::Error("The package \"{}\" is damaged: {}", path, fault);
    return fault.empty();
}

bool VirtualFilePackage::FetchedOneOpens(const std::string& path, std::string_view url, bool measured) {
    if (CanReplaceScripts(path, measured)) return true;
    Log::Error("\"{}\" is no script package that can be opened, so the installed one stays: it may be a web page", url);
    return false;
}

uint64_t VirtualFilePackage::RelativePathToFileId(std::string_view relativePath) {
    constexpr std::string_view charsToTrimForPath = " /";
    return Utility::GetCRC32(Strings::ToLower(Strings::Trim(Path::WithSlashes(relativePath), charsToTrimForPath)));
}

Bytes VirtualFilePackage::Build(const std::vector<std::pair<std::string, Bytes>>& files) {
    Bytes data, table;
    std::unordered_map<uint64_t, std::string> paths;
    for (const auto& [path, content] : files) {
        const auto [entry, added] = paths.emplace(RelativePathToFileId(path), path);
        if (!added) throw Error("\"{}\" and \"{}\" have the same file id", entry->second, path);
        AppendLittleEndian<uint64_t>(table, entry->first);
        AppendLittleEndian<uint32_t>(table, Utility::GetCRC32(content));
        AppendLittleEndian<uint32_t>(table, PACKAGE_HEADER_SIZE + data.size());
        AppendLittleEndian<uint32_t>(table, content.size());
        data.insert(data.end(), content.begin(), content.end());
    }
    if (PACKAGE_HEADER_SIZE + data.size() > INT32_MAX) throw Error("A package holds at most 2 GiB");

    Bytes package;
    AppendLittleEndian<uint32_t>(package, PACKAGE_VERSION);
    AppendLittleEndian<uint32_t>(package, PACKAGE_HEADER_SIZE + data.size());
    package.insert(package.end(), data.begin(), data.end());
    package.insert(package.end(), table.begin(), table.end());
    return package;
}

bool VirtualFilePackage::ReadHeader() {
    std::array<uint8_t, PACKAGE_HEADER_SIZE> header;
    if (_fs->ReadAt(0, header) != header.size()) return false;
    _fileIndexTableOffset = LoadLittleEndian<int32_t>(&header[4]);  // any version is accepted
    return _fileIndexTableOffset >= PACKAGE_HEADER_SIZE && std::cmp_less_equal(_fileIndexTableOffset, _fs->size());
}

bool VirtualFilePackage::ReadFileIndexTable() {
    Bytes table(_fs->size() - _fileIndexTableOffset);
    table.resize(_fs->ReadAt(_fileIndexTableOffset, table));

    bool sound = true;
    _indexEndsInPart = table.size() % PACKAGE_SINGLE_FILE_INDEX_SIZE != 0;
    for (size_t at = 0; at + PACKAGE_SINGLE_FILE_INDEX_SIZE <= table.size(); at += PACKAGE_SINGLE_FILE_INDEX_SIZE) {
        const VirtualFileIndex entry{LoadLittleEndian<uint64_t>(&table[at]), LoadLittleEndian<uint32_t>(&table[at + 8]),
                                     LoadLittleEndian<int32_t>(&table[at + 12]),
                                     LoadLittleEndian<int32_t>(&table[at + 16])};
        if (LiesInData(entry)) {
            _fileIndexes.emplace(entry.fileId, entry);
        } else {
            sound = false;
        }
    }
    return sound;
}

bool VirtualFilePackage::LiesInData(const VirtualFileIndex& entry) const {
    // An empty file has no bytes to lie anywhere, and packers place them as they like.
    if (entry.dataLen == 0) return entry.dataOffset >= 0 && entry.dataOffset <= _fileIndexTableOffset;
    return entry.dataLen > 0 && entry.dataOffset >= PACKAGE_HEADER_SIZE &&
           entry.dataLen <= _fileIndexTableOffset - entry.dataOffset;
}

std::string VirtualFilePackage::FindFault(bool measured) const {
    if (!_fs) return "";
    if (_fileIndexes.empty()) return "its index names no file";
    if (measured || !_indexEndsInPart) return "";
    // Stray bytes after the index and gaps in the data are each a packer's right. Both together are what a package
    // cut short inside its index looks like: the entry that is lost leaves its file's bytes unclaimed.
    std::vector<std::pair<int64_t, int64_t>> ranges;
    for (const auto& [id, entry] : _fileIndexes) {
        if (entry.dataLen > 0) ranges.emplace_back(entry.dataOffset, int64_t{entry.dataOffset} + entry.dataLen);
    }
    std::ranges::sort(ranges);
    int64_t claimed = PACKAGE_HEADER_SIZE;
    for (const auto& [begin, end] : ranges) {
        if (begin > claimed) break;
        claimed = std::max(claimed, end);
    }
    if (claimed >= _fileIndexTableOffset) return "";
    return fmt::format(
        "it ends inside an entry of its index, and no entry holds the bytes from {}, so it was cut short", claimed);
}

std::optional<VirtualFileIndex> VirtualFilePackage::FindFileIndex(uint64_t fileId) const {
    const std::lock_guard lock(_mutex);
    const auto entry = _fileIndexes.find(fileId);
    return entry == _fileIndexes.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<Bytes> VirtualFilePackage::ReadFile(const std::optional<VirtualFileIndex>& fileIndex) const {
    if (!fileIndex) return std::nullopt;
    Bytes bytes(fileIndex->dataLen);
    if (ReadFile(fileIndex, bytes, 0) != fileIndex->dataLen) return std::nullopt;
    return bytes;
}

int VirtualFilePackage::ReadFile(const std::optional<VirtualFileIndex>& fileIndex, std::span<uint8_t> readBuffer,
                                 int offset) const {
    const std::lock_guard lock(_mutex);
    if (!_fs || !fileIndex || offset < 0 || fileIndex->dataLen > std::ssize(readBuffer) - offset) return 0;
    const std::span target = readBuffer.subspan(offset, fileIndex->dataLen);
    return _fs->ReadAt(fileIndex->dataOffset, target) == target.size() ? fileIndex->dataLen : 0;
}

void VirtualFilePackage::Close() {
    const std::lock_guard lock(_mutex);
    _fileIndexes.clear();
    _fs.reset();
}

VirtualFilePackage& VirtualFilePackageManager::AddPackage(const std::string& path, FileAccess access) {
    return *_packageList.emplace_back(std::make_unique<VirtualFilePackage>(path, access));
}

std::optional<VirtualFilePackageManager::Found> VirtualFilePackageManager::FindFile(uint64_t fileId) const {
    for (const auto& package : _packageList) {
        if (const auto index = package->FindFileIndex(fileId)) return Found{*package, *index};
    }
    return std::nullopt;
}

std::optional<Bytes> VirtualFilePackageManager::ReadFile(std::string_view relativePath) const {
    return ReadFile(VirtualFilePackage::RelativePathToFileId(relativePath));
}

std::optional<Bytes> VirtualFilePackageManager::ReadFile(uint64_t fileId) const {
    const auto found = FindFile(fileId);
    return found ? found->foundFilePackage.ReadFile(found->foundFileIndex) : std::nullopt;
}

}  // namespace Tavlo
