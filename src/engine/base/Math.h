#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <limits>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace Morvex {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
/// Starts as the identity. Its constructor takes w first.
using Quaternion = glm::quat;
/// Starts as the identity. Indexed [column][row]; a point is multiplied from the right.
using Matrix4x4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

namespace Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180;
inline constexpr float kRad2Deg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp it accepts crossed limits, where `min` is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
/// 1 for zero.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Clamped to [0, 1]; 0 for an empty range.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// These four saturate at the ends of int and give 0 for NaN. Rounding takes halves to the even number.
int TruncateToInt(double value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// `value` wrapped into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// Turns the direction and interpolates the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
float Angle(Vector3 from, Vector3 to);
/// Positive counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to);

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 angles);
/// Each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);
/// Both take the short way round and clamp `t`.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float Angle(Quaternion from, Quaternion to);

/// Scales, then rotates, then translates.
Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
/// The reverse of TRS, for a matrix without shear. A mirroring shows as a negative x scale.
void Decompose(const Matrix4x4& matrix, Vector3& translation, Quaternion& rotation, Vector3& scale);
/// For an affine matrix: there is no perspective division.
inline Vector3 MultiplyPoint(const Matrix4x4& matrix, Vector3 point) { return Vector3(matrix * Vector4(point, 1)); }
inline Vector3 MultiplyVector(const Matrix4x4& matrix, Vector3 vector) { return Vector3(matrix * Vector4(vector, 0)); }

}  // namespace Math
}  // namespace Morvex
