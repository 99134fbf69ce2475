#pragma once

#include <memory>
#include <stop_token>

#include "engine/video/MediaBudget.h"
#include "engine/video/MediaReader.h"

namespace Morvex {

/// A MediaProcess on a thread of its own, which stays a few chunks ahead of the main thread. Dropping it does not
/// wait for the thread, which may be in a name look-up that nothing can break off.
class MediaFeed {
public:
    /// Its reader and the chunks it queues draw on the `room` of its player; without one, it takes a room of its own.
    MediaFeed(std::string url, MediaTrack track, std::shared_ptr<MediaBudget::Room> room = {});
    /// Reads a file in memory, which it shares.
    MediaFeed(std::shared_ptr<const Bytes> file, MediaTrack track, std::shared_ptr<MediaBudget::Room> room = {});
    ~MediaFeed() { _stopper.request_stop(); }
    MediaFeed(const MediaFeed&) = delete;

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
    /// To a time, or to a picture as MediaReader's SeekFrame for a frame of 0 or more.
    void Seek(double seconds, int64_t frame = -1);

    /// What a feed of that track holds in the host at most, in the chunks it has read ahead.
    static int64_t QueueBytes(MediaKind kind, int width = 0, int height = 0);

private:
    struct Shared;

    MediaFeed(const MediaSource& source, MediaTrack track, std::shared_ptr<const Bytes> file,
              std::shared_ptr<MediaBudget::Room> room);

    std::shared_ptr<Shared> _shared;
    std::stop_source _stopper;
};

}  // namespace Morvex
