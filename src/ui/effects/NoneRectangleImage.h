#pragma once

#include "engine/canvas/Image.h"

namespace Morvex {
class PolygonCollider2D;
}

namespace Tavlo {

/// An image that pointers hit only inside the polygon collider of its object.
class NoneRectangleImage final : public Morvex::Image {
public:
    Morvex::Ref<Morvex::PolygonCollider2D> polygon() const;

    bool IsRaycastLocationValid(Morvex::Vector2 screenPoint, const Morvex::Ref<Morvex::Camera>& eventCamera) override;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
};

}  // namespace Tavlo
