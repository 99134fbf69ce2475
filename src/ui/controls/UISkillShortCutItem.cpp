/*
 * Runs a skill button's press timer and its aiming stick side by side. Pointer down resets the
 * state, OnUpdate times the long press, and OnDrag moves the knob and reports the aim. The first
 * real movement of a press also ends the wait for a long press, through the flags that both paths
 * share.
 */
#include "ui/controls/UISkillShortCutItem.h"

#include "engine/base/Time.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/scene/Fields.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kDeadZone = 0.1f;  // units

}  // namespace

void UISkillShortCutItem::Describe(Fields<UISkillShortCutItem>& fields) {
    fields.Add("_back", &UISkillShortCutItem::_back);
    fields.Add("_point", &UISkillShortCutItem::_point);
    fields.Add("_radius", &UISkillShortCutItem::_radius);
    fields.Add("_longPressDelay", &UISkillShortCutItem::_longPressDelay);
}

const Ref<Camera>& UISkillShortCutItem::uiCamera() {
    // Searches upward only until a camera is found, then keeps it. Without a panel the result
    // stays empty and the next call searches again.
    const auto panel = _uiCamera ? nullptr : GetComponentInParent<PanelBehaviour>();
    if (panel) _uiCamera = panel->worldCamera();
    return _uiCamera;
}

void UISkillShortCutItem::OnPointerDown(PointerEventData&) {
    _pressTime = 0;
    _pressed = _longPressStateBegining = true;
    _isDraged = false;
    onPointerDown();
}

void UISkillShortCutItem::OnPointerUp(PointerEventData&) {
    if (std::exchange(_pressed, false)) onPointerUp();
}

void UISkillShortCutItem::OnDrag(PointerEventData& event) {
    const Ref<RectTransform> rect = RectTransform::Of(*this);
    // The radius test also keeps the division below from dividing by zero.
    if (!rect || !_back || !_point || !(_radius > 0)) return;
    const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, event.position, uiCamera());
    if (!point) return;

    Vector2 offset = *point - _back->anchoredPosition();
    const float distance = glm::length(offset);
    // Such a tiny offset moves nothing and leaves a pending long press alone.
    if (distance < kDeadZone) return;
    // Keeps the knob on the rim: with a radius of 100, a distance of 200 halves the offset, and
    // onDrag gets a vector of length 1.
    if (distance > _radius) offset *= _radius / distance;
    _point->SetAnchoredPosition(_back->anchoredPosition() + offset);
    onDrag(offset / _radius);
    UpdateLongPressUp();
}

void UISkillShortCutItem::UpdateLongPress() {
    if (!_pressed) return;
    _pressTime += Time::deltaTime();
    // The flag is cleared only once the delay has passed, so the long press fires once.
    if (_pressTime > _longPressDelay && std::exchange(_longPressStateBegining, false)) OnLongPress();
}

void UISkillShortCutItem::UpdateLongPressUp() {
    // Passes on the first movement of a press, whether or not the long press has fired, and then
    // not until the next pointer down.
    if (!_longPressStateBegining && _isDraged) return;
    _longPressStateBegining = false;
    _isDraged = true;
    _pressTime = 0;
    OnLongPressUp();
}

}  // namespace Tavlo
