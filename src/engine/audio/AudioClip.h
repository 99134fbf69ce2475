#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioData.h"
#include "engine/scene/Asset.h"

namespace Morvex {

class AudioBuffer;

/// A sound that audio sources play. One that is playing plays on when the clip is changed or destroyed. A long sound
/// is streamed: the clip holds its file, or the path of it on disk, which is decoded while it plays, and not its
/// samples.
class AudioClip final : public Asset {
public:
    AudioClip(std::string name, AudioData data);
    AudioClip(std::string name, SoundFile sound);
    /// Silence of that many frames. Throws for a size or format that cannot be played.
    static Ref<AudioClip> Create(std::string name, int samples, int channels, int frequency);

    /// In frames.
    int samples() const { return static_cast<int>(streamed() ? _frames : _data.frames()); }
    int channels() const { return _data.channels; }
    int frequency() const { return _data.frequency; }
    float length() const { return static_cast<float>(static_cast<double>(samples()) / _data.frequency); }

    /// Both throw for a streamed clip, whose samples are not held.
    const std::vector<float>& GetData() const;
    /// Overwrites interleaved samples from that frame on. What does not fit is dropped.
    void SetData(std::span<const float> data, int offsetSamples);

    bool streamed() const { return _file || !_path.empty(); }
    /// Of a streamed clip: the file on disk, or else in memory.
    const std::string& path() const { return _path; }
    /// What keeps the file at `path` there, if anything must; a voice that reads it holds this too.
    const std::shared_ptr<const void>& pathHolder() const { return _pathHolder; }
    const std::shared_ptr<const Bytes>& file() const { return _file; }
    /// Of a streamed clip: its room in the media's budget, on which the reader of a voice that plays it draws.
    const std::shared_ptr<MediaBudget::Room>& room() const { return _budget; }
    /// The mixer's copy of a whole clip, made on first use.
    const std::shared_ptr<AudioBuffer>& buffer();

private:
    void CheckHeld() const;

    AudioData _data;
    std::shared_ptr<AudioBuffer> _buffer;
    std::string _path;
    std::shared_ptr<const void> _pathHolder;
    std::shared_ptr<const Bytes> _file;
    std::shared_ptr<MediaBudget::Room> _budget;
    size_t _frames = 0;
};

}  // namespace Morvex
