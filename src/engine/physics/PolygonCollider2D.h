#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

/// An outline in its object's x-y plane, for testing points against.
class PolygonCollider2D final : public Behaviour {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);

    /// Whether the outline, seen along the world's z axis, holds the point. Never while the collider is off.
    bool OverlapPoint(Vector2 worldPoint) const;

    std::vector<Vector2> points;
    Vector2 offset;
};

}  // namespace Morvex
