/*
 * Plays a tween by absolute time, delay and loops included: Seek checks and clamps the time, Show
 * turns it into a loop and a progress, and Apply writes the eased result. Getters, setters and
 * callbacks may kill the tween or destroy its target, so Seek looks at both again after running
 * them, and ignores calls made from inside itself.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace Morvex {
namespace {

/// Frame times that add up to a duration may fall this far short of it, in seconds.
constexpr double kRounding = 1e-6;

// NaN gives 0 as well, since the comparison is false.
float AtLeastZero(float seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

Tween::Tween(float duration, Ease ease) : _duration(AtLeastZero(duration)), _ease(ease) {}

TweenPtr Tween::SetEase(Ease ease) {
    _ease = ease;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    _delay = AtLeastZero(seconds);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    _loops = loops == 0 ? 1 : loops;
    _loopType = type;
    return shared_from_this();
}

TweenPtr Tween::SetClock(TweenClock clock) {
    _clock = clock;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const Ref<Object>& target) {
    _target = target;
    return shared_from_this();
}

// Once the tween has ended, End has dropped the callbacks, and a new one would never be released.
TweenPtr Tween::OnUpdate(Callback<void()> callback) {
    if (IsActive()) _onUpdate = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(Callback<void()> callback) {
    if (IsActive()) _onComplete = std::move(callback);
    return shared_from_this();
}

void Tween::Pause() {
    if (IsActive()) _state = TweenState::Paused;
}

void Tween::Play() {
    if (IsActive()) _state = TweenState::Playing;
}

void Tween::Complete() {
    // An endless tween has no end to jump to, so it is cut to one loop first.
    if (_loops < 0) _loops = 1;
    Seek(totalTime());
}

void Tween::Kill(bool complete) {
    const TweenPtr keepAlive = shared_from_this();
    if (complete) Complete();
    // Still active here if it was not completed, or if it is nested, as Seek leaves those active.
    if (IsActive()) End(TweenState::Killed);
}

double Tween::totalTime() const {
    // Endless loops of no length would never advance, so they count as one.
    if (_loops < 0 && _duration > 0) return Math::kInfinity;
    return _delay + static_cast<double>(_duration) * std::max(_loops, 1);
}

void Tween::Seek(double time) {
    if (!IsActive() || _seeking) return;
    const TweenPtr keepAlive = shared_from_this();
    const auto lostTarget = [this] { return _target.identity() && !_target; };
    if (lostTarget()) return End(TweenState::Killed);

    // With a total of 1, a time of 0.9999995 counts as the end and is raised to 1, instead of
    // costing another frame.
    const bool atEnd = time + kRounding >= totalTime();
    if (atEnd) time = totalTime();
    _seeking = true;
    const bool shown = Guarded([&] { Show(time); });
    _time = time;
    // Runs a copy, because the callback may kill the tween, which clears `_onUpdate`.
    if (shown && _begun && !lostTarget()) Guarded(Callback(_onUpdate));
    _seeking = false;

    if (!IsActive()) return;
    if (!shown || lostTarget()) return End(TweenState::Killed);
    if (!atEnd) return;
    // Copied before End clears it.
    const Callback<void()> onComplete = _onComplete;
    if (!_nested) End(TweenState::Completed);
    Guarded(onComplete);
}

double Tween::loopsAt(double time) const {
    if (time >= totalTime()) return std::max(_loops, 1);
    return _duration > 0 ? std::max(time - _delay, 0.0) / _duration : 0;
}

void Tween::Show(double time) {
    if (time < _delay && !_begun) return;
    // The end of a loop belongs to that loop, not to the next.
    const auto loopOf = [](double loops) { return std::max(std::ceil(loops) - 1, 0.0); };
    const auto show = [this](double loop, double t) {
        const bool backwards = _loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
        Apply(EvaluateEase(_ease, static_cast<float>(backwards ? 1 - t : t)));
    };
    const double loops = loopsAt(time);
    const double lastLoop = loopOf(loopsAt(_time));
    // A step from 0.9 to 1.2 loops first shows loop 0 at 1, then loop 1 at 0.2.
    if (std::exchange(_begun, true) && loopOf(loops) > lastLoop) show(lastLoop, 1);
    show(loopOf(loops), loops - loopOf(loops));
}

void Tween::End(TweenState state) {
    _state = state;
    _onUpdate = _onComplete = nullptr;
    Release();
}

void Tweener::Apply(float progress) {
    if (_start) {
        // Emptied before the call, so the starting value is read once.
        const Writer write = std::exchange(_start, nullptr)();
        if (IsActive()) _write = write;
    }
    _write(progress);
}

void Tweener::Release() {
    _start = nullptr;
    _write = nullptr;
}

}  // namespace Morvex
