/*
 * Runs coroutines in steps spread over frames. Start resumes a routine at once, up to its first
 * real wait, which records itself and the innermost coroutine in the shared state. Resume then
 * asks the waits that belong to its resume point whether they are over and continues those
 * routines. Stopping sets a flag and destroys the frames, but while the routine's own code is
 * running, that is left to Execute.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Morvex {
namespace {

void Stop(RoutineState& state) {
    state.stopped = true;
    // The root is cleared before it is destroyed, so a local's destructor that stops the routine
    // again finds nothing to destroy.
    if (!state.executing && state.root) std::exchange(state.root, nullptr).destroy();
}

/// Runs code of the routine, during which its frames must stay even if it is stopped.
template <class Function>
void Execute(RoutineState& state, Function&& function) {
    state.executing = true;
    const bool succeeded = Guarded(function);
    state.executing = false;
    if (!succeeded || state.stopped || state.root.done()) Stop(state);
}

}  // namespace

void Detail::RoutinePromiseBase::unhandled_exception() {
    failure = std::current_exception();
    // An error that Lua raises outside a protected call unwinds like an exception, but is none that C++ can hold.
    if (!failure) failure = std::make_exception_ptr(Error("A script failed while a routine was calling it"));
    // With a caller to go on, the failure is kept and await_resume throws it there. Otherwise
    // nobody would receive it, so it goes through Guarded here.
    if (!caller || state->stopped) Guarded([this] { std::rethrow_exception(failure); });
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) Morvex::Stop(*state);
}

bool Wait::Begin(RoutineState& state, std::coroutine_handle<> routine) {
    // The condition may itself stop the routine, hence the second test. A stopped routine must
    // suspend, so that control returns to Execute, which destroys its frames.
    if (!state.stopped && IsOverAtOnce() && !state.stopped) return false;
    _startFrame = Time::frameCount();
    state.wait = this;
    state.innermost = routine;
    return true;
}

bool WaitForSeconds::IsOver() {
    _remaining -= _clock == Clock::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime();
    // The tolerance keeps a rounding remainder from costing one more frame.
    return _remaining <= 1e-6;
}

RoutineScheduler::~RoutineScheduler() {
    for (size_t i = 0; i < _routines.size(); ++i) Stop(*_routines[i]);
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    routine._frame.promise().state = state.get();
    // The state takes the frame over; otherwise the argument's destructor would destroy it.
    state->root = std::exchange(routine._frame, nullptr);
    _routines.push_back(state);
    Execute(*state, [&] { state->root.resume(); });
    return RoutineHandle(state);
}

void RoutineScheduler::StopAll(const void* owner) {
    // The count is fixed beforehand, so routines started by destructors during this pass are left
    // alone.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        if (_routines[i]->owner == owner) Stop(*_routines[i]);
    }
}

void RoutineScheduler::Resume(ResumePoint point) {
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        RoutineState& state = *_routines[i];
        if (state.stopped || state.wait->resumePoint() != point) continue;
        // A wait begun in this same frame is passed over: NextFrame answers true whenever asked
        // and would otherwise end at once.
        if (point == ResumePoint::AfterUpdate && state.wait->_startFrame == Time::frameCount()) continue;
        Execute(state, [&] {
            if (state.wait->IsOver() && !state.stopped) state.innermost.resume();
        });
    }
    std::erase_if(_routines, [](const auto& state) { return state->stopped; });
}

}  // namespace Morvex
