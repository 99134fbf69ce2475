#pragma once

#include <vector>

#include "engine/base/Bytes.h"

namespace Morvex {

/// Sound in memory. A frame is one sample of each channel.
struct AudioData {
    /// Decodes a whole MP3, WAV, Ogg, FLAC or AAC file, on any thread. Without a `frequency` or `channels` the file's
    /// own are kept, but never more than two channels. Throws when the bytes hold no sound.
    static AudioData Decode(ByteSpan file, int frequency = 0, int channels = 0);

    size_t frames() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / frequency; }

    int channels = 1;
    int frequency = 48000;
    std::vector<float> samples;  // interleaved, from -1 to 1
};

}  // namespace Morvex
