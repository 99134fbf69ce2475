#pragma once

namespace Morvex {

/// The cubic from `from` to `to` over t in [0, 1], with the given slopes at its ends.
template <class T>
constexpr T Hermite(const T& from, const T& fromSlope, const T& to, const T& toSlope, float t) {
    const float rest = 1 - t;
    const float arrived = t * t * (3 - 2 * t);
    return from * (1 - arrived) + to * arrived + fromSlope * (t * rest * rest) - toSlope * (t * t * rest);
}

}  // namespace Morvex
