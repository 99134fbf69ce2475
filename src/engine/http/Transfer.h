#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "engine/base/File.h"
#include "engine/http/WebRequest.h"

namespace Morvex {

/// What a WebRequest shares with its client's thread. That thread alone writes the outcome, and publishes it by
/// setting the result last.
class Transfer {
public:
    using Result = WebRequest::Result;

    explicit Transfer(WebRequestOptions options) : options(std::move(options)) {}

    /// Takes a piece of the body. False when that has failed the transfer.
    bool Receive(ByteSpan bytes);
    /// Notes the length of the body as the answer announces it. False when that has failed the transfer.
    bool Announce(uint64_t length);
    /// Notes a failure. The first one counts.
    void Fail(Result result, std::string reason);
    /// Checks and saves the body unless something has failed, and publishes the outcome.
    void Finish();

    Result result() const { return _result; }
    void Wait() const;
    bool WaitAtMost(std::chrono::duration<double> time) const;

    const WebRequestOptions options;
    /// Set before the transfer is handed to the client's thread.
    Callback<void()> wakeClient;
    std::atomic<bool> aborted = false;
    std::atomic<uint64_t> receivedBytes = 0;
    std::atomic<uint64_t> announcedBytes = 0;

    int responseCode = 0;
    std::string error;
    Bytes data;

private:
    FileWriter& file();
    /// Fails the transfer when a body of that length would be longer than it may be.
    bool MayHold(uint64_t length);

    std::optional<FileWriter> _file;
    std::optional<Result> _failure;
    std::atomic<Result> _result = Result::InProgress;
    mutable std::mutex _mutex;
    mutable std::condition_variable _finished;
};

}  // namespace Morvex
