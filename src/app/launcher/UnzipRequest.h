#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Tavlo {

/// Unpacks a patch archive on a thread of its own. All of it goes into a folder beside the archive first, and nothing
/// installed is touched until every entry has proved sound. Destroying the request stops it.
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
    void Install(const std::string& stagingDir, const std::stop_token& stopped);

    std::string _zipPath;
    std::string _destDir;
    std::atomic<float> _progress = 0;
    std::atomic<int64_t> _unzippedSize = 0;
    std::atomic<bool> _isDone = false;
    bool _error = false;
    std::jthread _unzipThread;
};

}  // namespace Tavlo
