#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Morvex {

/// A component that the engine drives through its hooks and that can be switched off.
///
/// OnCreate runs when its object is first active in the hierarchy, then OnEnable, and OnStart before its first frame.
/// OnDestroy runs only if OnCreate did. Hooks may add, destroy and re-parent anything; an exception is logged and the
/// frame goes on.
class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from the start of OnEnable to the start of OnDisable.
    bool isActiveAndEnabled() const { return _running; }

    /// Runs the routine up to its first wait. It goes on while the behaviour is disabled, and stops when the object is
    /// deactivated or the behaviour destroyed. On an inactive object it is refused with a logged error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// These reach every created behaviour of an active object, enabled or not.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    /// Its object or an ancestor got another parent.
    virtual void OnTransformParentChanged() {}
    /// A direct child came, went or changed its place.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class BehaviourList;
    friend class FrameLoop;
    friend class GameObject;
    friend class Transform;

    enum Step { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };
    static constexpr int kNotListed = -1;

    // Reaching one of these shows that the class does not override it, and the frame stops calling. They are private so
    // that an override cannot call them by mistake.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    /// Calls whichever of OnCreate, OnEnable and OnDisable the present state asks for.
    void SyncWithState();
    void End() override;

    std::array<int, kStepCount> _listIndices{kNotListed, kNotListed, kNotListed};
    std::array<bool, kStepCount> _overrides{true, true, true};
    bool _enabled = true;
    bool _creating = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _hasRoutines = false;
};

}  // namespace Morvex
