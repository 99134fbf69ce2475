/*
 * Tests pointer hits against the collider in world space, using the x and y of the point where the
 * pointer meets the image's plane.
 */
#include "ui/effects/NoneRectangleImage.h"

#include "engine/canvas/RectTransformUtility.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

Ref<PolygonCollider2D> NoneRectangleImage::polygon() const { return GetComponent<PolygonCollider2D>(); }

bool NoneRectangleImage::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
    // On the image's own plane, which is right under a perspective camera too.
    const auto point =
        RectTransformUtility::ScreenPointToWorldPointInRectangle(*rectTransform(), screenPoint, eventCamera);
    const Ref<PolygonCollider2D> outline = polygon();
    // A pointer that misses the plane, or an object without the collider, counts as a miss.
    return point && outline && outline->OverlapPoint(Vector2(*point));
}

void NoneRectangleImage::AddRequiredComponents(GameObject& object) {
    Image::AddRequiredComponents(object);
    object.GetOrAddComponent<PolygonCollider2D>();
}

}  // namespace Tavlo
