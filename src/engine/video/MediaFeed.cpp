#include "engine/video/MediaFeed.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Settings.h"
#include "engine/http/CaFile.h"
#include "engine/video/DecoderThreads.h"
#include "engine/video/MediaBudget.h"
#include "engine/video/MediaProcess.h"

namespace Morvex {
namespace {

size_t SizeOf(const MediaChunk& chunk) {
    return chunk.picture.pixels.size() * sizeof(Color32) + chunk.samples.size() * sizeof(float);
}

}  // namespace

/// What the feed and its thread both hold.
struct MediaFeed::Shared {
    void Run(const std::stop_token& stop, const MediaSource& source, MediaTrack track,
             const std::shared_ptr<MediaBudget::Room>& room);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<MediaInfo> info;
    std::string error;
    std::deque<MediaChunk> chunks;
    size_t bytes = 0;  // of the chunks
    std::optional<double> seek;
    int64_t seekFrame = -1;
    bool readAll = false;
};

namespace {

constexpr size_t ChunksAhead(MediaKind kind) { return kind == MediaKind::Sound ? 32 : 4; }
// And no more than four of the largest pictures, or a few seconds of sound, however much a file packs into one.
constexpr size_t BytesAhead(MediaKind kind) { return kind == MediaKind::Sound ? 4 << 20 : 64 << 20; }

}  // namespace

int64_t MediaFeed::QueueBytes(MediaKind kind, int width, int height) {
    const int64_t pictureBytes = int64_t{std::max(width, 0)} * std::max(height, 0) * sizeof(Color32);
    if (kind == MediaKind::Sound) return BytesAhead(kind);
    return std::min<int64_t>(BytesAhead(kind), ChunksAhead(kind) * pictureBytes);
}

void MediaFeed::Shared::Run(const std::stop_token& stop, const MediaSource& source, MediaTrack track,
                            const std::shared_ptr<MediaBudget::Room>& room) {
    const size_t chunksAhead = ChunksAhead(track.kind);
    const size_t bytesAhead = BytesAhead(track.kind);
    std::optional<MediaProcess> reader(std::in_place, source, track, stop, room);
    const MediaInfo& opened = reader->info();
    // What is queued is held in the host, out of the media's budget.
    const int64_t queueBytes = QueueBytes(track.kind, opened.width, opened.height);
    MediaBudget::Share queued = room->Draw(queueBytes);
    if (!queued) throw MediaBudget::Refused(queueBytes);
    // Given back when the feed is dropped, as the chunks are no longer taken.
    const std::stop_callback givingBack(stop, [&queued] { queued.reset(); });
    std::unique_lock lock(mutex);
    info = opened;
    const auto hasWork = [&] { return seek || (!readAll && chunks.size() < chunksAhead && bytes < bytesAhead); };
    while (changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        const std::optional<double> target = std::exchange(seek, std::nullopt);
        const int64_t frame = std::exchange(seekFrame, -1);
        lock.unlock();
        if (target && (!reader || !info->canSeek)) {
            // Not every server can seek, but each can start again; and a reader that has read to the end has gone.
            reader.emplace(source, track, stop, room);
            if (reader->info().width != info->width || reader->info().height != info->height) {
                throw Error("The file has changed");
            }
        }
        if (target) reader->Seek(*target, frame);
        std::optional<MediaChunk> chunk = reader->Read();
        lock.lock();
        if (seek) continue;
        readAll = !chunk;
        if (!chunk) {
            // Its process and its share of the budget are given back until a seek asks for more.
            lock.unlock();
            reader.reset();
            lock.lock();
            continue;
        }
        bytes += SizeOf(*chunk);
        chunks.push_back(std::move(*chunk));
    }
}

MediaFeed::MediaFeed(std::string url, MediaTrack track, std::shared_ptr<MediaBudget::Room> room)
    : MediaFeed({.url = std::move(url), .caFile = MediaCaFile("Streamed videos")}, track, nullptr, std::move(room)) {}

MediaFeed::MediaFeed(std::shared_ptr<const Bytes> file, MediaTrack track, std::shared_ptr<MediaBudget::Room> room)
    : MediaFeed({.bytes = *file}, track, file, std::move(room)) {}

MediaFeed::MediaFeed(const MediaSource& source, MediaTrack track, std::shared_ptr<const Bytes> file,
                     std::shared_ptr<MediaBudget::Room> room)
    : _shared(std::make_shared<Shared>()) {
    if (!room) room = MediaBudget::Room::Take(0);
    // The thread holds the file that it reads, since it may outlast the feed.
    const auto work = [shared = _shared, source, track, file = std::move(file),
                       room = std::move(room)](const std::stop_token& stop) {
        try {
            shared->Run(stop, source, track, room);
        } catch (const std::exception& exception) {
            const std::lock_guard lock(shared->mutex);
            shared->error = exception.what();
        }
    };
    _stopper = Service<DecoderThreads>().Start("MediaFeed", work);
}

std::optional<MediaInfo> MediaFeed::info() const {
    const std::lock_guard lock(_shared->mutex);
    return _shared->info;
}

std::string MediaFeed::error() const {
    const std::lock_guard lock(_shared->mutex);
    return _shared->error;
}

std::optional<MediaChunk> MediaFeed::Take(double time) {
    const std::lock_guard lock(_shared->mutex);
    if (_shared->chunks.empty() || _shared->chunks.front().time > time) return std::nullopt;
    MediaChunk chunk = std::move(_shared->chunks.front());
    _shared->chunks.pop_front();
    _shared->bytes -= SizeOf(chunk);
    _shared->changed.notify_one();
    return chunk;
}

bool MediaFeed::IsStarved() const {
    const std::lock_guard lock(_shared->mutex);
    return _shared->chunks.empty() && !_shared->readAll;
}

bool MediaFeed::HasEnded() const {
    const std::lock_guard lock(_shared->mutex);
    return _shared->chunks.empty() && _shared->readAll;
}

void MediaFeed::Seek(double seconds, int64_t frame) {
    const std::lock_guard lock(_shared->mutex);
    _shared->seek = seconds;
    _shared->seekFrame = frame;
    _shared->chunks.clear();
    _shared->bytes = 0;
    _shared->readAll = false;
    _shared->changed.notify_one();
}

}  // namespace Morvex
