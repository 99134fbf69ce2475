/*
 * Keeps the running tweens, advances them once a frame and blends the values they write. To wraps
 * a getter and setter in a Tweener, Start appends it to the runner's list, and Step seeks each one
 * that is playing. Callbacks may add or kill tweens in the middle of a loop, so the loops go by
 * index up to a count taken beforehand, and ended tweens stay in the list until Step has finished
 * its round.
 */
#include <algorithm>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "engine/tween/Tween.h"

namespace Morvex {

/// The service that keeps and advances the tweens.
class TweenRunner {
public:
    ~TweenRunner() {
        // Killing without completing runs no completion callbacks, but drops them, and with them
        // any reference they hold to their own tween.
        for (const TweenPtr& tween : tweens) tween->Kill();
    }

    std::vector<TweenPtr> tweens;

private:
    void Step() {
        // Those that callbacks add begin in the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the tween, not to the list's element, which moves when a callback adds to
            // the vector.
            Tween& tween = *tweens[i];
            // Paused and nested tweens never reach the Seek below, so a destroyed target is
            // noticed here.
            if (tween._target.identity() && !tween._target) tween.Kill();
            if (tween._nested || tween._state != TweenState::Playing) continue;
            tween.Seek(tween._time +
                       (tween._clock == TweenClock::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime()));
        }
        std::erase_if(tweens, [](const TweenPtr& tween) { return !tween->IsActive(); });
    }

    // Declared after the list, so it is destroyed before it.
    Subscription _step = Frame::On(FramePhase::Tweens).Subscribe([this] { Step(); });
};

namespace {

template <class T>
T Blend(const T& from, const T& to, float t) {
    if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        // Subtracts in long double, so that an unsigned value can fall: 10 to 4 differs by -6
        // instead of wrapping round. The clamp below catches eases that overshoot: from 10 to 0 at
        // 1.1 gives -1, which becomes 0 for an unsigned type.
        const long double value = from + (static_cast<long double>(to) - from) * t;
        return static_cast<T>(Math::Clamp<long double>(std::round(value), Limits::min(), Limits::max()));
    } else {
        return Math::LerpUnclamped(from, to, t);
    }
}

Quaternion Blend(const Quaternion& from, const Quaternion& to, float t) { return Math::Slerp(from, to, t); }

Rect Blend(const Rect& from, const Rect& to, float t) {
    // Blends the corners, so each edge moves on its own from its old place to its new one.
    return Rect::FromMinMax(Blend(from.min(), to.min(), t), Blend(from.max(), to.max(), t));
}

RectOffset Blend(const RectOffset& from, const RectOffset& to, float t) {
    return {Blend(from.left, to.left, t), Blend(from.right, to.right, t), Blend(from.top, to.top, t),
            Blend(from.bottom, to.bottom, t)};
}

/// The new text is typed over the old one.
std::string Blend(const std::string& from, const std::string& to, float t) {
    const std::u16string old = Strings::ToUtf16(from), typed = Strings::ToUtf16(to);
    // Goes by the longer text, so that a shorter new one still wipes out the rest of the old. From
    // "abcd" to "xy", 0.25 gives "xbcd" and 0.75 gives "xyd".
    const size_t count = Blend<size_t>(0, std::max(old.size(), typed.size()), Math::Clamp01(t));
    const auto cut = [count](const std::u16string& text) {
        if (count >= text.size()) return text.size();
        // A low surrogate at the cut means that it would split a character in two, so the cut
        // moves one unit on.
        const bool insidePair = (text[count] & 0xFC00) == 0xDC00;
        return count + insidePair;
    };
    return Strings::ToUtf8(typed.substr(0, cut(typed)) + old.substr(cut(old)));
}

std::vector<TweenPtr>& All() { return Service<TweenRunner>().tweens; }

int KillWhere(const Callback<bool(const Tween&)>& matches, bool complete) {
    int killed = 0;
    // Tweens that completion callbacks add lie beyond the count and are spared.
    for (size_t i = 0, count = All().size(); i < count; ++i) {
        Tween& tween = *All()[i];
        if (!tween.IsActive() || !matches(tween)) continue;
        tween.Kill(complete);
        ++killed;
    }
    return killed;
}

}  // namespace

namespace Tweens {

TweenPtr Start(TweenPtr tween) { return All().emplace_back(std::move(tween)); }

template <class T>
TweenPtr To(std::type_identity_t<Callback<T()>> getter, std::type_identity_t<Callback<void(T)>> setter, T endValue,
            float duration) {
    const auto start = [=]() -> Tweener::Writer {
        // `from` is read when `start` runs, then kept by the writer. At exactly 1 the end value
        // itself is written, free of rounding.
        return [=, from = getter()](float t) { setter(t == 1 ? endValue : Blend(from, endValue, t)); };
    };
    return Start(std::make_shared<Tweener>(start, duration));
}

// The template's body is visible in this file alone, so a type without a line here fails to link
// elsewhere.
template TweenPtr To(Callback<float()>, Callback<void(float)>, float, float);
template TweenPtr To(Callback<double()>, Callback<void(double)>, double, float);
template TweenPtr To(Callback<int()>, Callback<void(int)>, int, float);
template TweenPtr To(Callback<uint32_t()>, Callback<void(uint32_t)>, uint32_t, float);
template TweenPtr To(Callback<int64_t()>, Callback<void(int64_t)>, int64_t, float);
template TweenPtr To(Callback<uint64_t()>, Callback<void(uint64_t)>, uint64_t, float);
template TweenPtr To(Callback<std::string()>, Callback<void(std::string)>, std::string, float);
template TweenPtr To(Callback<Vector2()>, Callback<void(Vector2)>, Vector2, float);
template TweenPtr To(Callback<Vector3()>, Callback<void(Vector3)>, Vector3, float);
template TweenPtr To(Callback<Vector4()>, Callback<void(Vector4)>, Vector4, float);
template TweenPtr To(Callback<Quaternion()>, Callback<void(Quaternion)>, Quaternion, float);
template TweenPtr To(Callback<Color()>, Callback<void(Color)>, Color, float);
template TweenPtr To(Callback<Rect()>, Callback<void(Rect)>, Rect, float);
template TweenPtr To(Callback<RectOffset()>, Callback<void(RectOffset)>, RectOffset, float);

int Kill(const Ref<Object>& target, bool complete) {
    // A null target finds nothing, rather than the tweens that have no target.
    return target ? KillWhere([&](const Tween& tween) { return tween.target() == target; }, complete) : 0;
}

int KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

bool IsTweening(const Ref<Object>& target) {
    return target && std::ranges::any_of(
                         All(), [&](const TweenPtr& tween) { return tween->IsActive() && tween->target() == target; });
}

// Counts paused and nested tweens too, but not ended ones that still wait to be erased.
int activeCount() { return static_cast<int>(std::ranges::count_if(All(), &Tween::IsActive)); }

}  // namespace Tweens
}  // namespace Morvex
