/*
 * Tests a point against the outline by the even-odd rule: corners go to world space relative to
 * the point, and each edge crossing the ray towards +x flips the answer.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Morvex {

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Add("points", &PolygonCollider2D::points);
    fields.Add("offset", &PolygonCollider2D::offset);
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!isActiveAndEnabled() || points.empty()) return false;
    const auto relative = [&](Vector2 point) {
        return Vector2(transform()->TransformPoint({point + offset, 0})) - worldPoint;
    };
    bool inside = false;
    Vector2 from = relative(points.back());
    for (const Vector2 point : points) {
        const Vector2 to = relative(point);
        // Edge (2, -1) to (4, 1) crosses at 2 + 2 * -1 / -2 = 3. Differing sides keep the divisor
        // from zero.
        if ((from.y > 0) != (to.y > 0) && from.x + (to.x - from.x) * from.y / (from.y - to.y) > 0) inside = !inside;
        from = to;
    }
    return inside;
}

}  // namespace Morvex
