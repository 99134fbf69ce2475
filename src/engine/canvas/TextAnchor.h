#pragma once

#include "engine/base/Math.h"

namespace Morvex {

/// Where text, or the children of a layout group, sit in their rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0, 0.5 or 1 on each axis, from the left and from the top.
inline Vector2 AlignmentOf(TextAnchor anchor) {
    return Vector2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.f;
}

}  // namespace Morvex
