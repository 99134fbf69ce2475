#include "engine/video/MediaFeed.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Settings.h"

namespace Morvex {

MediaFeed::MediaFeed(std::string url, MediaTrack track) {
    MediaSource source{.url = std::move(url), .caFile = Application::SettingPath("CaFile")};
    _thread = std::jthread([this, source, track](const std::stop_token& stop) {
        pthread_setname_np(pthread_self(), "MediaFeed");
        try {
            Run(stop, source, track);
        } catch (const std::exception& exception) {
            const std::lock_guard lock(_mutex);
            _error = exception.what();
        }
    });
}

void MediaFeed::Run(const std::stop_token& stop, const MediaSource& source, MediaTrack track) {
    const size_t chunksAhead = track.kind == MediaKind::Sound ? 32 : 4;
    std::optional<MediaReader> reader(std::in_place, source, track, stop);
    std::unique_lock lock(_mutex);
    const MediaInfo info = reader->info();
    _info = info;
    const auto hasWork = [&] { return _seek || (!_readAll && _chunks.size() < chunksAhead); };
    while (_changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        const std::optional<double> seek = std::exchange(_seek, std::nullopt);
        lock.unlock();
        if (seek && !info.canSeek) {
            // Not every server can seek, but each can start again.
            reader.emplace(source, track, stop);
            if (reader->info().width != info.width || reader->info().height != info.height) {
                throw Error("The file has changed");
            }
        }
        if (seek) reader->Seek(*seek);
        std::optional<MediaChunk> chunk = reader->Read();
        lock.lock();
        if (_seek) continue;
        _readAll = !chunk;
        if (chunk) _chunks.push_back(std::move(*chunk));
    }
}

std::optional<MediaInfo> MediaFeed::info() const {
    const std::lock_guard lock(_mutex);
    return _info;
}

std::string MediaFeed::error() const {
    const std::lock_guard lock(_mutex);
    return _error;
}

std::optional<MediaChunk> MediaFeed::Take(double time) {
    const std::lock_guard lock(_mutex);
    if (_chunks.empty() || _chunks.front().time > time) return std::nullopt;
    MediaChunk chunk = std::move(_chunks.front());
    _chunks.pop_front();
    _changed.notify_one();
    return chunk;
}

bool MediaFeed::IsStarved() const {
    const std::lock_guard lock(_mutex);
    return _chunks.empty() && !_readAll;
}

bool MediaFeed::HasEnded() const {
    const std::lock_guard lock(_mutex);
    return _chunks.empty() && _readAll;
}

void MediaFeed::Seek(double seconds) {
    const std::lock_guard lock(_mutex);
    _seek = seconds;
    _chunks.clear();
    _readAll = false;
    _changed.notify_one();
}

}  // namespace Morvex
