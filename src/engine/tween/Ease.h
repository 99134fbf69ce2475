#pragma once

namespace Morvex {

/// Authored content knows these numbers. Unset stands for the default, OutQuad.
// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

/// The progress at time `t`, which is clamped to [0, 1]. Exactly 0 at the start and 1 at the end, and maybe beyond them
/// in between. A number that is no ease counts as Unset.
float EvaluateEase(Ease ease, float t);

}  // namespace Morvex
