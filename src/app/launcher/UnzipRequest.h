#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Tavlo {

/// Unpacks a patch archive on a thread of its own, testing every entry's checksum. After an error the folder holds only
/// some of it. Destroying the request stops it.
class UnzipRequest {
public:
    UnzipRequest(std::string zipPath, std::string destDir)
        : _zipPath(std::move(zipPath)), _destDir(std::move(destDir)) {}

    const std::string& zipPath() const { return _zipPath; }
    const std::string& destDir() const { return _destDir; }

    void Start();

    /// From 0 to 1, by the number of entries.
    float progress() const { return _progress; }
    int64_t unzippedSize() const { return _unzippedSize; }
    bool isDone() const { return _isDone; }
    /// Once it is done.
    bool error() const { return _error; }

private:
    void DoUnzip(const std::stop_token& stopped);
    void Unpack(const std::stop_token& stopped);

    std::string _zipPath;
    std::string _destDir;
    std::atomic<float> _progress = 0;
    std::atomic<int64_t> _unzippedSize = 0;
    std::atomic<bool> _isDone = false;
    bool _error = false;
    std::jthread _unzipThread;
};

}  // namespace Tavlo
