#pragma once

#include "engine/base/Event.h"
#include "engine/input/BaseRaycaster.h"

namespace Morvex {

/// For behaviours beside a collider on which the mouse or the first finger went down, as any camera shows it.
class IColliderPointerListener {
public:
    /// In every frame of the hold, the first included.
    virtual void OnMouseDrag() = 0;
    /// Wherever the pointer is by then.
    virtual void OnMouseUp() = 0;

protected:
    ~IColliderPointerListener() = default;
};

/// The service that sends those two. It starts with the first collider.
class ColliderPointer {
public:
    ColliderPointer();

private:
    void Update();

    Ref<GameObject> _pressed;
    Subscription _eachFrame;
};

/// Beside a camera, lets the event system's pointer events reach the colliders that the camera shows.
class PhysicsRaycaster final : public BaseRaycaster {
public:
    static void Describe(Fields<PhysicsRaycaster>& fields);

    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;

    int eventMask = -1;
};

}  // namespace Morvex
