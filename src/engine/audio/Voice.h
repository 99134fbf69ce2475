#pragma once

#include <deque>
#include <memory>

#include "engine/audio/AudioData.h"
#include "engine/base/Math.h"

namespace Morvex {

/// Sound that has been handed to the mixer.
class AudioBuffer {
public:
    /// `time` is where in its sound it begins, in seconds.
    explicit AudioBuffer(const AudioData& data, double time = 0);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;

    unsigned id() const { return _id; }
    double time() const { return _time; }
    double seconds() const { return _seconds; }

private:
    unsigned _id = 0;
    double _time;
    double _seconds;
};

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Where a mono sound comes from, as the listener sees it; zero is everywhere.
    Vector3 direction;
    bool paused = false;
    bool ignoreListenerPause = false;
};

/// One sound in the mixer, from its first buffer to its last. It is silent until its settings are first applied, and
/// from the moment it is destroyed. When the mixer has no room for another, it counts as ended at once.
class Voice {
public:
    Voice();
    virtual ~Voice();
    Voice(const Voice&) = delete;

    /// Appends to what is being played, in the same format. A voice that had run dry starts again with it.
    void Queue(std::shared_ptr<AudioBuffer> buffer);
    /// Called each frame, which also carries the listener's volume and pause over.
    virtual void Apply(const VoiceSettings& settings);

    virtual bool HasEnded() const;
    /// Where the buffer that is playing is in its sound.
    virtual float time() const;
    /// Into the buffers that are still queued. At or beyond their end, the voice ends.
    virtual void SetTime(float seconds);

protected:
    /// Of what is queued, how much is still to be heard.
    double secondsAhead() const;
    /// Stops and forgets what is queued.
    void Clear();

private:
    int state() const;
    double queuedSeconds() const;

    unsigned _id = 0;
    std::deque<std::shared_ptr<AudioBuffer>> _queue;
};

}  // namespace Morvex
