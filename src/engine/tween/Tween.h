#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace Morvex {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };
enum class TweenClock { Scaled, Unscaled };
enum class TweenState { Playing, Paused, Completed, Killed };

/// Something that plays over time, from the next tween step of the frame on. The engine keeps it until it ends, so
/// nobody else has to. It ends quietly when its target is destroyed, and with a log entry when its getter or setter
/// throws.
///
///     DOScale(transform, 1.2f, 0.3f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    TweenPtr SetEase(Ease ease);
    TweenPtr SetDelay(float seconds);
    /// How often it plays; negative for ever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetClock(TweenClock clock);
    /// Callbacks may capture the target's `this`: none runs once it is destroyed.
    TweenPtr SetTarget(const Ref<Object>& target);
    TweenPtr OnUpdate(Callback<void()> callback);
    TweenPtr OnComplete(Callback<void()> callback);

    void Pause();
    void Play();
    /// Jumps to the end and reports completion.
    void Complete();
    /// Stops where it is, unless told to complete.
    void Kill(bool complete = false);

    TweenState state() const { return _state; }
    bool IsActive() const { return _state == TweenState::Playing || _state == TweenState::Paused; }
    /// Of one loop, in seconds.
    float duration() const { return _duration; }
    const Ref<Object>& target() const { return _target; }

protected:
    Tween(float duration, Ease ease);

    /// Shows the eased progress through one loop.
    virtual void Apply(float progress) = 0;
    /// Drops the callbacks, which may well hold the tween itself.
    virtual void Release() = 0;

private:
    friend class Sequence;
    friend class TweenRunner;

    /// Delay and loops included.
    double totalTime() const;
    void Seek(double time);
    void Show(double time);
    double loopsAt(double time) const;
    void End(TweenState state);

    float _duration;
    Ease _ease;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    TweenClock _clock = TweenClock::Scaled;
    TweenState _state = TweenState::Playing;
    double _time = 0;
    bool _begun = false;
    bool _seeking = false;
    bool _nested = false;  // a sequence drives it
    Ref<Object> _target;
    Callback<void()> _onUpdate;
    Callback<void()> _onComplete;
};

/// A tween of one value.
class Tweener final : public Tween {
public:
    using Writer = Callback<void(float progress)>;

    /// `start` runs once, after the delay: it reads the starting value and gives what writes each step.
    Tweener(Callback<Writer()> start, float duration) : Tween(duration, Ease::Unset), _start(std::move(start)) {}

private:
    void Apply(float progress) override;
    void Release() override;

    Callback<Writer()> _start;
    Writer _write;
};

namespace Tweens {

/// Hands a new tween to the engine.
TweenPtr Start(TweenPtr tween);

/// From what `getter` gives when the tween starts, to `endValue`. T is float, double, int, int64_t, uint32_t,
/// uint64_t, std::string (typed letter by letter), Vector2, Vector3, Vector4, Quaternion, Color, Rect or RectOffset.
template <class T>
TweenPtr To(std::type_identity_t<Callback<T()>> getter, std::type_identity_t<Callback<void(T)>> setter, T endValue,
            float duration);

/// The same for a property of an object, which becomes the target: `Of(light, &Light::range, &Light::SetRange, 9.f,
/// 1)`.
template <class Target, class Getter, class Setter, class T>
TweenPtr Of(Target& target, Getter get, Setter set, T endValue, float duration) {
    const Ref<Target> object = &target;
    return To<T>([=] { return std::invoke(get, *object); }, [=](T value) { std::invoke(set, *object, value); },
                 endValue, duration)
        ->SetTarget(object);
}

/// The same for one element of a property that is a vector. The others may change meanwhile.
template <class Target, class Getter, class Setter>
TweenPtr OfAxis(Target& target, Getter get, Setter set, int axis, float endValue, float duration) {
    const auto write = [=](Target& object, float value) {
        auto vector = std::invoke(get, object);
        vector[axis] = value;
        std::invoke(set, object, vector);
    };
    return Of(target, [=](Target& object) { return std::invoke(get, object)[axis]; }, write, endValue, duration);
}

/// Both give the number of tweens that they found.
int Kill(const Ref<Object>& target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Ref<Object>& target);
int activeCount();

}  // namespace Tweens
}  // namespace Morvex
