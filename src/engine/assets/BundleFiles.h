#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

namespace Morvex {

/// A file of a bundle as a file on disk, for reading as it goes. A copy is removed when the last holder lets it go.
class FileOnDisk {
public:
    FileOnDisk(std::string path, bool isCopy) : _path(std::move(path)), _isCopy(isCopy) {}
    ~FileOnDisk();
    FileOnDisk(const FileOnDisk&) = delete;
    FileOnDisk& operator=(const FileOnDisk&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
    bool _isCopy;
};

/// The files behind a bundle. Safe on any thread.
class BundleFiles {
public:
    /// Both throw when there is nothing to open. The archive stays open, so replacing its file does no harm.
    static std::shared_ptr<BundleFiles> OpenArchive(const std::string& path);
    static std::shared_ptr<BundleFiles> OpenFolder(const std::string& path);

    /// Where OnDisk puts its copies, in the persistent data folder. Main thread only.
    static std::string CopiesFolder();
    /// Removes the copies that earlier runs left behind, before any are made. Those of a run that goes on are kept.
    static void RemoveOldCopies();

    virtual ~BundleFiles() = default;

    /// Sorted.
    const std::vector<std::string>& paths() const { return _paths; }
    bool Contains(const std::string& path) const;
    /// Throws for a file that is missing, damaged or unreasonably large.
    Bytes Read(const std::string& path);
    /// A file that may be too large to hold: a small one is in `bytes`, and any other in `file`.
    struct ForReading {
        Bytes bytes;
        std::shared_ptr<const FileOnDisk> file;
    };
    /// Held in memory rather than copied to disk, which costs more than it saves and may be full.
    static constexpr size_t kMostHeldBytes = 4 << 20;

    /// The file, never whole in memory when it is larger than kMostHeldBytes: a folder's own file on disk, or a copy
    /// in `copies` that is written a piece at a time. Throws as Read does, and when `stop` is requested before the
    /// copy is done.
    ForReading OnDisk(const std::string& path, const std::string& copies, const std::stop_token& stop);

protected:
    std::vector<std::string> _paths;

private:
    virtual Bytes ReadListed(const std::string& path) = 0;
    /// Copies what ReadListed gives.
    virtual ForReading OnDiskListed(const std::string& path, const std::string& copies, const std::stop_token& stop);
};

}  // namespace Morvex
