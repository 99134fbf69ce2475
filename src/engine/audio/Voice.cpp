#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Service.h"

namespace Morvex {

AudioBuffer::AudioBuffer(const AudioData& data, double time) : _time(time), _seconds(data.seconds()) {
    Service<AudioOutput>();
    alGenBuffers(1, &_id);
    alBufferData(_id, data.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, data.samples.data(),
                 static_cast<ALsizei>(data.samples.size() * sizeof(float)), data.frequency);
}

AudioBuffer::~AudioBuffer() { alDeleteBuffers(1, &_id); }

Voice::Voice() {
    Service<AudioOutput>();
    alGenSources(1, &_id);
    alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() { alDeleteSources(1, &_id); }

int Voice::state() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_id, AL_SOURCE_STATE, &state);
    return state;
}

bool Voice::HasEnded() const { return state() == AL_STOPPED; }

void Voice::Queue(std::shared_ptr<AudioBuffer> buffer) {
    const bool ranDry = state() == AL_STOPPED;
    ALint played = 0;
    alGetSourcei(_id, AL_BUFFERS_PROCESSED, &played);
    for (ALuint id; played > 0 && !_queue.empty(); --played) {
        alSourceUnqueueBuffers(_id, 1, &id);
        _queue.pop_front();
    }
    if (ranDry) alSourceRewind(_id);
    const ALuint id = buffer->id();
    alSourceQueueBuffers(_id, 1, &id);
    _queue.push_back(std::move(buffer));
}

void Voice::Apply(const VoiceSettings& settings) {
    const int now = state();
    if (now == AL_STOPPED || _queue.empty()) return;
    alSourcef(_id, AL_GAIN, Math::Clamp01(settings.volume * AudioListener::volume()));
    alSourcef(_id, AL_PITCH, Math::Clamp(settings.pitch, 0.01f, 10.f));
    alSourcei(_id, AL_LOOPING, settings.loop);
    // The mixer's listener looks down -z.
    alSource3f(_id, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);

    const bool held = settings.paused || (AudioListener::pause() && !settings.ignoreListenerPause);
    if (held && now == AL_PLAYING) alSourcePause(_id);
    if (!held && now != AL_PLAYING) alSourcePlay(_id);
}

float Voice::time() const {
    ALfloat offset = 0;
    alGetSourcef(_id, AL_SEC_OFFSET, &offset);
    double into = offset;
    for (const auto& buffer : _queue) {
        if (into < buffer->seconds()) return static_cast<float>(buffer->time() + into);
        into -= buffer->seconds();
    }
    return offset;
}

void Voice::SetTime(float seconds) {
    if (seconds < queuedSeconds()) {
        alSourcef(_id, AL_SEC_OFFSET, std::max(seconds, 0.f));
        return;
    }
    // Only a source that has been started can reach the stopped state.
    alSourcef(_id, AL_GAIN, 0);
    alSourcePlay(_id);
    alSourceStop(_id);
}

double Voice::secondsAhead() const {
    if (state() == AL_STOPPED) return 0;
    ALfloat offset = 0;
    alGetSourcef(_id, AL_SEC_OFFSET, &offset);
    return queuedSeconds() - offset;
}

void Voice::Clear() {
    alSourceStop(_id);
    alSourcei(_id, AL_BUFFER, 0);
    _queue.clear();
}

double Voice::queuedSeconds() const {
    double seconds = 0;
    for (const auto& buffer : _queue) seconds += buffer->seconds();
    return seconds;
}

}  // namespace Morvex
