/*
 * A clip either holds its samples or only knows where its file is, and that state decides which
 * methods work. CheckHeld guards the methods that touch samples, and the mixer's buffer is built
 * from them lazily and dropped when they change.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/Voice.h"
#include "engine/base/Error.h"

namespace Morvex {

AudioClip::AudioClip(std::string name, AudioData data) : _data(std::move(data)) { SetName(std::move(name)); }

AudioClip::AudioClip(std::string name, SoundFile sound)
    : _data(std::move(sound.sound)),
      _path(std::move(sound.path)),
      _pathHolder(std::move(sound.pathHolder)),
      _file(std::move(sound.file)),
      _budget(std::move(sound.budget)),
      _frames(sound.frames) {
    SetName(std::move(name));
}

Ref<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    // At this limit two channels make 268,435,456 samples, which still fits the int product below.
    constexpr int kMaxFrames = 128 << 20;
    if (samples < 1 || samples > kMaxFrames || channels < 1 || channels > 2 || frequency < 1000 || frequency > 192000) {
        throw Error("No clip can have {} frames of {} channels at {} Hz", samples, channels, frequency);
    }
    return Morvex::Create<AudioClip>(std::move(name),
                                     AudioData{channels, frequency, std::vector<float>(samples * channels)});
}

void AudioClip::CheckHeld() const {
    if (streamed()) throw Error("The clip {} is streamed from its file, and its samples are not held", name());
}

const std::vector<float>& AudioClip::GetData() const {
    CheckHeld();
    return _data.samples;
}

void AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    CheckHeld();
    if (offsetSamples < 0 || offsetSamples > samples()) throw Error("Frame {} is outside the clip", offsetSamples);
    // Turns frames into an index of interleaved samples: frame 100 of a stereo clip starts at
    // sample 200. An offset equal to the length is allowed and copies nothing.
    const size_t start = static_cast<size_t>(offsetSamples) * channels();
    std::copy_n(data.begin(), std::min(data.size(), _data.samples.size() - start), _data.samples.begin() + start);
    // The buffer was made from the old samples, so the next call of buffer() must make another.
    // Whoever shares the old one keeps it.
    _buffer.reset();
}

const std::shared_ptr<AudioBuffer>& AudioClip::buffer() {
    CheckHeld();
    if (!_buffer) _buffer = std::make_shared<AudioBuffer>(_data);
    return _buffer;
}

}  // namespace Morvex
