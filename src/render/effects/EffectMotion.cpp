/*
 * Moves and turns objects each frame, from curves, a parent, a camera, a list of nodes or a steady
 * rate. What follows another object runs in OnLateUpdate, after the OnUpdate movers, so it sees
 * where that object stands in the same frame. The vertical billboards share one camera lookup
 * through a service, while the other camera followers ask for the main camera themselves.
 */
#include "render/effects/EffectMotion.h"

#include "character/camera/MainCameraController.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// The camera that all vertical billboards turn with: the first rig's, or else the main one.
class BillboardTarget {
public:
    const Ref<Camera>& camera() {
        // The search walks every object, so while it fails it is made once a frame and not for each billboard.
        if (_camera || std::exchange(_searchedFrame, Time::frameCount()) == Time::frameCount()) return _camera;
        // The first active rig that has a camera wins. Whatever is found, the main camera
        // included, is kept and ends the searching.
        for (const Ref<Object>& object : Service<ObjectStore>().FindAll(ObjectType::Of<MainCameraController>())) {
            const Ref<MainCameraController> rig = object.As<MainCameraController>();
            if (!_camera && rig->gameObject()->activeInHierarchy()) _camera = rig->mainCamera();
        }
        if (!_camera) _camera = Camera::main();
        return _camera;
    }

private:
    Ref<Camera> _camera;
    // No frame has this number, so the first call does search.
    int64_t _searchedFrame = -1;
};

}  // namespace

void EffectMotionCurve::Describe(Fields<EffectMotionCurve>& fields) {
    fields.Add("on", &EffectMotionCurve::on);
    fields.Add("timeScale", &EffectMotionCurve::timeScale);
    fields.Add("xCurve", &EffectMotionCurve::xCurve);
    fields.Add("yCurve", &EffectMotionCurve::yCurve);
    fields.Add("zCurve", &EffectMotionCurve::zCurve);
}

void EffectMotionHelper::Describe(Fields<EffectMotionHelper>& fields) {
    fields.Add("moveCurve", &EffectMotionHelper::moveCurve);
    fields.Add("rotaCurve", &EffectMotionHelper::rotaCurve);
    fields.Add("scaleCurve", &EffectMotionHelper::scaleCurve);
}

// Restarting the clock here makes the curves play from their beginning on each enable.
void EffectMotionHelper::OnEnable() { _startTime = Time::time(); }

void EffectMotionHelper::OnUpdate() {
    const float time = Time::time() - _startTime;
    // Each channel scales time by itself: after 3 seconds, a timeScale of 2 reads the curves at 6.
    // A channel that is off leaves its part of the transform alone.
    if (moveCurve.on) transform()->SetLocalPosition(moveCurve.Evaluate(time * moveCurve.timeScale));
    if (rotaCurve.on) transform()->SetLocalEulerAngles(rotaCurve.Evaluate(time * rotaCurve.timeScale));
    if (scaleCurve.on) transform()->SetLocalScale(scaleCurve.Evaluate(time * scaleCurve.timeScale));
}

void RotationLockBase::Describe(Fields<RotationLockBase>& fields) {
    fields.Add("initRotation", &RotationLockBase::initRotation);
    fields.Add("XAxisLock", &RotationLockBase::XAxisLock);
    fields.Add("YAxisLock", &RotationLockBase::YAxisLock);
    fields.Add("ZAxisLock", &RotationLockBase::ZAxisLock);
}

void RotationLockBase::Follow(Vector3 eulerAngles) {
    // An unlocked axis becomes 1 and a locked one 0. With only Y unlocked, angles of (30, 90, 10)
    // are cut to (0, 90, 0). With all three locked the world rotation is initRotation alone.
    const Vector3 free(!XAxisLock, !YAxisLock, !ZAxisLock);
    // The right-hand rotation applies first, so initRotation turns the object in its own space
    // before the followed angles turn the result.
    transform()->SetRotation(Math::Euler(eulerAngles * free) * Math::Euler(initRotation));
}

