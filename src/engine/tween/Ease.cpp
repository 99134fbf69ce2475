#include "engine/tween/Ease.h"

#include <iterator>

#include "engine/base/Math.h"

namespace Morvex {
namespace {

using Math::kPi;

/// The in form of a family. The out form is its reflection, and the in-out form joins the two.
using Curve = float (*)(float t);

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // makes it dip by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

/// A ball that loses half its speed at each bounce, seen backwards.
float Bounce(float t) {
    float time = (1 - t) * 2.75f + 1;  // in units of the first fall, from one unit before it began
    float halfSpan = 1;
    for (int bounce = 0; bounce < 3 && time > 2 * halfSpan; ++bounce) {
        time -= 2 * halfSpan;
        halfSpan /= 2;
    }
    return time * (2 * halfSpan - time);
}

constexpr Curve kFamilies[] = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return t > 0 ? std::exp2(10 * (t - 1)) : 0; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Elastic,
    Back,
    Bounce,
};
static_assert(int(Ease::InSine) + 3 * std::size(kFamilies) == int(Ease::Flash));

/// To the end, back to the start and to the end again, each stroke under its own ease.
float Flash(Ease stroke, float t) { return EvaluateEase(stroke, Math::PingPong(3 * t, 1)); }

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return Flash(Ease::Linear, t);
    if (ease == Ease::InFlash) return Flash(Ease::InQuad, t);
    if (ease == Ease::OutFlash) return Flash(Ease::OutQuad, t);
    if (ease == Ease::InOutFlash) return Flash(Ease::InOutQuad, t);
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Morvex
