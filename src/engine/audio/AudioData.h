#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/video/MediaBudget.h"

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

/// A sound file made ready to be a clip, on any thread, in its own format. A short one is decoded whole. A longer one
/// is decoded through once, to check it and count its frames, and keeps only the file, to be decoded again while it
/// plays: a whole sound takes its size twice, here and in the mixer. One that would pass the media's budget whole is
/// streamed as a long one is. One for whose reader the budget has no room is refused.
struct SoundFile {
    /// 32 MB of floats, a minute and a half of 48 kHz stereo, three minutes of mono.
    static constexpr size_t kMostWholeSamples = 1 << 23;
    /// No sound may be longer: three quarters of an hour of 48 kHz stereo.
    static constexpr size_t kMostSamples = 256 << 20;
    /// The largest file of a sound that may be played: the longest sound in 32-bit samples, as no common file
    /// stores it wider, and room for its headers and tags.
    static constexpr uint64_t kMostFileBytes = uint64_t{kMostSamples} * 4 + (16 << 20);

    /// Both throw as Decode does, and when `stop` is requested before the count is done.
    static SoundFile Read(std::shared_ptr<const Bytes> file, std::stop_token stop = {});
    /// A long sound is then read from the file on disk while it plays, so it must stay there as long as the clip. A
    /// URL of a server is read as a stream, and a long sound then again as it plays.
    static SoundFile Read(std::string path, std::stop_token stop = {});

    AudioData sound;  // without samples when it is streamed
    // Only when it is streamed: the file on disk, or else in memory.
    std::string path;
    /// Keeps the file at `path` for the clip and its voices, where it would be removed once they are done with it.
    std::shared_ptr<const void> pathHolder;
    std::shared_ptr<const Bytes> file;
    size_t frames = 0;
    /// What the sound holds of the media's budget: held whole, its samples, the mixer's copy and what decoding them
    /// held; streamed, its reader and the sound queued ahead of it, which a voice that plays it draws on.
    std::shared_ptr<MediaBudget::Room> budget;
};

}  // namespace Morvex
