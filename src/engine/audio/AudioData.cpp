#include "engine/audio/AudioData.h"

#include "engine/base/Error.h"
#include "engine/video/MediaReader.h"

namespace Morvex {

AudioData AudioData::Decode(ByteSpan file, int frequency, int channels) {
    constexpr size_t kMaxSamples = 256 << 20;  // three quarters of an hour in stereo
    MediaReader reader({.bytes = file}, {.kind = MediaKind::Sound, .frequency = frequency, .channels = channels});
    AudioData sound{reader.info().channels, reader.info().frequency};
    while (const auto chunk = reader.Read()) {
        if (sound.samples.size() + chunk->samples.size() > kMaxSamples) throw Error("The sound is too long");
        sound.samples.insert(sound.samples.end(), chunk->samples.begin(), chunk->samples.end());
    }
    if (sound.samples.empty()) throw Error("The file holds no sound");
    return sound;
}

}  // namespace Morvex
