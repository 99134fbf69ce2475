#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

/// The ears of the scene: spatial sounds are heard from the one enabled last, or from the origin when there is none.
class AudioListener final : public Behaviour {
public:
    /// Of all sound, from 0 to 1.
    static float volume();
    static void SetVolume(float volume);
    /// Holds every sound whose source does not ignore it.
    static bool pause();
    static void SetPause(bool pause);

    /// A point of the world as the ears see it, in world units.
    static Vector3 ToListenerSpace(Vector3 point);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Morvex
