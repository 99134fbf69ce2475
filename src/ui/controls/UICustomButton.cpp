/*
 * Turns pointer events and a per-frame timer into click, long press, pulse and raw press events. A
 * pointer down restarts the timer and arms the press; while it stays armed, OnUpdate adds time and
 * checks the long press first, then the pulse. A drag or a disable disarms it, which stops the
 * timer and rules out the click, though a pointer up still reports the release.
 */
#include "ui/controls/UICustomButton.h"

#include "engine/base/Time.h"
#include "engine/device/Profiler.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void UICustomButton::Describe(Fields<UICustomButton>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("_longPressDelay", &UICustomButton::_longPressDelay);
    fields.Add("_pulseTimeSpace", &UICustomButton::_pulseTimeSpace);
}

void UICustomButton::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    _pressTime = 0;
    _validPressDown = true;
    _longPressTriggered = false;
    _nextPulseTime = _longPressDelay;
    OnPressDown();
}

void UICustomButton::OnPointerUp(PointerEventData& event) {
    Selectable::OnPointerUp(event);
    // Disarms before the click handlers run. With a delay of 0.5, a release at 0.3 clicks and one
    // at 0.5 does not.
    if (std::exchange(_validPressDown, false) && _pressTime < _longPressDelay) OnClick();
    OnPressUp();
}

void UICustomButton::OnPointerEnter(PointerEventData& event) {
    Selectable::OnPointerEnter(event);
    onPointerEnter.Invoke();
}

void UICustomButton::OnPointerExit(PointerEventData& event) {
    Selectable::OnPointerExit(event);
    onPointerExit.Invoke();
}

void UICustomButton::OnBeginDrag(PointerEventData& event) {
    _validPressDown = false;
    // Starts at the parent, as a search from this object would find this handler again.
    ExecuteEvents::ExecuteHierarchy(parentObject(), &IBeginDragHandler::OnBeginDrag, event);
}

void UICustomButton::OnDrag(PointerEventData& event) {
    ExecuteEvents::ExecuteHierarchy(parentObject(), &IDragHandler::OnDrag, event);
}

void UICustomButton::OnEndDrag(PointerEventData& event) {
    ExecuteEvents::ExecuteHierarchy(parentObject(), &IEndDragHandler::OnEndDrag, event);
}

void UICustomButton::OnUpdate() {
    if (!_validPressDown) return;
    _pressTime += Time::deltaTime();
    UpdateLongPress();
    UpdatePulse();
}

void UICustomButton::OnDisable() {
    _validPressDown = false;
    Selectable::OnDisable();
}

void UICustomButton::Fire(const Event<>& event, std::string_view marker) const {
    Profiler::AddMarker(marker, name());
    event.Invoke();
}

void UICustomButton::UpdateLongPress() {
    if (_pressTime > _longPressDelay && !std::exchange(_longPressTriggered, true)) OnLongPress();
}

void UICustomButton::UpdatePulse() {
    // Asked again because a long press handler may just have disabled the button.
    if (!_validPressDown || _pressTime < _nextPulseTime) return;
    // Counts from the planned time, not the current one, so pulses fall due at 0.5, 0.7 and 0.9
    // even when frames are late. One frame gives at most one pulse.
    _nextPulseTime += _pulseTimeSpace;
    OnPulse();
}

Ref<GameObject> UICustomButton::parentObject() const {
    const Ref<Transform>& parent = transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace Tavlo
