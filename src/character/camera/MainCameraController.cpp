/*
 * Keeps a camera rig at an offset from a focus transform. Setters mostly store what is wanted, and
 * the late update then works out the position, shortens it where something blocks the view, and
 * moves the rig at once or smoothly. The design controller below feeds the same offset from two
 * angles and a distance. Field of view and culling mask are stored beside the camera's own values,
 * so they can be set while there is no camera.
 */
#include "character/camera/MainCameraController.h"

#include <algorithm>

#include "core/utility/Display.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// Offsets shorter than this are too small to give a direction.
constexpr float kShortestOffset = 0.001f;
constexpr float kShortestBlockable = 0.1f;
constexpr float kCameraRadius = 0.12f;

// The mask brings any index, even a negative one, into the range below Layers::kCount.
int BitOf(int layer) { return Layers::MaskOf(layer & (Layers::kCount - 1)); }

}  // namespace

void MainCameraController::Describe(Fields<MainCameraController>& fields) {
    fields.Add("_mainCamera", &MainCameraController::_mainCamera);
    fields.Add("_cameraCullingMask", &MainCameraController::_cameraCullingMask);
    fields.Add("_focusTrans", &MainCameraController::_focusTrans);
    fields.Add("_focusDistance", &MainCameraController::_focusDistance);
    fields.Add("_distanceScale", &MainCameraController::_distanceScale);
    fields.Add("_minYHeight", &MainCameraController::_minYHeight);
    fields.Add("_freeControl", &MainCameraController::_freeControl);
    fields.Add("_smoothMove", &MainCameraController::_smoothMove);
    fields.Add("_smoothMoveSpeed", &MainCameraController::_smoothMoveSpeed);
    fields.Add("_smoothRotateSpeed", &MainCameraController::_smoothRotateSpeed);
    fields.Add("_fieldOfView", &MainCameraController::_fieldOfView);
    fields.Add("_layerNames", &MainCameraController::_layerNames);
    fields.Add("_ignoreTags", &MainCameraController::_ignoreTags);
    fields.Add("_focusDistanceLen", &MainCameraController::_focusDistanceLen);
}

void MainCameraController::OnCreate() {
    // Gathers the layers that can block the view, for the cast in AdjustPositionForNavMesh.
    for (const std::string& layerName : _layerNames) _layerMask |= Layers::GetMask({layerName});
    // A camera assigned beforehand is kept, and the search only fills a gap.
    if (!_mainCamera) _mainCamera = GetComponentInChildren<Camera>(true);
}

void MainCameraController::OnLateUpdate() {
    // Comes before ExecuteFocus, which reads the flag. A scale changed between updates therefore
    // reaches SetFocusDistance only after the next one.
    _isFirstPerson = _distanceScale <= kFirstPersonScale;
    ExecuteFocus();
    // Stores the new area while comparing the old one, so the field of view is fitted again only
    // when the area has changed.
    if (std::exchange(_safeArea, Screen::safeArea()) != Screen::safeArea()) SetFieldOfView(_fieldOfView);
}

bool MainCameraController::cameraEnabled() const { return _mainCamera->enabled(); }
void MainCameraController::SetCameraEnabled(bool enabled) { _mainCamera->SetEnabled(enabled); }

// The stored mask is what the layer methods below build on, so a mask written straight to the
// camera is lost at the next change.
void MainCameraController::SetCameraCullingMask(int mask) {
    _cameraCullingMask = mask;
    if (_mainCamera) _mainCamera->cullingMask = mask;
}

void MainCameraController::AddRenderLayer(int layer) { SetCameraCullingMask(_cameraCullingMask | BitOf(layer)); }
void MainCameraController::AddRenderLayer(const std::string& layerName) {
    SetCameraCullingMask(_cameraCullingMask | Layers::GetMask({layerName}));
}
void MainCameraController::RemoveRenderLayer(int layer) { SetCameraCullingMask(_cameraCullingMask & ~BitOf(layer)); }
void MainCameraController::RemoveRenderLayer(const std::string& layerName) {
    SetCameraCullingMask(_cameraCullingMask & ~Layers::GetMask({layerName}));
}

void MainCameraController::SetFieldOfView(float degrees) {
    // Keeps the degrees as asked for, not as adjusted. Adjusting an adjusted value again at every
    // change of the safe area would make it drift.
    _fieldOfView = degrees;
    if (_mainCamera) _mainCamera->fieldOfView = Utility::GetAdjustedFieldOfView(*_mainCamera, degrees);
}

