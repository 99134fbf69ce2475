#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"

namespace Morvex {

class Wait;
enum class ResumePoint { AfterUpdate, EndOfFrame };

/// One started routine, with the routines it is waiting for.
struct RoutineState {
    const void* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;  // lives in the innermost frame
    bool executing = false;
    bool stopped = false;
};

namespace Detail {

struct RoutinePromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            const RoutinePromiseBase& promise = finished.promise();
            return promise.caller && !promise.state->stopped ? promise.caller : std::noop_coroutine();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception();

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
};

template <class T>
struct RoutinePromise : RoutinePromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
struct RoutinePromise<void> : RoutinePromiseBase {
    void return_void() {}
};

}  // namespace Detail

/// A step routine: a coroutine that spreads its work over frames.
///
///     Routine Door::CoOpen(float delay) {
///         co_await WaitForSeconds(delay);
///         if (co_await CoUnlock()) SetOpen(true);  // a RoutineOf<bool>; its exception would arrive here
///     }
///
/// It takes its arguments by value and is never a lambda with captures, since both would be gone after its first wait.
/// `this` is safe in a routine that the same behaviour started. Stopping it runs the destructors of its locals.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : Detail::RoutinePromise<T> {
        RoutineOf get_return_object() { return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~RoutineOf() {
        if (_frame) _frame.destroy();
    }

    /// Awaiting a routine runs it at once; the caller goes on the moment it ends.
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        _frame.promise().state = caller.promise().state;
        _frame.promise().caller = caller;
        if (caller.promise().state->stopped) return std::noop_coroutine();
        return _frame;
    }
    T await_resume() {
        if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
        if constexpr (!std::is_void_v<T>) return std::move(*_frame.promise().result);
    }

private:
    friend class RoutineScheduler;

    explicit RoutineOf(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

using Routine = RoutineOf<void>;

/// Names a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// From inside the routine itself it takes effect at the next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> _state;
};

/// The base of what a routine can `co_await`. It is asked once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> routine) {
        return Begin(*routine.promise().state, routine);
    }
    void await_resume() const noexcept {}

protected:
    ~Wait() = default;

private:
    friend class RoutineScheduler;

    virtual bool IsOver() { return true; }
    /// True when the routine need not wait at all.
    virtual bool IsOverAtOnce() { return false; }
    virtual ResumePoint resumePoint() const { return ResumePoint::AfterUpdate; }
    bool Begin(RoutineState& state, std::coroutine_handle<> routine);

    int64_t _startFrame = 0;
};

class NextFrame final : public Wait {};

/// Until this frame has been drawn; from the end of a frame, until the next one has.
class WaitForEndOfFrame final : public Wait {
    ResumePoint resumePoint() const override { return ResumePoint::EndOfFrame; }
};

class WaitForSeconds final : public Wait {
public:
    enum class Clock { Scaled, Unscaled };
    explicit WaitForSeconds(float seconds, Clock clock = Clock::Scaled) : _remaining(seconds), _clock(clock) {}

private:
    bool IsOver() override;

    double _remaining;
    Clock _clock;
};

/// Does not wait when the condition holds already.
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(Callback<bool()> condition) : _condition(std::move(condition)) {}

private:
    bool IsOver() override { return _condition(); }
    bool IsOverAtOnce() override { return _condition(); }

    Callback<bool()> _condition;
};

/// The service that resumes routines. Behaviours use it through StartRoutine.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(const void* owner, Routine routine);
    void StopAll(const void* owner);
    void Resume(ResumePoint point);

private:
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace Morvex
