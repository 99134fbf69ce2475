#pragma once

#include "engine/input/BaseRaycaster.h"

namespace Morvex {

class Canvas;

/// Lets pointers hit the graphics of the canvas on its object, and of the canvases below that have no raycaster of
/// their own. A graphic can be hit once it has been through a frame.
class GraphicRaycaster final : public BaseRaycaster {
public:
    /// The canvas's camera, or the main one for a canvas in the world that has none.
    Ref<Camera> eventCamera() const;

    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;

private:
    void AddRequiredComponents(GameObject& object) override;
};

}  // namespace Morvex
