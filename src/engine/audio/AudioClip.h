#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioData.h"
#include "engine/scene/Asset.h"

namespace Morvex {

class AudioBuffer;

/// A decoded sound that audio sources play. One that is playing plays on when the clip is changed or destroyed.
class AudioClip final : public Asset {
public:
    AudioClip(std::string name, AudioData data);
    /// Silence of that many frames. Throws for a size or format that cannot be played.
    static Ref<AudioClip> Create(std::string name, int samples, int channels, int frequency);

    /// In frames.
    int samples() const { return static_cast<int>(_data.frames()); }
    int channels() const { return _data.channels; }
    int frequency() const { return _data.frequency; }
    float length() const { return static_cast<float>(_data.seconds()); }

    const std::vector<float>& GetData() const { return _data.samples; }
    /// Overwrites interleaved samples from that frame on. What does not fit is dropped.
    void SetData(std::span<const float> data, int offsetSamples);

    /// The mixer's copy, made on first use.
    const std::shared_ptr<AudioBuffer>& buffer();

private:
    AudioData _data;
    std::shared_ptr<AudioBuffer> _buffer;
};

}  // namespace Morvex