void EffectRotationLockHelper::OnLateUpdate() {
    const Ref<Transform>& parent = transform()->parent();
    Follow(parent ? parent->eulerAngles() : Vector3(0));
}

void EffectVerticalBillboardHelper::Describe(Fields<EffectVerticalBillboardHelper>& fields) {
    fields.Inherit<RotationLockBase>();
    fields.Add("centerOffset", &EffectVerticalBillboardHelper::centerOffset);
}

void EffectVerticalBillboardHelper::OnLateUpdate() {
    const Ref<Camera>& camera = Service<BillboardTarget>().camera();
    if (!camera) return;
    // Without a parent the offset is measured from the world origin. The position is derived from
    // this centre and not from the object's own place, so the offset does not add up over frames.
    const Vector3 center = transform()->parent() ? transform()->parent()->position() : Vector3(0);
    transform()->SetPosition(center + Math::Normalized(camera->transform()->position() - center) * centerOffset);
    Follow(camera->transform()->eulerAngles());
}

void SimpleBillboard::Describe(Fields<SimpleBillboard>& fields) {
    fields.Add("_activeCamera", &SimpleBillboard::_activeCamera);
}

void SimpleBillboard::OnLateUpdate() {
    if (!_activeCamera) _activeCamera = Camera::main();
    // Copying the direction keeps the object parallel to the view wherever it stands on screen,
    // unlike LookAt, which turns it towards the camera's position.
    if (_activeCamera) transform()->SetForward(_activeCamera->transform()->forward());
}

void FaceMainCamera::OnLateUpdate() {
    if (const Ref<Camera> camera = Camera::main()) transform()->LookAt(camera->transform()->position());
}

void SimplePatrol::Describe(Fields<SimplePatrol>& fields) {
    fields.Add("_speed", &SimplePatrol::_speed);
    fields.Add("_patrolNodes", &SimplePatrol::_patrolNodes);
    fields.Add("_curNodeIndex", &SimplePatrol::_curNodeIndex);
}

void SimplePatrol::OnUpdate() {
    // Compared with a squared length, so a node counts as reached within about 0.32 units.
    constexpr float kArrivedSquared = 0.1f;
    if (_patrolNodes.empty()) return;
    Vector3 ahead(0);  // a node that is gone counts as reached
    // The index is a stored field and may exceed the list, so it is wrapped before use: 7 with 3
    // nodes reads node 1.
    if (const Ref<Transform>& node = _patrolNodes[_curNodeIndex % _patrolNodes.size()]) {
        Transform& own = *transform();
        own.SetPosition(Math::MoveTowards(own.position(), node->position(), _speed * Time::deltaTime()));
        ahead = node->position() - own.position();
        // The vector is not normalised, so a distant node turns the object faster than a near one.
        own.SetForward(Math::Lerp(own.forward(), ahead, Time::deltaTime()));
    }
    if (glm::dot(ahead, ahead) < kArrivedSquared) _curNodeIndex = (_curNodeIndex + 1) % _patrolNodes.size();
}

void Rotate::Describe(Fields<Rotate>& fields) { fields.Add("angle", &Rotate::angle); }

// Replaces a stored angle with the object's present one, whose x and z are then kept.
void Rotate::OnStart() { angle = transform()->eulerAngles(); }

void Rotate::OnUpdate() {
    constexpr float kDegreesPerSecond = 100;
    // Wrapping keeps the value below 360 however long it runs: 359 plus 2 degrees gives 1. The sum
    // is kept in the field because Euler angles read back from a rotation can come out as a
    // different, equal triple.
    angle.y = Math::Repeat(angle.y + kDegreesPerSecond * Time::deltaTime(), 360);
    transform()->SetEulerAngles(angle);
}

}  // namespace Tavlo
