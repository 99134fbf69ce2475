/*
 * Load requests a clip and PollLoad puts it on the audio source when it arrives. Play, Pause and
 * Stop record their wish in m_status, which PollLoad carries out if they came during loading.
 * Update then moves the volume along a fade. A non-empty m_name stands for the asset reference
 * that ReleaseClip must return.
 */
#include "media/sound/Sound.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "loading/AssetLoadManager.h"

namespace Tavlo {

using namespace Morvex;

Sound::Sound(GameObject& object) : m_audioSource(object.GetOrAddComponent<AudioSource>()) {
    m_audioSource->playOnStart = false;
}

float Sound::audioSourceVolume() const { return m_volume * AudioListener::volume(); }

void Sound::Load(const std::string& name, bool loop, bool spatial) {
    m_audioSource->loop = loop;
    m_audioSource->spatialBlend = spatial ? 1 : 0;
    // Loop and blend are already set, so they change even when the clip is kept. A name whose load
    // failed has neither load nor clip and is requested again.
    if (name.empty() || (name == m_name && (loading() || m_audioSource->clip()))) return;
    // The source drops the clip before its asset is released, and the release needs the old
    // m_name.
    m_audioSource->SetClip(nullptr);
    ReleaseClip();
    _load = AssetLoadManager::Instance()->LoadAsset(name, ObjectType::Of<AudioClip>());
    m_name = name;
    // An earlier Play does not carry over to the new clip, so Play must follow Load.
    m_status = Status::None;
}

void Sound::ReleaseClip() {
    const auto assets = AssetLoadManager::Instance();
    if (assets && !m_name.empty()) assets->UnloadAsset(m_name);
    m_name.clear();
}

void Sound::PollLoad() {
    if (!_load || !_load->Update()) return;
    const std::shared_ptr<AssetLoadTask> load = std::exchange(_load, nullptr);
    m_audioSource->SetClip(load->GetAsset().As<AudioClip>());
    if (!m_audioSource->clip())
        return Log::Error("The sound {} cannot be loaded: {}", m_name, load->errorString().value_or(""));
    // A paused sound is started and paused at once, which gives UnPause something to resume.
    if (m_status == Status::Play || m_status == Status::Paused) PlayAudioSource();
    if (m_status == Status::Paused) m_audioSource->Pause();
}

void Sound::Play(float fadeIn) {
    m_status = Status::Play;
    m_duration = m_time = fadeIn;
    if (!loading()) PlayAudioSource();
}

void Sound::PlayAudioSource() {
    // With a fade the sound starts silent, and Update raises it.
    m_audioSource->SetVolume(m_duration <= 0 ? audioSourceVolume() : 0);
    m_audioSource->Play();
}

void Sound::Pause() {
    m_status = Status::Paused;
    if (!loading()) m_audioSource->Pause();
}

void Sound::UnPause() {
    if (m_status == Status::Paused) m_audioSource->UnPause();
    m_status = Status::Play;
}

void Sound::Stop(float fadeOut) {
    m_status = Status::Stop;
    m_duration = m_time = fadeOut;
    if (!loading() && m_duration <= 0) m_audioSource->Stop();
}

void Sound::Update() {
    if (loading() || m_duration <= 0 || m_time <= 0) return;
    // The clamp lets the test for exactly 0 below succeed. With 0.5 of 2 seconds left, left is
    // 0.25: a fade-in stands at 0.75 of the volume, a fade-out at 0.25.
    m_time = std::max(m_time - Time::unscaledDeltaTime(), 0.f);
    const float left = m_time / m_duration;
    if (m_status == Status::Play) m_audioSource->SetVolume(audioSourceVolume() * (1 - left));
    if (m_status != Status::Stop) return;
    m_audioSource->SetVolume(audioSourceVolume() * left);
    if (m_time == 0) m_audioSource->Stop();
}

}  // namespace Tavlo
