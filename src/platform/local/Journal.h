#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Json.h"

namespace Tavlo {

/// A file of JSON lines in the persistent-data folder, appended to by a thread of its own so that no frame waits for
/// the disk. Its first failure is logged, the later ones are not.
class Journal {
public:
    explicit Journal(std::string_view fileName);
    ~Journal();

    /// Safe on any thread.
    void Append(const Morvex::Json& record);
    /// Returns when all that was appended is in the file.
    void Flush();

    const std::string& path() const { return _path; }

private:
    void Write(std::stop_token stop);

    const std::string _path;
    std::mutex _queueMutex;
    std::condition_variable_any _wake;
    std::string _queued;
    std::mutex _fileMutex;
    bool _failed = false;
    std::jthread _writer;
};

}  // namespace Tavlo
