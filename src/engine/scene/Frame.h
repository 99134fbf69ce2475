#pragma once

#include "engine/base/Event.h"

namespace Morvex {

/// Where in a frame the engine's own systems work, in the order in which they come.
enum class FramePhase {
    Devices,  // the window's events, finished transfers
    Input,
    PointerEvents,
    Physics,  // after OnFixedUpdate, once for each fixed step
    // OnUpdate, routines
    Tweens,
    Animation,
    // OnLateUpdate
    Simulation,  // what follows the final poses: spring bones, particles, camera rigs, sound
    Layout,
    Culling,
    Cameras,
    Overlay,
    // end-of-frame routines
    Present,
    // destruction
};

namespace Frame {

/// A system subscribes when it is first used, so a frame costs nothing for the others.
Event<>& On(FramePhase phase);

/// For the platform layer: records the change and tells the behaviours.
void ReportFocus(bool hasFocus);
void ReportPause(bool isPaused);

}  // namespace Frame
}  // namespace Morvex
