/*
 * Keeps a behaviour's hooks in step with its state. Switching it on or off leads to SyncWithState,
 * which compares what should run with what does, updates the frame loop's lists and calls the
 * matching hook. Ending makes that comparison once more before routines stop and OnDestroy comes
 * due.
 */
#include "engine/scene/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void Behaviour::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) SyncWithState();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (IsBeingDestroyed() || !gameObject()->activeInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object \"{}\"", name());
        return {};
    }
    _hasRoutines = true;
    return Service<RoutineScheduler>().Start(this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Service<RoutineScheduler>().StopAll(this);
}

void Behaviour::OnFixedUpdate() { Service<FrameLoop>().Skip(*this, kFixedUpdate); }
void Behaviour::OnUpdate() { Service<FrameLoop>().Skip(*this, kUpdate); }
void Behaviour::OnLateUpdate() { Service<FrameLoop>().Skip(*this, kLateUpdate); }

void Behaviour::SyncWithState() {
    // OnCreate may switch the behaviour off; that nested call ends here, and the outer one then
    // finds nothing to enable.
    if (_creating) return;
    const auto active = [this] { return !IsBeingDestroyed() && gameObject() && gameObject()->activeInHierarchy(); };

    if (!_created && active()) {
        _created = _creating = true;
        Guarded([this] { OnCreate(); });
        _creating = false;
    }
    if (!active()) StopAllRoutines();
    if (_running == (_enabled && active())) return;

    // The flag turns before the hook runs, so a nested call from OnEnable or OnDisable compares
    // against the new state.
    _running = !_running;
    if (_running) {
        Service<FrameLoop>().Add(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Service<FrameLoop>().Remove(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Behaviour::End() {
    SyncWithState();
    StopAllRoutines();
    if (_created) Component::End();
}

}  // namespace Morvex
