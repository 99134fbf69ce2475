/*
 * Draws every number but those of SecureBytes from one generator kept as an engine service, so
 * after InitState the same calls in the same order repeat their results.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Service.h"

namespace Morvex::Random {
namespace {

struct Sequence {
    std::mt19937 generator{std::random_device()()};
};

template <class Vector>
Vector InsideUnitBall() {
    // Points of the surrounding square or cube that miss the ball are drawn again, which keeps the
    // density even. The number of draws therefore varies.
    for (Vector point;;) {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Range(-1.f, 1.f);
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace

void InitState(int seed) { Service<Sequence>().generator.seed(seed); }
float value() { return std::uniform_real_distribution<float>()(Service<Sequence>().generator); }
float Range(float min, float max) { return Math::LerpUnclamped(min, max, value()); }

int Range(int min, int max) {
    if (min == max) return min;
    using Distribution = std::uniform_int_distribution<int>;
    // The distribution includes both ends: Range(0, 3) gives 0 to 2, and Range(3, 0) gives 1 to 3.
    return (min < max ? Distribution(min, max - 1) : Distribution(max + 1, min))(Service<Sequence>().generator);
}

Vector2 insideUnitCircle() { return InsideUnitBall<Vector2>(); }
Vector3 insideUnitSphere() { return InsideUnitBall<Vector3>(); }

Bytes SecureBytes(size_t count) {
    std::random_device device("/dev/urandom");
    Bytes bytes(count);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(device());
    return bytes;
}

}  // namespace Morvex::Random
