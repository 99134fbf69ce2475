/*
 * Volume, pause and the list of enabled listeners live in one shared service, which the static
 * methods read and write. Listeners add and remove themselves as they are enabled and disabled,
 * and the last in the list does the hearing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/base/Service.h"
#include "engine/scene/Transform.h"

namespace Morvex {
namespace {

struct Hearing {
    float volume = 1;
    bool pause = false;
    std::vector<Ref<AudioListener>> listeners;
};

}  // namespace

float AudioListener::volume() { return Service<Hearing>().volume; }
void AudioListener::SetVolume(float volume) { Service<Hearing>().volume = Math::Clamp01(volume); }
bool AudioListener::pause() { return Service<Hearing>().pause; }
void AudioListener::SetPause(bool pause) { Service<Hearing>().pause = pause; }

Vector3 AudioListener::ToListenerSpace(Vector3 point) {
    const auto& listeners = Service<Hearing>().listeners;
    if (listeners.empty()) return point;
    const Transform& ears = *listeners.back()->transform();
    return ears.InverseTransformDirection(point - ears.position());
}

void AudioListener::OnEnable() { Service<Hearing>().listeners.push_back(this); }
// Removed by identity and not from the end, so listeners may be disabled in any order.
void AudioListener::OnDisable() { std::erase(Service<Hearing>().listeners, Ref(this)); }

}  // namespace Morvex
