/*
 * Casts a screen point as a ray onto a rectangle's plane and brings the hit into the rectangle's
 * own space. Without a camera, screen and world share their x and y. The remaining functions
 * shrink, intersect and bound upright rectangles, and RectIn uses that bounding to express one
 * rectangle in another transform's space.
 */
#include "engine/canvas/RectTransformUtility.h"

#include "engine/graphics/Camera.h"

namespace Morvex::RectTransformUtility {
namespace {

/// How far in front of an overlay canvas its rays start, so that they also meet what is turned out of its plane.
constexpr float kOverlayRayStart = 1000;

}  // namespace

Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint) {
    return Vector2(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint);
}

Ray ScreenPointToRay(const Ref<Camera>& camera, Vector2 screenPoint) {
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, -kOverlayRayStart}};
}

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Ref<Camera>& camera) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const auto distance = Plane::Through(rect.position(), rect.forward()).Raycast(ray);
    if (!distance) return std::nullopt;
    return ray.GetPoint(*distance);
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Ref<Camera>& camera) {
    const auto point = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!point) return std::nullopt;
    return Vector2(rect.InverseTransformPoint(*point));
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera,
                                  Vector4 padding) {
    const auto point = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!point) return false;

    // Solved along the rectangle's world axes, which spares inverting the transform and rejects one scaled to nothing.
    const Matrix4x4& matrix = rect.localToWorldMatrix();
    // The first two columns are the local x and y axes in world space, scale included, and the
    // last is the pivot's position.
    const Vector3 across(matrix[0]), upward(matrix[1]), offset = *point - Vector3(matrix[3]);
    const Vector3 normal = glm::cross(across, upward);
    const float area = glm::dot(normal, normal);
    // Written as a negation so that a NaN area is rejected along with a zero one.
    if (!(area > 0)) return false;
    // Solves offset = x * across + y * upward, even for skewed axes. With across (2, 0, 0), upward
    // (0, 1, 0) and offset (6, 3, 0), the normal is (0, 0, 2) and the area 4, so x = 12 / 4 = 3
    // and y = 12 / 4 = 3.
    const float x = glm::dot(glm::cross(offset, upward), normal) / area;
    const float y = glm::dot(glm::cross(across, offset), normal) / area;
    const Rect inner = Padded(rect.rect(), padding);
    return x >= inner.x && x <= inner.xMax() && y >= inner.y && y <= inner.yMax();
}

Rect Padded(const Rect& rect, Vector4 padding) {
    return Rect::FromMinMax(rect.min() + Vector2(padding.x, padding.y), rect.max() - Vector2(padding.z, padding.w));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.min(), b.min());
    // The outer max keeps the size from going negative: 0 to 10 against 20 to 30 gives 20 to 20.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.max(), b.max())));
}

Rect Transformed(const Rect& rect, const Matrix4x4& matrix) {
    const Vector2 center(Math::MultiplyPoint(matrix, {rect.center(), 0}));
    // Adds up how far each side reaches along x and y, then halves it. A 100 by 20 rectangle
    // turned by 90 degrees reaches (0, 100) and (20, 0), which gives extents of (10, 50).
    const Vector2 extents =
        (glm::abs(Vector2(matrix[0]) * rect.width) + glm::abs(Vector2(matrix[1]) * rect.height)) / 2.f;
    return Rect::FromMinMax(center - extents, center + extents);
}

Rect RectIn(const Transform& space, const RectTransform& rect) {
    // A child's own values give a result that is free of the rounding of the way through the world.
    if (rect.parent() == &space) {
        return Transformed(rect.rect(), Math::TRS(rect.localPosition(), rect.localRotation(), rect.localScale()));
    }
    return Transformed(rect.rect(), space.worldToLocalMatrix() * rect.localToWorldMatrix());
}

}  // namespace Morvex::RectTransformUtility
