/*
 * Plays named sounds on a fixed pool of channels, with music on a channel of its own. Initialize
 * has to run first: until then the pool is empty, so a sound request ends in a logged error, and
 * the music calls throw. A sound request takes the first idle channel, loads the asset into it and
 * asks it to play; the frame update then polls the loads and updates what is playing. Pause and
 * volume go straight to the audio listener and are not stored here.
 */
#include "media/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/base/Error.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kMusicFade = 1;  // seconds

// The playing state is read after the poll, so a change the poll makes to it counts in the same
// frame.
void Advance(Sound& sound) {
    sound.PollLoad();
    if (sound.playing()) sound.Update();
}

}  // namespace

void SoundManager::Initialize(int numSounds) {
    // A deque that grows at its end leaves its elements in place, so pointers from GetFreeSound
    // stay good until OnDestroy clears the pool.
    for (int i = 0; i < numSounds; ++i) m_sounds.emplace_back(*GameObject::New(fmt::format("Sound{}", i), transform()));
    m_music.emplace(*GameObject::New("Music", transform()));
    m_voice.emplace(*GameObject::New("Voice", transform()));
}

void SoundManager::OnUpdate() {
    for (Sound& sound : m_sounds) Advance(sound);
    if (m_music) Advance(*m_music);
}

void SoundManager::OnDestroy() {
    m_sounds.clear();
    m_music.reset();
    m_voice.reset();
}

bool SoundManager::pause() const { return AudioListener::pause(); }
void SoundManager::SetPause(bool pause) { AudioListener::SetPause(pause); }
float SoundManager::volume() const { return AudioListener::volume(); }
void SoundManager::SetVolume(float volume) { AudioListener::SetVolume(volume); }

Sound& SoundManager::music() {
    if (!m_music) throw Error("The sound manager has not been initialized");
    return *m_music;
}

void SoundManager::PlayMusic(const std::string& name, bool loop) {
    music().Load(name, loop, false);
    music().Play(kMusicFade);
}

void SoundManager::PauseMusic(bool pause) {
    if (pause) {
        music().Pause();
    } else if (!music().playing()) {
        // Music that is already playing is left alone, so a repeated unpause does not fade it in
        // again.
        music().Play(kMusicFade);
    }
}

void SoundManager::StopMusic() { music().Stop(kMusicFade); }

Sound* SoundManager::GetFreeSound() {
    const auto found =
        std::ranges::find_if(m_sounds, [](const Sound& sound) { return !sound.loading() && !sound.playing(); });
    return found == m_sounds.end() ? nullptr : &*found;
}

void SoundManager::PlayOnFreeChannel(const std::string& name, bool ignoreListenerPause) {
    Sound* sound = GetFreeSound();
    if (!sound) return Log::Error("No free sound available.");
    // Set on each use because channels are reused: one that last played a UI sound would otherwise
    // go on ignoring the listener's pause.
    sound->audioSource()->ignoreListenerPause = ignoreListenerPause;
    sound->Load(name, false, false);
    sound->Play(0);
}

void SoundManager::PauseSound(int soundId) {
    for (Sound& sound : m_sounds) {
        if (sound.soundId == soundId) sound.Pause();
    }
}

void SoundManager::UnPauseSound(int soundId) {
    const auto found = std::ranges::find(m_sounds, soundId, &Sound::soundId);
    if (found != m_sounds.end()) found->UnPause();
}

void SoundManager::StopSound(int soundId) {
    for (Sound& sound : m_sounds) {
        if (sound.soundId != soundId) continue;
        sound.Stop(0);
        // With the id cleared, a later call with the same id no longer reaches this channel, which
        // may have another sound by then.
        sound.soundId = 0;
    }
}

void SoundManager::PlayVoice(const Ref<AudioClip>& clip) { AudioSource::PlayClipAtPoint(clip, {}); }

void SoundManager::StopVoice() {
    if (m_voice) m_voice->Stop(0);
}

}  // namespace Tavlo
