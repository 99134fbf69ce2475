#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

namespace Tavlo {

class AssetLoadTask;

/// One channel of the sound manager: an audio source with fades, and a reference on the clip that it has loaded.
class Sound {
public:
    enum class Status { None, Play, Paused, Stop };

    /// Gives the object an audio source.
    explicit Sound(Morvex::GameObject& object);
    ~Sound() { ReleaseClip(); }
    Sound(const Sound&) = delete;

    const Morvex::Ref<Morvex::AudioSource>& audioSource() const { return m_audioSource; }
    bool loading() const { return _load != nullptr; }
    bool playing() const { return !loading() && m_audioSource && m_audioSource->isPlaying(); }
    float audioSourceVolume() const;

    /// `name` is the clip's asset id; an empty one keeps the clip. What is asked for meanwhile is done when it is
    /// there.
    void Load(const std::string& name, bool loop, bool spatial);
    /// Each frame while it is loading.
    void PollLoad();

    /// Fades are in unscaled seconds.
    void Play(float fadeIn);
    void Pause();
    void UnPause();
    void Stop(float fadeOut);
    /// One step of the running fade.
    void Update();

    /// What callers pause and stop it by; 0 for none.
    int soundId = 0;

private:
    void PlayAudioSource();
    void ReleaseClip();

    std::string m_name;
    Morvex::Ref<Morvex::AudioSource> m_audioSource;
    std::shared_ptr<AssetLoadTask> _load;
    Status m_status = Status::None;
    float m_volume = 1;
    float m_duration = 0;  // of the running fade
    float m_time = 0;      // what is left of it
};

}  // namespace Tavlo
