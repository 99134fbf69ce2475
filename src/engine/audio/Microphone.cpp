#include "engine/audio/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "engine/video/MediaFeed.h"

namespace Morvex::Microphone {
namespace {

class SoundInput {
public:
    virtual ~SoundInput() = default;
    virtual void Advance(double /*seconds*/) {}
    /// The samples that have arrived since the last call; `ending` when the recording ends with them.
    virtual std::vector<float> Take(bool ending) = 0;
};

class DeviceInput final : public SoundInput {
public:
    DeviceInput(int frequency, int frames)
        : _device(alcCaptureOpenDevice(nullptr, frequency, AL_FORMAT_MONO_FLOAT32, frames), alcCaptureCloseDevice) {
        if (!_device) throw Error("no capture device answers");
        alcCaptureStart(_device.get());
    }

    std::vector<float> Take(bool /*ending*/) override {
        ALCint count = 0;
        alcGetIntegerv(_device.get(), ALC_CAPTURE_SAMPLES, 1, &count);
        std::vector<float> samples(std::max(count, 0));
        if (count > 0) alcCaptureSamples(_device.get(), samples.data(), count);
        return samples;
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> _device;
};

/// The file is read by a reader of its own, a little ahead of what the recording has taken, so that a long one costs
/// the main thread no time and the host no more than what is queued; the reader ends with the recording.
class FileInput final : public SoundInput {
public:
    FileInput(const std::string& path, int frequency) : _frequency(frequency) {
        if (!File::Exists(path)) throw Error("There is no file \"{}\"", path);
        _feed.emplace(path, MediaTrack{.kind = MediaKind::Sound, .frequency = frequency, .channels = 1});
    }

    void Advance(double seconds) override { _seconds += seconds; }

    /// Throws once the file cannot be read on. Where the reader has fallen behind, as it may just after it starts or
    /// under frames that pass faster than the clock, it is waited for briefly, and longer for the end of a recording,
    /// so that what is due is recorded.
    std::vector<float> Take(bool ending) override {
        // The first sample is due at once, since callers wait for it without letting a frame pass.
        const size_t due = std::max<size_t>(1, std::llround(_seconds * _frequency));
        const auto giveUp = std::chrono::steady_clock::now() + (ending ? kEndWait : kWait);
        std::vector<float> samples;
        while (_taken < due) {
            if (_next == _chunk.size() && _feed->HasEnded()) {
                samples.resize(samples.size() + (due - _taken));  // silence follows the file
                _taken = due;
            } else if (_next == _chunk.size()) {
                std::optional<MediaChunk> chunk = _feed->Take(Math::kInfinity);
                if (!chunk) {
                    if (const std::string error = _feed->error(); !error.empty()) throw Error("{}", error);
                    if (std::chrono::steady_clock::now() > giveUp) break;  // the rest is taken when it has been read
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                _chunk = std::move(chunk->samples);
                _next = 0;
            } else {
                const size_t count = std::min(_chunk.size() - _next, due - _taken);
                samples.insert(samples.end(), _chunk.begin() + _next, _chunk.begin() + _next + count);
                _next += count;
                _taken += count;
            }
        }
        return samples;
    }

private:
    static constexpr std::chrono::milliseconds kWait{50}, kEndWait{500};

    std::optional<MediaFeed> _feed;
    int _frequency;
    double _seconds = 0;
    size_t _taken = 0;
    std::vector<float> _chunk;  // what the feed gave last, taken up to `_next`
    size_t _next = 0;
};

struct Recording {
    void Collect(bool ending = false) {
        if (input && clip) {
            try {
                const std::vector<float> samples = input->Take(ending);
                clip->SetData(samples, position);
                position = static_cast<int>(std::min<size_t>(position + samples.size(), clip->samples()));
            } catch (const Error& error) {
                Log::Warning("The microphone {}: {}", position == 0 ? "cannot be opened" : "breaks off", error.what());
                Close();
            }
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
    Service<Recording>().Collect(true);
    Service<Recording>().Close();
}

bool IsRecording() {
    Service<Recording>().Collect();
    return Service<Recording>().input != nullptr;
}

int GetPosition() {
    Service<Recording>().Collect();
    return Service<Recording>().position;
}

}  // namespace Morvex::Microphone
