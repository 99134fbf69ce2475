#include "engine/assets/BundleFiles.h"

#include <algorithm>
#include <mutex>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Zip.h"

namespace Morvex {
namespace {

constexpr size_t kMaxFileSize = 256 << 20;

class ArchiveFiles final : public BundleFiles {
public:
    explicit ArchiveFiles(const std::string& path) : _archive(path) {
        _paths = _archive.names();
        std::ranges::sort(_paths);
    }

private:
    Bytes ReadListed(const std::string& path) override {
        const std::lock_guard lock(_mutex);
        const auto entry = _archive.Find(path);
        if (!entry) throw Error("the archive's entry \"{}\" is damaged", path);
        return _archive.Read(*entry, kMaxFileSize);
    }

    std::mutex _mutex;
    ZipReader _archive;
};

class FolderFiles final : public BundleFiles {
public:
    explicit FolderFiles(const std::string& path) : _folder(path) { _paths = Directory::ListFiles(path); }

private:
    Bytes ReadListed(const std::string& path) override { return File::ReadAllBytes(Path::Combine(_folder, path)); }

    std::string _folder;
};

}  // namespace

std::shared_ptr<BundleFiles> BundleFiles::OpenArchive(const std::string& path) {
    return std::make_shared<ArchiveFiles>(path);
}

std::shared_ptr<BundleFiles> BundleFiles::OpenFolder(const std::string& path) {
    return std::make_shared<FolderFiles>(path);
}

bool BundleFiles::Contains(const std::string& path) const { return std::ranges::binary_search(_paths, path); }

Bytes BundleFiles::Read(const std::string& path) {
    if (!Contains(path)) throw Error("there is no file \"{}\"", path);
    return ReadListed(path);
}

}  // namespace Morvex
