#include "engine/assets/BundleFiles.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/base/Application.h"
#include "engine/base/Callback.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Zip.h"

namespace Morvex {
namespace {

constexpr size_t kMaxFileSize = 256 << 20;

using Extraction = Callback<void(const Callback<void(ByteSpan)>& receive)>;

/// Takes what `extract` hands over, a piece at a time: in memory while it is small, else into a copy of the file in
/// `copies`.
BundleFiles::ForReading WriteCopy(const std::string& path, const std::string& copies, const std::stop_token& stop,
                                  const Extraction& extract) {
    static std::atomic<uint64_t> s_count;
    BundleFiles::ForReading taken;
    std::optional<FileWriter> writer;
    std::string copy;
    size_t size = 0;
    extract([&](ByteSpan piece) {
        if (stop.stop_requested()) throw Error("the file \"{}\" was not copied to its end", path);
        size += piece.size();
        if (size > kMaxFileSize) throw Error("the file \"{}\" is too large", path);
        if (!writer && size <= BundleFiles::kMostHeldBytes) {
            taken.bytes.insert(taken.bytes.end(), piece.begin(), piece.end());
            return;
        }
        if (!writer) {
            // A name of its own, since an earlier copy of the same file may still be playing. The extension tells
            // readers what the file is.
            copy = Path::Combine(copies, fmt::format("{}-{}{}", ::getpid(), ++s_count, Path::GetExtension(path)));
            writer.emplace(copy);
            writer->Write(taken.bytes);
            taken.bytes = Bytes();  // frees them, as clearing would not
        }
        writer->Write(piece);
    });
    if (!writer) return taken;
    writer->Commit(FileWriter::Flush::Later);
    taken.file = std::make_shared<const FileOnDisk>(copy, true);
    return taken;
}

class ArchiveFiles final : public BundleFiles {
public:
    explicit ArchiveFiles(const std::string& path) : _archive(path) {
        _paths = _archive.names();
        std::ranges::sort(_paths);
    }

private:
    Bytes ReadListed(const std::string& path) override {
        const std::lock_guard lock(_mutex);
        return _archive.Read(Find(path), kMaxFileSize);
    }

    /// The entries are compressed, so they cannot be read in place.
    ForReading OnDiskListed(const std::string& path, const std::string& copies, const std::stop_token& stop) override {
        return WriteCopy(path, copies, stop, [&](const Callback<void(ByteSpan)>& receive) {
            const std::lock_guard lock(_mutex);
            _archive.Extract(Find(path), receive);
        });
    }

    size_t Find(const std::string& path) const {
        const auto entry = _archive.Find(path);
        if (!entry) throw Error("the archive's entry \"{}\" is damaged", path);
        return *entry;
    }

    std::mutex _mutex;
    ZipReader _archive;
};

class FolderFiles final : public BundleFiles {
public:
    explicit FolderFiles(const std::string& path) : _folder(path) { _paths = Directory::ListFiles(path); }

private:
    Bytes ReadListed(const std::string& path) override { return File::ReadAllBytes(Path::Combine(_folder, path)); }

    ForReading OnDiskListed(const std::string& path, const std::string&, const std::stop_token&) override {
        return {.file = std::make_shared<const FileOnDisk>(Path::Combine(_folder, path), false)};
    }

    std::string _folder;
};

}  // namespace

FileOnDisk::~FileOnDisk() {
    std::error_code ignored;
    if (_isCopy) std::filesystem::remove(_path, ignored);
}

std::shared_ptr<BundleFiles> BundleFiles::OpenArchive(const std::string& path) {
    return std::make_shared<ArchiveFiles>(path);
}

std::shared_ptr<BundleFiles> BundleFiles::OpenFolder(const std::string& path) {
    return std::make_shared<FolderFiles>(path);
}

std::string BundleFiles::CopiesFolder() { return Path::Combine(Application::persistentDataPath(), "Cache/Bundles"); }

void BundleFiles::RemoveOldCopies() {
    if (Application::persistentDataPath().empty()) return;
    // A data folder that cannot be written is no reason to stop here: what needs it says so.
    try {
        const std::string folder = CopiesFolder();
        if (!Directory::Exists(folder)) return;
        // Another run of the host on the same data may be playing from its copies, or writing one: only what a
        // process that has gone left is removed.
        FileWriter::RemoveLeftovers(folder);
        for (const std::string& name : Directory::ListFiles(folder, false)) {
            const auto writer = Strings::ParseInt(Strings::Split(name, '-')[0]);
            if (ProcessHasEnded(writer.value_or(0))) File::Delete(Path::Combine(folder, name));
        }
    } catch (const Error& error) {
        Log::Warning("The copies of bundles' sounds that an earlier run left could not be removed: {}", error.what());
    }
}

bool BundleFiles::Contains(const std::string& path) const { return std::ranges::binary_search(_paths, path); }

Bytes BundleFiles::Read(const std::string& path) {
    if (!Contains(path)) throw Error("there is no file \"{}\"", path);
    return ReadListed(path);
}

BundleFiles::ForReading BundleFiles::OnDisk(const std::string& path, const std::string& copies,
                                            const std::stop_token& stop) {
    if (!Contains(path)) throw Error("there is no file \"{}\"", path);
    return OnDiskListed(path, copies, stop);
}

BundleFiles::ForReading BundleFiles::OnDiskListed(const std::string& path, const std::string& copies,
                                                  const std::stop_token& stop) {
    return WriteCopy(path, copies, stop, [&](const Callback<void(ByteSpan)>& receive) { receive(ReadListed(path)); });
}

}  // namespace Morvex
