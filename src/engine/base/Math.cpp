/*
 * Implements the scalar, vector and rotation helpers on top of glm. The rotations build on one
 * another: Euler and FromToRotation end in AngleAxis, LookRotation falls back on FromToRotation,
 * and Slerp for vectors turns through both FromToRotation and the quaternion Slerp. Normalized
 * gives exactly zero for a vector without a direction, and the rotation builders compare with zero
 * to catch degenerate input.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <climits>

namespace Morvex::Math {
namespace {

constexpr float kTiny = 1e-5f;

template <class Vector>
Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vector(0);
}

// The cross product vanishes for parallel vectors, so a direction close to the vertical is crossed
// with kRight instead of kUp.
Vector3 AnyPerpendicular(Vector3 direction) {
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.99f ? kUp : kRight));
}

/// Rounding would otherwise show no turn at all as 360.
float WrapAngle(float radians) {
    // Takes what atan2 gives, -180 to 180 once in degrees: -90 becomes 270, while -0.00005 becomes
    // 0.
    const float degrees = radians * kRad2Deg;
    return degrees < -1e-4f ? degrees + 360 : std::max(0.f, degrees);
}

}  // namespace

int TruncateToInt(double value) {
    // NaN goes first because converting it to int is undefined. Clamping is done in double, which
    // holds INT_MAX exactly; as a float it would round up out of range.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT_MIN, INT_MAX));
}
int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

float Repeat(float value, float length) {
    // Floor makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches results that rounding pushes just outside.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.f, length);
}

// With length 3, a value of 4 gives 3 - |4 - 3| = 2, and 7 wraps to 1 and gives 3 - |1 - 3| = 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below finite for a smoothTime of zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float reach = maxSpeed * smoothTime;
    // The speed limit works by pulling the goal nearer. From 0 to 100 with smoothTime 0.5 and
    // maxSpeed 10, reach is 5 and offset -5, so this step heads for 5. An infinite maxSpeed leaves
    // the offset alone.
    const float offset = Clamp(current - target, -reach, reach);
    // The exact solution of the spring's equation, not a small-step approximation, so a long
    // deltaTime does not make it unstable.
    const float decay = std::exp(-frequency * deltaTime);
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;
    // The product is positive only if `next` lies beyond the target as seen from `current`.
    if ((target - current) * (next - target) <= 0) return next;
    velocity = 0;  // it would overshoot
    return target;
}

Vector2 Normalized(Vector2 vector) { return DirectionOf(vector); }
Vector3 Normalized(Vector3 vector) { return DirectionOf(vector); }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test serves a negative maxStep, which moves away from `to` and would divide by zero
    // when the points coincide.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const float fromLength = glm::length(from), toLength = glm::length(to);
    if (fromLength < kTiny || toLength < kTiny) return Lerp(from, to, t);
    // Turns the unit start vector part of the way, then scales it: lengths 2 and 4 at t = 0.5 give
    // 3.
    return Slerp(Quaternion(), FromToRotation(from, to), t) * (from / fromLength) * Lerp(fromLength, toLength, t);
}

float Angle(Vector3 from, Vector3 to) {
    // Needs no unit vectors, and stays accurate near 0 and 180, where an arc cosine loses
    // precision.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRad2Deg;
}

float SignedAngle(Vector2 from, Vector2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * kRad2Deg;
}

Quaternion Euler(Vector3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
    // Column m[2] is where the rotation takes the forward axis, and `level` is its horizontal
    // length. As that is not negative, pitch stays within 90 degrees of level; looking up by 30
    // reads as 330.
    const glm::mat3 m = glm::mat3_cast(Normalized(rotation));
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapAngle(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll turn about one axis: all of the turn counts as yaw.
    if (level < 1e-4f) return {pitch, WrapAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapAngle(std::atan2(m[2].x, m[2].z)), WrapAngle(std::atan2(m[0].y, m[1].y))};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? Quaternion() : glm::angleAxis(angle * kDeg2Rad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) return {};
    const Vector3 right = Normalized(glm::cross(up, forward));
    // `up` is parallel to `forward` or zero, so it cannot settle the roll.
    if (right == Vector3(0)) return FromToRotation(kForward, forward);
    // The up column is computed anew because the given `up` need not be perpendicular to
    // `forward`.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = Normalized(glm::cross(from, to));
    if (axis != Vector3(0)) return AngleAxis(Angle(from, to), axis);
    // Without an axis the directions are opposite, equal or missing. Opposite ones need a half
    // turn, for which any perpendicular will do; the others need no turn.
    return glm::dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Quaternion();
}

// The conjugate is the inverse only for a unit quaternion.
Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }
Quaternion Normalized(Quaternion rotation) { return glm::normalize(rotation); }

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so flipping the sign of `to` picks the
    // nearer one. The blend is shorter than one, hence the normalization.
    return Normalized(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return Normalized(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = Inverse(from) * to;
    // The absolute value treats both signs of a quaternion alike and keeps the angle within 0 to
    // 180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRad2Deg;
}

Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(translation, 1)};
}

void Decompose(const Matrix4x4& matrix, Vector3& translation, Quaternion& rotation, Vector3& scale) {
    const glm::mat3 axes(matrix);
    translation = Vector3(matrix[3]);
    // The lengths cannot tell which axis was mirrored, so x takes the sign and the rotation makes
    // up the difference: a scale of (1, -2, 1) comes back as (-1, 2, 1) with a half turn about z.
    scale = {glm::length(axes[0]) * Sign(glm::determinant(axes)), glm::length(axes[1]), glm::length(axes[2])};
    rotation = scale.y > 0 && scale.z > 0 ? LookRotation(axes[2] / scale.z, axes[1] / scale.y) : Quaternion();
}

}  // namespace Morvex::Math
