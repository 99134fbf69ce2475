#include "engine/audio/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"

namespace Morvex::Microphone {
namespace {

class SoundInput {
public:
    virtual ~SoundInput() = default;
    virtual void Advance(double /*seconds*/) {}
    /// The samples that have arrived since the last call.
    virtual std::vector<float> Take() = 0;
};

class DeviceInput final : public SoundInput {
public:
    DeviceInput(int frequency, int frames)
        : _device(alcCaptureOpenDevice(nullptr, frequency, AL_FORMAT_MONO_FLOAT32, frames), alcCaptureCloseDevice) {
        if (!_device) throw Error("no capture device answers");
        alcCaptureStart(_device.get());
    }

    std::vector<float> Take() override {
        ALCint count = 0;
        alcGetIntegerv(_device.get(), ALC_CAPTURE_SAMPLES, 1, &count);
        std::vector<float> samples(std::max(count, 0));
        if (count > 0) alcCaptureSamples(_device.get(), samples.data(), count);
        return samples;
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> _device;
};

class FileInput final : public SoundInput {
public:
    FileInput(const std::string& path, int frequency)
        : _sound(AudioData::Decode(File::ReadAllBytes(path), frequency, 1)) {}

    void Advance(double seconds) override { _seconds += seconds; }

    std::vector<float> Take() override {
        // The first sample is there at once, since callers wait for it without letting a frame pass.
        const size_t due = std::max<size_t>(1, std::llround(_seconds * _sound.frequency));
        std::vector<float> samples;
        for (; _taken < due; ++_taken) samples.push_back(_taken < _sound.frames() ? _sound.samples[_taken] : 0);
        return samples;
    }

private:
    AudioData _sound;
    double _seconds = 0;
    size_t _taken = 0;
};

struct Recording {
    void Collect() {
        if (input && clip) {
            const std::vector<float> samples = input->Take();
            clip->SetData(samples, position);
            position = static_cast<int>(std::min<size_t>(position + samples.size(), clip->samples()));
        }
        if (!clip || position == clip->samples()) Close();
    }

    void Close() {
        input.reset();
        frames.Reset();
    }

    std::unique_ptr<SoundInput> input;
    Ref<AudioClip> clip;
    int position = 0;
    Subscription frames;
};

}  // namespace

std::vector<std::string> devices() {
    std::vector<std::string> names;
    if (const std::string file = Application::SettingPath("Microphone"); !file.empty()) {
        if (File::Exists(file)) names.push_back(Path::GetFileName(file));
        return names;
    }
    const char* name = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
    for (; name && *name; name += std::strlen(name) + 1) names.emplace_back(name);
    return names;
}

Ref<AudioClip> Start(int lengthSeconds, int frequency) {
    constexpr int kLongestRecording = 1800;  // seconds
    if (lengthSeconds < 1 || lengthSeconds > kLongestRecording) {
        throw Error("A recording lasts from 1 to {} seconds, not {}", kLongestRecording, lengthSeconds);
    }
    const int frames = Math::TruncateToInt(static_cast<double>(lengthSeconds) * frequency);
    const Ref<AudioClip> clip = AudioClip::Create("Microphone", frames, 1, frequency);

    End();
    Recording& recording = Service<Recording>();
    recording.position = 0;
    try {
        if (const std::string file = Application::SettingPath("Microphone"); file.empty()) {
            recording.input = std::make_unique<DeviceInput>(frequency, frames);
        } else {
            recording.input = std::make_unique<FileInput>(file, frequency);
        }
    } catch (const Error& error) {
        Log::Warning("The microphone cannot be opened: {}", error.what());
        Destroy(clip);
        return nullptr;
    }
    recording.clip = clip;
    recording.frames = Frame::On(FramePhase::Devices).Subscribe([&recording] {
        recording.input->Advance(Time::unscaledDeltaTime());
        recording.Collect();
    });
    return clip;
}

void End() {
    Service<Recording>().Collect();
    Service<Recording>().Close();
}

int GetPosition() {
    Service<Recording>().Collect();
    return Service<Recording>().position;
}

}  // namespace Morvex::Microphone
