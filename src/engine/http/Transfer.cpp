/*
 * Gathers the body of an answer in memory or in a file and holds it to the limits of the options.
 * The client's thread reports pieces, lengths and failures, then calls Finish, which settles the
 * outcome and wakes those who wait. `_result` is set last, so whoever sees it changed may read the
 * other fields.
 */
#include "engine/http/Transfer.h"

#include <fmt/core.h>

namespace Morvex {

// Opened by the first piece, or by Finish when the body was empty, which then still leaves a file.
FileWriter& Transfer::file() { return _file ? *_file : _file.emplace(options.savePath); }

bool Transfer::Receive(ByteSpan bytes) {
    // Checked before storing, so nothing beyond the expected size is kept.
    if (options.expectedSize && receivedBytes + bytes.size() > *options.expectedSize) {
        Fail(Result::ConnectionError, fmt::format("Received more than the expected {} bytes", *options.expectedSize));
        return false;
    }
    if (!MayHold(receivedBytes + bytes.size())) return false;
    try {
        if (options.savePath.empty()) {
            data.insert(data.end(), bytes.begin(), bytes.end());
        } else {
            file().Write(bytes);
        }
    } catch (const std::exception& failure) {
        Fail(Result::DataProcessingError, failure.what());
        return false;
    }
    receivedBytes += bytes.size();
    return true;
}

bool Transfer::Announce(uint64_t length) {
    announcedBytes = length;
    return MayHold(length);
}

bool Transfer::MayHold(uint64_t length) {
    if (!options.maxSize || length <= *options.maxSize) return true;
    Fail(Result::ConnectionError,
         fmt::format("The answer is larger than the {} bytes that it may be", *options.maxSize));
    return false;
}

void Transfer::Fail(Result result, std::string reason) {
    if (_failure) return;
    _failure = result;
    error = std::move(reason);
}

void Transfer::Finish() {
    if (aborted) Fail(Result::ConnectionError, "Request aborted");
    // With too many bytes refused earlier, this catches a body that ended early.
    if (options.expectedSize && receivedBytes != *options.expectedSize) {
        Fail(Result::ConnectionError,
             fmt::format("Received {} bytes instead of {}", receivedBytes.load(), *options.expectedSize));
    }
    try {
        if (!_failure && !options.savePath.empty())
            file().Commit(options.flush ? FileWriter::Flush::Now : FileWriter::Flush::Later);
    } catch (const std::exception& failure) {
        Fail(Result::DataProcessingError, failure.what());
    }
    _file.reset();
    if (_failure) data = {};

    // Without the lock, a waiter could miss the notification between its check and its sleep.
    const std::lock_guard lock(_mutex);
    _result = _failure.value_or(Result::Success);
    _finished.notify_all();
}

void Transfer::Wait() const {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _result != Result::InProgress; });
}

// False when the time ran out first.
bool Transfer::WaitAtMost(std::chrono::duration<double> time) const {
    std::unique_lock lock(_mutex);
    return _finished.wait_for(lock, time, [this] { return _result != Result::InProgress; });
}

}  // namespace Morvex
