#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace Morvex {

/// An upright rectangle from its lowest corner.
struct Rect {
    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }

    /// The lower edges belong to it, the upper ones do not.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
    bool Overlaps(const Rect& other) const {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }
    bool operator==(const Rect&) const = default;

    float x = 0, y = 0, width = 0, height = 0;
};

/// Insets from the four sides of a rectangle.
struct RectOffset {
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;

    int left = 0, right = 0, top = 0, bottom = 0;
};

struct Ray {
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    bool operator==(const Ray&) const = default;

    Vector3 origin;
    Vector3 direction = kForward;  // of length 1
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return glm::dot(normal, point) + distance; }
    /// How far along the ray it meets the plane; none when it runs beside it or away from it.
    std::optional<float> Raycast(const Ray& ray) const;

    Vector3 normal = kUp;
    float distance = 0;
};

/// A box along the axes.
struct Bounds {
    static Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2.f}; }
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest box along the axes around this one moved by `matrix`.
    Bounds Transformed(const Matrix4x4& matrix) const;
    bool operator==(const Bounds&) const = default;

    Vector3 center;
    Vector3 extents;  // half the size
};

}  // namespace Morvex
