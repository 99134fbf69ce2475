/*
 * Opens an OpenAL context on the sound device, or on a loopback device that renders into memory
 * when that fails or the engine is headless. Only the loopback path subscribes to the Present
 * phase, where MixFrame turns elapsed time into a number of frames, renders them and raises the
 * event.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>

#include "engine/base/EngineOptions.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"

namespace Morvex {

struct AudioOutput::Device {
    ~Device() {
        // A context must not be current when it is destroyed, and a device is closed only after
        // its context is gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    bool Open(ALCdevice* opened, const ALCint* attributes) {
        if (!opened) return false;
        context = alcCreateContext(opened, attributes);
        if (!context) {
            alcCloseDevice(opened);
            return false;
        }
        handle = opened;
        return alcMakeContextCurrent(context);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

AudioOutput::AudioOutput() : _device(std::make_unique<Device>()) {
    constexpr ALCint kSpeakers[] = {ALC_FREQUENCY, kSampleRate, 0};
    constexpr ALCint kMemory[] = {
        ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    if (Application::options().headless || !_device->Open(alcOpenDevice(nullptr), kSpeakers)) {
        if (!_device->Open(alcLoopbackOpenDeviceSOFT(nullptr), kMemory)) throw Error("The sound mixer cannot start");
        _frames = Frame::On(FramePhase::Present).Subscribe([this] { MixFrame(); });
    }
    alDistanceModel(AL_NONE);  // sources work out their own loudness, since they blend flat and spatial sound
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::MixFrame() {
    constexpr float kLongestFrame = 10;  // seconds
    // The cap keeps one very long frame from asking for more than about 480,000 frames of sound at
    // once.
    _framesDue += static_cast<double>(std::min(Time::unscaledDeltaTime(), kLongestFrame)) * kSampleRate;
    const int frames = static_cast<int>(_framesDue);
    if (frames < 1) return;
    // The fraction is carried over, so that rounding does not let sound drift behind the clock. A
    // frame of 1/144 s is due about 333.3 frames: 333 are mixed and the rest waits.
    _framesDue -= frames;
    _mix.resize(frames * 2);
    alcRenderSamplesSOFT(_device->handle, _mix.data(), frames);
    mixed.Invoke(_mix);
}

}  // namespace Morvex
