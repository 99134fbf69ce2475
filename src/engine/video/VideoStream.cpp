#include "engine/video/VideoStream.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Voice.h"
#include "engine/base/Error.h"
#include "engine/video/MediaFeed.h"
#include "engine/video/MediaProcess.h"

namespace Morvex {
namespace {

constexpr MediaTrack kSoundTrack{MediaKind::Sound, AudioOutput::kSampleRate, 2};
// In seconds: how far the mixer is fed ahead, and how late a stretch of sound may be before it is dropped.
constexpr double kSoundLead = 0.25;
constexpr double kSoundLag = 0.1;

}  // namespace

VideoStream::VideoStream(std::string url, bool withSound)
    : _url(std::move(url)),
      _withSound(withSound),
      _room(MediaBudget::Room::Take(0)),
      _pictures(std::make_unique<MediaFeed>(_url, MediaTrack{}, _room)) {}

VideoStream::~VideoStream() {
    // A reader's thread may outlast the video by a little, but not its room.
    _room->Reserve(0);
    Destroy(_texture);
}

bool VideoStream::Advance(double seconds) {
    // A sound that cannot be played fails the video, as its pictures would.
    if (_sound && _sound->IsStarved()) {
        if (const std::string error = _sound->error(); !error.empty()) throw Error("{}", error);
    }
    if (_pictures->IsStarved()) {
        if (const std::string error = _pictures->error(); !error.empty()) throw Error("{}", error);
        return false;
    }
    if (!_admitted) {
        // What the pictures' reader has drawn so far, with what it and the sound's will draw for this file, is held
        // for the whole video, or it is refused before it is shown.
        const std::optional<MediaInfo> opened = _pictures->info();
        if (!opened) return false;
        int64_t bytes = MediaProcess::ShareBytes(MediaKind::Pictures, opened->width, opened->height) +
                        MediaFeed::QueueBytes(MediaKind::Pictures, opened->width, opened->height);
        if (_withSound && opened->hasSound) {
            bytes += MediaProcess::ShareBytes(MediaKind::Sound) + MediaFeed::QueueBytes(MediaKind::Sound);
        }
        if (!_room->Reserve(bytes)) throw MediaBudget::Refused(bytes);
        _admitted = true;
    }
    std::optional<MediaChunk> newest;
    if (std::exchange(_seeking, false)) {
        newest = _pictures->Take(Math::kInfinity);
        if (!newest && !_info) throw Error("The file holds no pictures");
        if (newest) _time = newest->time;
        if (newest && std::exchange(_soundFollows, false) && _sound) _sound->Seek(_time);
    } else {
        _time += seconds;
        while (auto picture = _pictures->Take(_time)) newest = std::move(picture);
    }
    if (newest) Show(std::move(*newest));
    return newest.has_value();
}

void VideoStream::Show(MediaChunk chunk) {
    if (!_info) _info = _pictures->info();
    if (!_texture) {
        _texture = Create<Texture2D>(1, 1);
        _texture->SetWrapMode(TextureWrapMode::Clamp);
    }
    _texture->SetPicture(std::move(chunk.picture));
    _pictureTime = chunk.time;
    _pictureFrame = chunk.frame;
}

void VideoStream::PlaySound(float volume, bool paused) {
    if (!_withSound || !_info || !_info->hasSound || _seeking) return;
    if (!_sound) _sound = std::make_unique<MediaFeed>(_url, kSoundTrack, _room);
    AudioData due{kSoundTrack.channels, kSoundTrack.frequency};
    while (const auto chunk = _sound->Take(_time + kSoundLead)) {
        if (chunk->time < _time - kSoundLag) continue;
        due.samples.insert(due.samples.end(), chunk->samples.begin(), chunk->samples.end());
    }
    if (!_voice) _voice = std::make_unique<Voice>();
    if (!due.samples.empty()) _voice->Queue(std::make_shared<AudioBuffer>(due));
    _voice->Apply({.volume = volume, .paused = paused});
}

void VideoStream::Seek(double seconds) { Restart(seconds > 0 ? seconds : 0, -1); }

void VideoStream::SeekFrame(int64_t frame) {
    if (!_info) return;
    frame = std::max<int64_t>(frame, 0);
    Restart(static_cast<double>(frame) / _info->frameRate, frame);
}

/// Where pictures follow at no one rate, the time of one sought by its number is known only once it comes.
void VideoStream::Restart(double seconds, int64_t frame) {
    _time = _pictureTime = seconds;
    _pictureFrame = frame >= 0 ? frame : _info ? std::llround(seconds * _info->frameRate) : 0;
    _seeking = true;
    _soundFollows = frame >= 0;
    _pictures->Seek(_time, frame);
    if (_sound && !_soundFollows) _sound->Seek(_time);
    _voice.reset();
}

int64_t VideoStream::frame() const { return _info ? _pictureFrame : 0; }

bool VideoStream::HasEnded() const {
    return _info && !_seeking && _pictures->HasEnded() && _time >= _pictureTime + 1 / _info->frameRate;
}

}  // namespace Morvex
