#pragma once

#include <optional>
#include <vector>

#include "character/camera/MainCameraController.h"
#include "engine/base/Callback.h"

namespace Tavlo {

/// What the two components share that steer the main camera rig: by touches on a phone, else by the mouse.
class MainCameraInput : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<MainCameraInput>& fields);

    float _speed;

protected:
    explicit MainCameraInput(float speed) : _speed(speed) {}

    /// The authored controller, else the one on this object. None while there is none or it is under free control.
    Morvex::Ref<MainCameraController> SteerableController();
    bool IsTracked(int fingerId) const;

    std::vector<int> _validTouchFingerIds;

private:
    void OnUpdate() final;
    virtual void UpdateTouches() = 0;
    virtual void UpdateMouse() = 0;

    Morvex::Ref<MainCameraController> _cameraController;
};

/// Orbits the rig around its target with one finger or the right mouse button.
class MainCameraRotator final : public MainCameraInput {
public:
    static void Describe(Morvex::Fields<MainCameraRotator>& fields);
    MainCameraRotator() : MainCameraInput(1) {}

    /// Whether a press on the UI is ignored.
    bool _usePointerOverGameObject = true;
    /// Gets the new offset.
    Morvex::Callback<void(Morvex::Vector3)> rotateCallback;
    Morvex::Callback<void()> onRotateStart;
    Morvex::Callback<void()> onRotateEnd;

private:
    void OnDisable() override;
    void UpdateTouches() override;
    void UpdateMouse() override;
    void RotateCamera(Morvex::Vector2 position);

    Morvex::Vector2 _lastPos;
    bool _rotateBegan = false;
};

/// Zooms the rig with a pinch or the mouse wheel.
class MainCameraDistanceScaler final : public MainCameraInput {
public:
    static void Describe(Morvex::Fields<MainCameraDistanceScaler>& fields);
    MainCameraDistanceScaler() : MainCameraInput(2) {}

    float _miniDistanceScale = 0.5f;
    float _maxDistanceScale = 1.5f;
    Morvex::Callback<void()> onScaleStart;
    Morvex::Callback<void()> onScaleEnd;
    Morvex::Callback<void(float)> onScaling;

private:
    static constexpr size_t SCALE_NEED_TOUCH_COUNT = 2;

    void UpdateTouches() override;
    void UpdateMouse() override;
    /// Between the tracked fingers, when they are two.
    std::optional<float> PinchDistance();
    void ScaleCamera(float delta);

    std::optional<float> _lastTouchDistance;  // while a pinch is under way
};

}  // namespace Tavlo