// Jumps to the new target without smoothing or a check for obstacles, both of which start with the
// next late update. Without a target the rig stays where it is.
void MainCameraController::SetFocusTrans(const Ref<Transform>& target) {
    _focusTrans = target;
    if (!target) return;
    transform()->SetPosition(target->position() + _focusDistance * _distanceScale);
    transform()->LookAt(target->position());
}

void MainCameraController::SetFocusDistance(Vector3 dis) {
    // In first person, or with an offset near zero, the offset becomes one unit straight behind
    // the present view. This keeps a usable direction for when the scale grows again, and the rig
    // moves onto the focus.
    if (_isFirstPerson || glm::length(dis) < kShortestOffset) {
        dis = -transform()->forward();
        if (_focusTrans) transform()->SetPosition(_focusTrans->position());
    }
    _focusDistance = dis;
}

// Needs a focus, which is not checked here. A rig at (3, 4, 0) from the focus with a length of 10
// gives the offset (6, 8, 0).
void MainCameraController::AdoptRigDirection() {
    SetFocusDistance(Math::Normalized(transform()->position() - _focusTrans->position()) * _focusDistanceLen);
}

void MainCameraController::ExecuteFocus() {
    // Under free control the rig is left entirely to others.
    if (_freeControl || !_focusTrans) return;
    Transform& rig = *transform();
    const Vector3 focus = _focusTrans->position();
    const Vector3 wanted = AdjustPositionForNavMesh(focus + _focusDistance * _distanceScale);
    if (!_smoothMove) {
        rig.SetPosition(wanted);
        // Aims after the move, since the direction depends on the new position. In first person
        // the rig is about at the focus, so its rotation is left alone.
        if (!_isFirstPerson) rig.LookAt(focus);
        return;
    }
    const Vector3 before = rig.position();
    // Covers a share of the remaining way each frame: a speed of 5 at 0.02 seconds moves a tenth
    // of it, so the rig slows as it nears the goal.
    rig.SetPosition(Math::Lerp(before, wanted, _smoothMoveSpeed * Time::deltaTime()));
    if (_isFirstPerson) return;
    // Aims from the position before this frame's move, so the view trails slightly behind.
    rig.SetRotation(
        Math::Lerp(rig.rotation(), Math::LookRotation(focus - before), _smoothRotateSpeed * Time::deltaTime()));
}

// Returns the wanted position, or a nearer one on the same line when something is in between. With
// a goal 5 away and a hit at distance 3.2, the rig goes 3.2 from the focus.
Vector3 MainCameraController::AdjustPositionForNavMesh(Vector3 targetPos) const {
    const Vector3 focus = _focusTrans->position();
    const float length = glm::distance(focus, targetPos);
    // Also keeps the division below from meeting a length of zero.
    if (length < kShortestBlockable) return targetPos;
    const Ray ray{focus, (targetPos - focus) / length};
    // Casts from the focus outwards, so the obstacle nearest the focus sets the limit. A sphere
    // instead of a thin ray keeps some room around the camera.
    const auto hit = Physics::SphereCast(ray, kCameraRadius, length, _layerMask);
    // Only this one hit is looked at. If its tag is ignored the full distance stands, whatever
    // lies behind it.
    if (!hit || std::ranges::count(_ignoreTags, hit->collider->gameObject()->tag()) > 0) return targetPos;
    return ray.GetPoint(hit->distance);
}

void MainCameraDesignController::Describe(Fields<MainCameraDesignController>& fields) {
    fields.Add("_cameraRotate", &MainCameraDesignController::_cameraRotate);
    fields.Add("_cameraDistance", &MainCameraDesignController::_cameraDistance);
}

// Without a controller on the same object the setters only store their values.
void MainCameraDesignController::OnCreate() { _cameraController = GetComponent<MainCameraController>(); }

void MainCameraDesignController::SetCameraRotate(Vector2 angles) {
    _cameraRotate = angles;
    Apply();
}

void MainCameraDesignController::SetCameraDistance(float distance) {
    _cameraDistance = distance;
    Apply();
}

// Places the rig behind the focus as seen along the rotated forward axis, with no roll. Both
// settings go in each time, so changing one keeps the other. The offset is written directly,
// without the short-offset handling of SetFocusDistance, and takes effect when the controller next
// follows its focus.
void MainCameraDesignController::Apply() {
    if (_cameraController)
        _cameraController->_focusDistance = Math::Euler({_cameraRotate, 0}) * (kForward * -_cameraDistance);
}

}  // namespace Tavlo
