#include "character/camera/MainCameraInput.h"

#include <algorithm>

#include "engine/base/Application.h"
#include "engine/graphics/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr int kRightButton = 1;
constexpr float kSmallestMove = 0.01f;  // pixels
constexpr float kYawAcrossScreen = 720;
constexpr float kPitchAcrossScreen = 360;
constexpr float kLowestPitch = -45;
constexpr float kHighestPitch = 85;
constexpr float kNotchesPerScale = 5;
constexpr KeyCode kModifiers[] = {KeyCode::LeftShift,    KeyCode::RightShift, KeyCode::LeftControl,
                                  KeyCode::RightControl, KeyCode::LeftAlt,    KeyCode::RightAlt};

}  // namespace

void MainCameraInput::Describe(Fields<MainCameraInput>& fields) {
    fields.Add("_speed", &MainCameraInput::_speed);
    fields.Add("_cameraController", &MainCameraInput::_cameraController);
}

void MainCameraInput::OnUpdate() { Application::isMobilePlatform() ? UpdateTouches() : UpdateMouse(); }

Ref<MainCameraController> MainCameraInput::SteerableController() {
    if (!_cameraController) _cameraController = GetComponent<MainCameraController>();
    return _cameraController && !_cameraController->_freeControl ? _cameraController : nullptr;
}

bool MainCameraInput::IsTracked(int fingerId) const { return std::ranges::count(_validTouchFingerIds, fingerId) > 0; }

void MainCameraRotator::Describe(Fields<MainCameraRotator>& fields) {
    fields.Inherit<MainCameraInput>();
    fields.Add("_usePointerOverGameObject", &MainCameraRotator::_usePointerOverGameObject);
}

void MainCameraRotator::OnDisable() { _validTouchFingerIds.clear(); }

void MainCameraRotator::UpdateTouches() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            if (_usePointerOverGameObject && EventSystem::IsPointerOverGameObject(touch.fingerId)) continue;
            if (!IsTracked(touch.fingerId)) {
                _validTouchFingerIds.push_back(touch.fingerId);
                _lastPos = touch.position;
                _rotateBegan = _validTouchFingerIds.size() == 1;
            }
            onRotateStart();
        } else if (touch.isEnding()) {
            std::erase(_validTouchFingerIds, touch.fingerId);
            onRotateEnd();
        }
    }
    if (!_rotateBegan) return;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Moved && IsTracked(touch.fingerId)) RotateCamera(touch.position);
    }
}

void MainCameraRotator::UpdateMouse() {
    if (Input::GetMouseButtonDown(kRightButton)) {
        _rotateBegan = !(_usePointerOverGameObject && EventSystem::IsPointerOverGameObject());
        if (!_rotateBegan) return;
        _lastPos = Input::mousePosition();
        onRotateStart();
    } else if (Input::GetMouseButton(kRightButton)) {
        if (_rotateBegan) RotateCamera(Input::mousePosition());
    } else {
        _rotateBegan = false;
        if (Input::GetMouseButtonUp(kRightButton)) onRotateEnd();
    }
}

void MainCameraRotator::RotateCamera(Vector2 position) {
    const Ref<MainCameraController> controller = SteerableController();
    if (!controller || !controller->focusTrans()) return;
    const Vector2 move = position - std::exchange(_lastPos, position);
    if (std::abs(move.x) < kSmallestMove && std::abs(move.y) < kSmallestMove) return;

    Transform& rig = *controller->transform();
    const Vector3 focus = controller->focusTrans()->position();
    rig.RotateAround(focus, kUp, _speed * move.x / Screen::width() * kYawAcrossScreen);

    const float lowering = _speed * move.y / Screen::height() * kPitchAcrossScreen;
    const float pitch = Math::DeltaAngle(0, rig.localEulerAngles().x) - lowering;
    if (pitch > kLowestPitch && pitch < kHighestPitch) rig.RotateAround(focus, rig.right(), -lowering);

    controller->AdoptRigDirection();
    rotateCallback(controller->_focusDistance);
}

void MainCameraDistanceScaler::Describe(Fields<MainCameraDistanceScaler>& fields) {
    fields.Inherit<MainCameraInput>();
    fields.Add("_miniDistanceScale", &MainCameraDistanceScaler::_miniDistanceScale);
    fields.Add("_maxDistanceScale", &MainCameraDistanceScaler::_maxDistanceScale);
}

void MainCameraDistanceScaler::UpdateTouches() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && !EventSystem::IsPointerOverGameObject(touch.fingerId)) {
            if (!IsTracked(touch.fingerId)) _validTouchFingerIds.push_back(touch.fingerId);
            onScaleStart();
        } else if (touch.isEnding()) {
            std::erase(_validTouchFingerIds, touch.fingerId);
            onScaleEnd();
        }
    }
    const std::optional<float> distance = PinchDistance();
    const std::optional<float> last = std::exchange(_lastTouchDistance, distance);
    if (distance && last) ScaleCamera(_speed * (*last - *distance) / Screen::height());
}

std::optional<float> MainCameraDistanceScaler::PinchDistance() {
    if (_validTouchFingerIds.size() != SCALE_NEED_TOUCH_COUNT) return {};
    Vector2 span;
    size_t count = 0;
    for (const Touch& touch : Input::touches()) {
        if (!IsTracked(touch.fingerId)) continue;
        span = touch.position - span;
        ++count;
    }
    if (count == SCALE_NEED_TOUCH_COUNT) return glm::length(span);

    // Fingers that were lifted while the component was disabled are reported once, and then forgotten.
    Log::Error("UpdateTouchScaleEx:Touch Count Is Valid !!!count = {0}", count);
    std::erase_if(_validTouchFingerIds,
                  [](int id) { return std::ranges::count(Input::touches(), id, &Touch::fingerId) == 0; });
    return {};
}

void MainCameraDistanceScaler::UpdateMouse() {
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel == 0 || std::ranges::any_of(kModifiers, Input::GetKey)) return;
    onScaleStart();
    ScaleCamera(-wheel / kNotchesPerScale);
    onScaleEnd();
}

void MainCameraDistanceScaler::ScaleCamera(float delta) {
    const Ref<MainCameraController> controller = SteerableController();
    if (!controller) return;
    float& scale = controller->_distanceScale;
    scale = Math::MoveTowards(scale, delta > 0 ? _maxDistanceScale : _miniDistanceScale, std::abs(delta));

    const bool firstPerson = scale <= MainCameraController::kFirstPersonScale;
    controller->SetFirstPerson(firstPerson);
    if (firstPerson || !controller->focusTrans()) return;
    controller->AdoptRigDirection();
    onScaling(scale);
}

}  // namespace Tavlo
