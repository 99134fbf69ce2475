#include "engine/audio/AudioData.h"

#include "engine/base/Error.h"
#include "engine/video/MediaReader.h"

namespace Morvex {
namespace {

constexpr size_t kMaxSamples = 256 << 20;  // three quarters of an hour in stereo

}  // namespace

AudioData AudioData::Decode(ByteSpan file, int frequency, int channels) {
    MediaReader reader({.bytes = file}, {.kind = MediaKind::Sound, .frequency = frequency, .channels = channels});
    AudioData sound{reader.info().channels, reader.info().frequency};
    while (const auto chunk = reader.Read()) {
        if (sound.samples.size() + chunk->samples.size() > kMaxSamples) throw Error("The sound is too long");
        sound.samples.insert(sound.samples.end(), chunk->samples.begin(), chunk->samples.end());
    }
    if (sound.samples.empty()) throw Error("The file holds no sound");
    return sound;
}

SoundFile SoundFile::Read(std::shared_ptr<const Bytes> file) {
    MediaReader reader({.bytes = *file}, {.kind = MediaKind::Sound});
    SoundFile read{.sound = {reader.info().channels, reader.info().frequency}};
    std::vector<float>& whole = read.sound.samples;
    // Counted as decoded, since a file may declare any length.
    size_t samples = 0;
    while (const auto chunk = reader.Read()) {
        samples += chunk->samples.size();
        if (samples > kMaxSamples) throw Error("The sound is too long");
        if (samples <= kMostWholeSamples) {
            whole.insert(whole.end(), chunk->samples.begin(), chunk->samples.end());
        } else if (whole.capacity() > 0) {
            whole = {};
        }
    }
    if (samples == 0) throw Error("The file holds no sound");
    read.frames = samples / read.sound.channels;
    if (samples > kMostWholeSamples) read.file = std::move(file);
    return read;
}

}  // namespace Morvex
