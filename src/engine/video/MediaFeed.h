#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/video/MediaReader.h"

namespace Morvex {

/// A MediaReader on a thread of its own, which stays a few chunks ahead of the main thread.
class MediaFeed {
public:
    MediaFeed(std::string url, MediaTrack track);

    /// None until the file is open.
    std::optional<MediaInfo> info() const;
    /// Why the thread has given up; empty while it has not.
    std::string error() const;
    /// The next chunk, if it is there and begins no later than `time`.
    std::optional<MediaChunk> Take(double time);
    /// True when the next chunk is still being read.
    bool IsStarved() const;
    /// True once the last chunk has been taken.
    bool HasEnded() const;
    void Seek(double seconds);

private:
    void Run(const std::stop_token& stop, const MediaSource& source, MediaTrack track);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<MediaInfo> _info;
    std::string _error;
    std::deque<MediaChunk> _chunks;
    std::optional<double> _seek;
    bool _readAll = false;
    std::jthread _thread;  // last, so that it is joined before the rest goes
};

}  // namespace Morvex
