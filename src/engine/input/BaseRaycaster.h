#pragma once

#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

/// Tells the event system, while it is enabled, what lies under a point of the screen.
class BaseRaycaster : public Behaviour {
public:
    /// Appends every hit, in any order.
    virtual void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Morvex
