#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

class Voice;

/// Plays its clip, and any number of one-shot clips over it. Disabling it stops them all, and a disabled source plays
/// nothing. Changed settings are heard from the end of the frame. Streamed clips play as whole ones do, one-shots too,
/// each read from its file on a thread of its own.
class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;
    static void Describe(Fields<AudioSource>& fields);

    /// Through a spatial source of its own, which goes when the clip has ended.
    static void PlayClipAtPoint(const Ref<AudioClip>& clip, Vector3 position, float volume = 1);

    const Ref<AudioClip>& clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const Ref<AudioClip>& clip);
    float volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Math::Clamp01(volume); }

    /// From the start, or from where SetTime has put a stopped source.
    void Play();
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    /// False while it is paused itself, but not while the listener is.
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// Plays whenever it is enabled.
    bool playOnStart = true;
    bool ignoreListenerPause = false;
    /// For mono clips: -1 is left and 1 right.
    float panStereo = 0;
    /// From 0, flat, to 1, where it grows quieter between the two distances and a mono clip comes from its object.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

private:
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volumeScale;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    std::unique_ptr<Voice> StartVoice(AudioClip& clip);
    void UpdateVoices();

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _startTime = 0;
    bool _paused = false;
    bool _temporary = false;
    std::unique_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;
    Subscription _frames;  // only while something plays
};

}  // namespace Morvex
