/*
 * A source owns one main voice for its clip and a list of voices for one-shots. StartVoice makes
 * either kind and subscribes UpdateVoices to the Simulation phase, which drops ended voices, works
 * out loudness and direction, and applies them to those left. When none is left the subscription
 * ends, until something plays again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/StreamedVoice.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Frame.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::_clip);
    fields.Add("volume", &AudioSource::_volume);
    fields.Add("pitch", &AudioSource::pitch);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("mute", &AudioSource::mute);
    fields.Add("playOnStart", &AudioSource::playOnStart);
    fields.Add("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    fields.Add("panStereo", &AudioSource::panStereo);
    fields.Add("spatialBlend", &AudioSource::spatialBlend);
    fields.Add("minDistance", &AudioSource::minDistance);
    fields.Add("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::PlayClipAtPoint(const Ref<AudioClip>& clip, Vector3 position, float volume) {
    if (!clip) return;
    const auto source = GameObject::New(clip->name())->AddComponent<AudioSource>();
    source->transform()->SetPosition(position);
    source->spatialBlend = 1;
    // Set before the shot starts, because UpdateVoices reads it to destroy the object once nothing
    // plays.
    source->_temporary = true;
    source->PlayOneShot(clip, volume);
}

void AudioSource::OnEnable() {
    if (playOnStart) Play();
}

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    if (clip == _clip) return;
    _clip = clip;
    // Time and voice belong to the old clip, so both are forgotten. One-shots play on.
    _voice.reset();
    _startTime = 0;
}

std::unique_ptr<Voice> AudioSource::StartVoice(AudioClip& clip) {
    std::unique_ptr<Voice> voice;
    if (clip.streamed()) {
        voice = std::make_unique<StreamedVoice>(clip);
    } else {
        voice = std::make_unique<Voice>();
        voice->Queue(clip.buffer());
    }
    _frames = Frame::On(FramePhase::Simulation).Subscribe([this] { UpdateVoices(); });
    return voice;
}

void AudioSource::Play() {
    if (!_clip || !isActiveAndEnabled()) return;
    _voice = StartVoice(*_clip);
    // The start time is used once: after SetTime(5) on a stopped source, this Play begins at 5
    // seconds and the next one at 0.
    _voice->SetTime(std::exchange(_startTime, 0));
    // Lifts an earlier pause, and through UpdateVoices gives the new voice its settings at once.
    UnPause();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    // With no main voice, a new shot lifts the pause, for earlier shots too. With one held, the
    // shot takes on its pause.
    if (!_voice) _paused = false;
    _oneShots.push_back({StartVoice(*clip), volumeScale});
    UpdateVoices();
}

void AudioSource::Stop() {
    _voice.reset();
    _oneShots.clear();
    _frames.Reset();
    _paused = false;
    _startTime = 0;
}

void AudioSource::Pause() {
    _paused = true;
    UpdateVoices();
}

void AudioSource::UnPause() {
    _paused = false;
    UpdateVoices();
}

bool AudioSource::isPlaying() const {
    const auto sounds = [](const OneShot& shot) { return !shot.voice->HasEnded(); };
    return !_paused && ((_voice && !_voice->HasEnded()) || std::ranges::any_of(_oneShots, sounds));
}

float AudioSource::time() const { return _voice ? _voice->time() : _startTime; }

void AudioSource::SetTime(float seconds) {
    // An ended voice may linger until the next update. It counts as stopped here, so the time is
    // kept for the next Play.
    if (_voice && !_voice->HasEnded()) {
        _voice->SetTime(seconds);
    } else {
        _startTime = seconds;
    }
}

void AudioSource::UpdateVoices() {
    // Ended voices go first, so that the test below sees only what still sounds.
    if (_voice && _voice->HasEnded()) _voice.reset();
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.voice->HasEnded(); });
    if (!_voice && _oneShots.empty()) {
        _frames.Reset();
        if (_temporary) Destroy(gameObject());
        return;
    }

    const Vector3 offset = AudioListener::ToListenerSpace(transform()->position());
    // Beyond maxDistance the sound grows no quieter, but it does not fall silent either.
    const float distance = std::min(glm::length(offset), maxDistance);
    // With minDistance 1, a sound 4 units away has a falloff of 0.25, and at a spatialBlend of 0.5
    // it plays at 0.625 of its volume. The test for a distance above zero avoids a division by
    // zero.
    const float falloff = distance > minDistance && distance > 0 ? minDistance / distance : 1;
    const float volume = mute ? 0 : _volume * Math::Lerp(1.f, falloff, spatialBlend);
    const float pan = Math::Clamp(panStereo, -1.f, 1.f);
    // The square root keeps the direction at length one: a pan of 0.6 gives (0.6, 0, 0.8).
    const Vector3 flat(pan, 0, std::sqrt(1 - pan * pan));
    VoiceSettings settings{
        volume, pitch, loop, Math::Lerp(flat, Math::Normalized(offset), spatialBlend), _paused, ignoreListenerPause};
    if (_voice) _voice->Apply(settings);

    // The source's loop is for its main clip only. A looping shot would not end, and would keep
    // the source updating.
    settings.loop = false;
    for (const OneShot& shot : _oneShots) {
        settings.volume = volume * shot.volumeScale;
        shot.voice->Apply(settings);
    }
}

}  // namespace Morvex
