#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Camera;
}

namespace Tavlo {

/// Keeps the camera rig at an offset from a focus target, looking at it and in front of whatever would block the view.
class MainCameraController final : public Morvex::Behaviour {
public:
    /// At this zoom scale and below, the view is from the target itself.
    static constexpr float kFirstPersonScale = 0.01f;

    static void Describe(Morvex::Fields<MainCameraController>& fields);

    const Morvex::Ref<Morvex::Camera>& mainCamera() const { return _mainCamera; }
    bool cameraEnabled() const;
    void SetCameraEnabled(bool enabled);

    int cameraCullingMask() const { return _cameraCullingMask; }
    void SetCameraCullingMask(int mask);
    /// An index counts modulo 32; an unknown name changes nothing.
    void AddRenderLayer(int layer);
    void AddRenderLayer(const std::string& layerName);
    void RemoveRenderLayer(int layer);
    void RemoveRenderLayer(const std::string& layerName);

    /// Horizontal on a view that is narrower than tall, else vertical.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);

    const Morvex::Ref<Morvex::Transform>& focusTrans() const { return _focusTrans; }
    /// The rig jumps to its offset from the new target.
    void SetFocusTrans(const Morvex::Ref<Morvex::Transform>& target);

    Morvex::Vector3 GetFocusDistance() const { return _focusDistance; }
    /// In first person, and for an offset too short to have a direction, the rig's backward direction takes its place.
    void SetFocusDistance(Morvex::Vector3 dis);
    /// Makes the offset point to where the rig is now, with the length _focusDistanceLen. Needs a target.
    void AdoptRigDirection();
    void SetFirstPerson(bool value) { _isFirstPerson = value; }
    /// Places the rig now, as each frame does.
    void ExecuteFocus();

    /// From the target to the rig, at scale 1.
    Morvex::Vector3 _focusDistance{1, 1, 1};
    /// The length that orbiting and zooming give the offset.
    float _focusDistanceLen = 0;
    float _distanceScale = 1;
    /// Kept for the scripts.
    float _minYHeight = 1;
    /// Set while something else moves the rig.
    bool _freeControl = false;
    bool _smoothMove = false;
    float _smoothMoveSpeed = 10;
    float _smoothRotateSpeed = 10;
    /// The tags of blocking objects that the camera looks through.
    std::vector<std::string> _ignoreTags;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    Morvex::Vector3 AdjustPositionForNavMesh(Morvex::Vector3 targetPos) const;

    Morvex::Ref<Morvex::Camera> _mainCamera;
    int _cameraCullingMask = -1;
    Morvex::Ref<Morvex::Transform> _focusTrans;
    float _fieldOfView = 45;
    Morvex::Rect _safeArea;
    std::vector<std::string> _layerNames{"Default", "NavMesh"};
    int _layerMask = 0;
    bool _isFirstPerson = false;
};

/// For authoring: gives the controller beside it an offset made from two angles and a distance.
class MainCameraDesignController final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<MainCameraDesignController>& fields);

    /// Pitch and yaw.
    void SetCameraRotate(Morvex::Vector2 angles);
    void SetCameraDistance(float distance);

private:
    void OnCreate() override;
    void Apply();

    Morvex::Vector2 _cameraRotate{45, 0};
    float _cameraDistance = 10;
    Morvex::Ref<MainCameraController> _cameraController;
};

}  // namespace Tavlo
