#pragma once

#include <optional>

#include "engine/canvas/RectTransform.h"

namespace Morvex {

class Camera;

/// Between the screen and UI rectangles. The camera is the canvas's: none for one that is drawn over the screen.
namespace RectTransformUtility {

Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint);
Ray ScreenPointToRay(const Ref<Camera>& camera, Vector2 screenPoint);

/// The point of the rectangle's plane, inside the rectangle or not; none when the view misses that plane.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Ref<Camera>& camera);
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Ref<Camera>& camera);
/// `padding` moves the left, bottom, right and top sides inward. The edges count as inside.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera,
                                  Vector4 padding = {});

/// `rect` with its left, bottom, right and top sides moved inward.
Rect Padded(const Rect& rect, Vector4 padding);
/// What two rectangles have in common; of no size where they do not meet.
Rect Intersection(const Rect& a, const Rect& b);
/// The upright rectangle around `rect` once it is moved by `matrix`.
Rect Transformed(const Rect& rect, const Matrix4x4& matrix);
/// The upright rectangle around `rect` in the space of another transform.
Rect RectIn(const Transform& space, const RectTransform& rect);

}  // namespace RectTransformUtility
}  // namespace Morvex
