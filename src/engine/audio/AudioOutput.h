#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Event.h"

namespace Morvex {

/// The service that holds the mixer. It plays on the sound device; headless, or where there is none, it mixes into
/// memory instead, as much in each frame as that frame lasts, so that sounds take their time all the same.
class AudioOutput {
public:
    static constexpr int kSampleRate = 48000;

    AudioOutput();
    ~AudioOutput();

    /// Raised with each stretch of interleaved stereo that is mixed into memory.
    Event<std::span<const float>> mixed;

private:
    struct Device;

    void MixFrame();

    std::unique_ptr<Device> _device;
    std::vector<float> _mix;
    double _framesDue = 0;
    Subscription _frames;
};

}  // namespace Morvex
