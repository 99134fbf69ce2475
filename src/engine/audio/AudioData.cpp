#include "engine/audio/AudioData.h"

#include "engine/base/Error.h"
#include "engine/base/Settings.h"
#include "engine/http/CaFile.h"
#include "engine/video/MediaBudget.h"
#include "engine/video/MediaFeed.h"
#include "engine/video/MediaProcess.h"

namespace Morvex {
namespace {

constexpr size_t kMaxSamples = SoundFile::kMostSamples;

}  // namespace

AudioData AudioData::Decode(ByteSpan file, int frequency, int channels) {
    MediaProcess reader({.bytes = file}, {.kind = MediaKind::Sound, .frequency = frequency, .channels = channels});
    AudioData sound{reader.info().channels, reader.info().frequency};
    while (const auto chunk = reader.Read()) {
        if (sound.samples.size() + chunk->samples.size() > kMaxSamples) throw Error("The sound is too long");
        sound.samples.insert(sound.samples.end(), chunk->samples.begin(), chunk->samples.end());
    }
    if (sound.samples.empty()) throw Error("The file holds no sound");
    return sound;
}

namespace {

/// What a sound held whole takes of the media's budget: its samples, the mixer's copy of them, and what gathering them
/// left held, two and a half times as much.
int64_t WholeShare(size_t samples) { return static_cast<int64_t>(samples * sizeof(float) * 5 / 2); }

/// Counts the frames of the sound, and keeps its samples while it may be short enough to be held whole, if it
/// `mayKeep`. Gives false for a sound that proves short after all when it was counted without them.
bool Count(const MediaSource& source, const std::stop_token& stop, bool trustLength, bool mayKeep, SoundFile& read) {
    MediaProcess reader(source, {.kind = MediaKind::Sound}, stop, read.budget);
    const MediaInfo& info = reader.info();
    read.sound = {info.channels, info.frequency};
    // What the file declares is only a hint: one that claims to be long is counted without its samples, and should
    // it prove short, decoded again.
    bool keep =
        mayKeep && (!trustLength || info.seconds * info.frequency * info.channels <= SoundFile::kMostWholeSamples);
    std::vector<float>& whole = read.sound.samples;
    size_t samples = 0;
    while (const auto chunk = reader.Read()) {
        samples += chunk->samples.size();
        if (samples > kMaxSamples) throw Error("The sound is too long");
        if (samples > SoundFile::kMostWholeSamples) {
            // Assigning a new vector frees the samples; clearing would keep their room.
            if (keep) whole = std::vector<float>();
            keep = false;
        }
        if (keep) whole.insert(whole.end(), chunk->samples.begin(), chunk->samples.end());
    }
    // The reader ends early on a stop, so what it has counted by then is no length.
    if (stop.stop_requested()) throw Error("The sound was not counted to its end");
    if (samples == 0) throw Error("The file holds no sound");
    read.frames = samples / info.channels;
    return keep || !mayKeep || samples > SoundFile::kMostWholeSamples;
}

SoundFile ReadSound(const MediaSource& source, const std::stop_token& stop) {
    SoundFile read;
    // The sound's room: for the reader that counts it and then the one that streams it, with what is queued ahead of
    // that, for as long as the clip is kept. A sound that finds none is refused, before it is reported as loaded.
    read.budget =
        MediaBudget::Room::Take(MediaProcess::ShareBytes(MediaKind::Sound) + MediaFeed::QueueBytes(MediaKind::Sound));
    // And room for the most that is held whole, before it is decoded; a sound that finds none is streamed.
    MediaBudget::Share room = MediaBudget::TryTake(WholeShare(SoundFile::kMostWholeSamples));
    if (!Count(source, stop, true, room != nullptr, read)) Count(source, stop, false, true, read);
    std::vector<float>& whole = read.sound.samples;
    room.reset();
    if (!whole.empty() && !read.budget->Reserve(WholeShare(whole.size()))) whole = std::vector<float>();
    return read;
}

}  // namespace

SoundFile SoundFile::Read(std::shared_ptr<const Bytes> file, std::stop_token stop) {
    SoundFile read = ReadSound({.bytes = *file}, stop);
    if (read.sound.samples.empty()) read.file = std::move(file);
    return read;
}

SoundFile SoundFile::Read(std::string path, std::stop_token stop) {
    const bool isRemote = path.starts_with("http://") || path.starts_with("https://");
    const std::string caFile = isRemote ? MediaCaFile("Streamed sounds") : "";
    SoundFile read = ReadSound({.url = path, .caFile = caFile}, stop);
    if (read.sound.samples.empty()) read.path = std::move(path);
    return read;
}

}  // namespace Morvex
