/*
 * Turns a press and a drag into a direction for a listener. The press moves the base under the
 * finger, and each drag step is measured from there. Release, end of drag and disabling all pass
 * through LetGo, which reports the end and returns the parts to rest.
 */
#include "character/input/UIJoystick.h"

#include "engine/canvas/RectTransformUtility.h"
#include "engine/scene/Fields.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kDeadZone = 0.1f;

}  // namespace

void UIJoystick::Describe(Fields<UIJoystick>& fields) {
    fields.Add("_back", &UIJoystick::_back);
    fields.Add("_point", &UIJoystick::_point);
    fields.Add("_wheel", &UIJoystick::_wheel);
}

void UIJoystick::OnCreate() {
    _canvasGroup = gameObject()->GetOrAddComponent<CanvasGroup>();
    // Read before Reset, which moves the base to this point.
    if (_back) originPoint = _back->anchoredPosition();
    Reset();
}

void UIJoystick::OnDisable() { LetGo(); }

std::optional<Vector2> UIJoystick::LocalPoint(const PointerEventData& eventData) const {
    const Ref<PanelBehaviour> panel = GetComponentInParent<PanelBehaviour>();
    const Ref<Camera> uiCamera = panel ? panel->worldCamera() : eventData.pressEventCamera();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), eventData.position, uiCamera);
}

void UIJoystick::OnPointerDown(PointerEventData& eventData) {
    if (const auto point = LocalPoint(eventData)) _back->SetAnchoredPosition(*point);
}

void UIJoystick::OnBeginDrag(PointerEventData&) {
    _canvasGroup->SetAlpha(1);
    onBeginJoystick();
}

void UIJoystick::OnDrag(PointerEventData& eventData) {
    const auto point = LocalPoint(eventData);
    if (!point) return;
    const Vector2 offset = *point - _back->anchoredPosition();
    const float length = glm::length(offset);
    _wheel->SetAlpha(length < kDeadZone ? 0 : 1);
    // So near the centre the offset gives no usable angle, so neither the handle nor the listener
    // is updated.
    if (length < kDeadZone) return;

    const float radius = _back->rect().width / 2;
    // Dividing by the larger of the two keeps the length within 1: with a radius of 50, an offset
    // of 25 gives 0.5 and one of 200 gives 1.
    const Vector2 direction = offset / std::max(length, radius);
    _wheel->transform()->SetLocalEulerAngles({0, 0, Math::SignedAngle({0, 1}, offset)});
    _point->SetAnchoredPosition(direction * radius);
    onJoystick(direction);
}

void UIJoystick::LetGo() {
    Guarded(onEndJoystick);
    Reset();
}

void UIJoystick::Reset() {
    if (_point) _point->SetAnchoredPosition({});
    if (_back) _back->SetAnchoredPosition(originPoint);
    if (_wheel) _wheel->SetAlpha(0);
}

}  // namespace Tavlo
