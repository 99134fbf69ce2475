#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Camera;
}

/// Small components of effect templates that move and turn their own object.
namespace Tavlo {

struct EffectMotionCurve {
    static void Describe(Morvex::Fields<EffectMotionCurve>& fields);

    Morvex::Vector3 Evaluate(float time) const {
        return {xCurve.Evaluate(time), yCurve.Evaluate(time), zCurve.Evaluate(time)};
    }

    bool on = false;
    float timeScale = 1;
    Morvex::AnimationCurve xCurve, yCurve, zCurve;
};

/// Takes the local position, Euler angles and scale from curves of the time since it was enabled.
class EffectMotionHelper final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<EffectMotionHelper>& fields);

    EffectMotionCurve moveCurve, rotaCurve, scaleCurve;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float _startTime = 0;
};

/// The base of the components that follow another object's rotation about the axes that are not locked.
class RotationLockBase : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<RotationLockBase>& fields);

    Morvex::Vector3 initRotation;
    bool XAxisLock = true, YAxisLock = true, ZAxisLock = true;

protected:
    void Follow(Morvex::Vector3 eulerAngles);
};

/// Follows its parent's rotation.
class EffectRotationLockHelper final : public RotationLockBase {
private:
    void OnLateUpdate() override;
};

/// Follows the camera's rotation, and stands `centerOffset` from its parent towards the camera.
class EffectVerticalBillboardHelper final : public RotationLockBase {
public:
    static void Describe(Morvex::Fields<EffectVerticalBillboardHelper>& fields);
    EffectVerticalBillboardHelper() { YAxisLock = false; }

    float centerOffset = 0;

private:
    void OnLateUpdate() override;
};

/// Looks the way the main camera does.
class SimpleBillboard final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<SimpleBillboard>& fields);

private:
    void OnLateUpdate() override;

    Morvex::Ref<Morvex::Camera> _activeCamera;
};

/// Looks at the main camera.
class FaceMainCamera final : public Morvex::Behaviour {
private:
    void OnLateUpdate() override;
};

/// Goes round a list of points.
class SimplePatrol final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<SimplePatrol>& fields);

private:
    void OnUpdate() override;

    float _speed = 5;
    std::vector<Morvex::Ref<Morvex::Transform>> _patrolNodes;
    size_t _curNodeIndex = 0;
};

/// Turns about the vertical axis at a steady rate.
class Rotate final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<Rotate>& fields);

    Morvex::Vector3 angle;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Tavlo
