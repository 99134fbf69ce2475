/*
 * Answers plane and box queries, with boxes as a centre and half sizes so that overlap is one
 * comparison per axis.
 */
#include "engine/base/Geometry.h"

#include <glm/vector_relational.hpp>

namespace Morvex {

Plane Plane::Through(Vector3 point, Vector3 normal) {
    normal = Math::Normalized(normal);
    return {normal, -glm::dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = -glm::dot(normal, ray.direction);
    // Turns away nearly parallel rays before the division. With normal (0, 1, 0) and distance 0, a
    // ray from height 5 straight down meets at 5 / 1 = 5; straight up gives -5, hence none.
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    const float along = GetDistanceToPoint(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

bool Bounds::Contains(Vector3 point) const { return Intersects({point, {}}); }

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that merely touch intersect.
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

void Bounds::Encapsulate(Vector3 point) { Encapsulate(Bounds{point, {}}); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Vector3 reach(0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return {Math::MultiplyPoint(matrix, center), reach};
}

}  // namespace Morvex
