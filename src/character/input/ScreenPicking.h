#pragma once

#include <array>
#include <string>

#include "engine/base/Callback.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Physics.h"

namespace Morvex {
class Camera;
}

namespace Tavlo {

/// The base of the components that cast a ray through a point of the screen.
class ScreenRayCaster : public Morvex::Behaviour {
public:
    /// -1 when x is nearer, 1 when it is farther, else 0.
    int Compare(const Morvex::RaycastHit& x, const Morvex::RaycastHit& y) const;

protected:
    /// Nearest first; valid until the next cast.
    std::span<const Morvex::RaycastHit> Cast(const Morvex::Camera& camera, Morvex::Vector2 screenPos, int layerMask);

private:
    std::array<Morvex::RaycastHit, 10> _allRaycastHit;
};

/// Lets the object of a collider be picked.
class ScreenPickListener final : public Morvex::Behaviour {
public:
    void OnPick(Morvex::Vector3 point);

    Morvex::Callback<void(Morvex::Vector3)> onPickCallback;
};

/// Picks the nearest character under a tap or a click, and reports every release to the scripts.
class ScreenPickManager final : public ScreenRayCaster {
public:
    static void Describe(Morvex::Fields<ScreenPickManager>& fields);

    /// A press is ignored when it began on the UI or moved.
    Morvex::Callback<void(Morvex::Vector2 position, bool ignored, int hitCount)> onClickScreenCallback;

private:
    void OnUpdate() override;
    void WatchTouch();
    void WatchMouse();
    void Release(Morvex::Vector2 position);
    int TryScreenPick(Morvex::Vector2 pos);

    Morvex::Ref<Morvex::Camera> _mainCamera;
    bool _pickBegined = false;
};

/// Reports a drag that began on its object's collider. The scripts read the pointer themselves.
class ScreenDragListener final : public Morvex::Behaviour, public Morvex::IColliderPointerListener {
public:
    Morvex::Callback<void()> onMouseDragCallback;
    Morvex::Callback<void()> onMouseDragBeginCallback;
    Morvex::Callback<void()> onMouseDragEndCallback;

private:
    void OnDisable() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    bool _draging = false;
    Morvex::Vector3 _lastMousePos;
};

/// Finds the walkable ground under a point of the screen, as the main camera sees it.
class NavMeshProjector final : public ScreenRayCaster {
public:
    static void Describe(Morvex::Fields<NavMeshProjector>& fields);

    /// `screenPos` itself where there is no ground.
    Morvex::Vector3 Project(Morvex::Vector3 screenPos);

private:
    std::string _layerName = "NavMesh";
};

}  // namespace Tavlo
