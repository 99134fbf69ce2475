#pragma once

#include <stop_token>
#include <string>

namespace Morvex {

/// A lock that one process at a time holds, on a file that it makes where there is none. The system lets it go when
/// the process ends, however that is, and when its programs that hold it too have ended. Not for threads of one
/// process.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;

    /// False when another process holds it.
    bool TryTake();
    /// Waits for it; false when stopped first.
    bool Take(const std::stop_token& stop);
    /// For a program that is to hold it as well, while it runs.
    int descriptor() const { return _file; }

private:
    int _file;
};

}  // namespace Morvex
