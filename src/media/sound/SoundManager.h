#pragma once

#include <deque>
#include <optional>

#include "engine/scene/SingleInstance.h"
#include "media/sound/Sound.h"

namespace Tavlo {

/// A fixed pool of sound channels, one for music and one for voice. Sounds and music are named by their asset ids.
class SoundManager final : public Morvex::Behaviour, public Morvex::SingleInstance<SoundManager> {
public:
    /// Makes the channels, as children. The music calls throw before this.
    void Initialize(int numSounds);

    /// Of all sound.
    bool pause() const;
    void SetPause(bool pause);
    float volume() const;
    void SetVolume(float volume);

    /// Music fades in and out over a second. Ending a pause starts it from its beginning.
    void PlayMusic(const std::string& name, bool loop);
    void PauseMusic(bool pause);
    void StopMusic();

    void PlaySound(const std::string& name) { PlayOnFreeChannel(name, false); }
    /// Plays on while all other sound is paused.
    void PlaySoundUI(const std::string& name) { PlayOnFreeChannel(name, true); }
    /// The first channel that is neither loading nor playing; null when there is none.
    Sound* GetFreeSound();
    void PauseSound(int soundId);
    void UnPauseSound(int soundId);
    void StopSound(int soundId);

    /// Once, at the origin, on no channel.
    void PlayVoice(const Morvex::Ref<Morvex::AudioClip>& clip);
    void StopVoice();

private:
    void OnCreate() override { s_Instance = this; }
    void OnUpdate() override;
    void OnDestroy() override;
    void PlayOnFreeChannel(const std::string& name, bool ignoreListenerPause);
    Sound& music();

    std::deque<Sound> m_sounds;
    std::optional<Sound> m_music;
    std::optional<Sound> m_voice;
};

}  // namespace Tavlo
