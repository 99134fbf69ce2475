/*
 * Switches a check mark on and off and, through a group, keeps other toggles in step. A toggle is
 * listed in its group while it is active; joining, leaving and Set keep that list and the flags
 * consistent. The flag changes before any listener runs, so listeners may switch toggles again.
 */
#include "engine/canvas/controls/Toggle.h"

#include "engine/scene/Fields.h"

namespace Morvex {
namespace {

constexpr float kMarkFadeSeconds = 0.1f;

}  // namespace

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("isOn", &Toggle::_isOn);
    fields.Add("graphic", &Toggle::_graphic);
    fields.Add("group", &Toggle::_group);
}

void Toggle::SetGraphic(const Ref<Graphic>& graphic) {
    _graphic = graphic;
    ShowMark(0);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    LeaveGroup();
    _group = group;
    if (IsActive()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) SetIsOn(!_isOn);
}

void Toggle::OnSubmit() {
    if (IsActive() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark(0);
    JoinGroup();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (!Change(_isOn, on)) return;
    if (_group && _group->IsActive() && IsActive()) {
        if (on) {
            _group->SwitchOffAllBut(this, notify);
            if (!_isOn) return;  // a listener chose another, and this one has reported that
        } else if (!_group->allowSwitchOff() && !_group->AnyTogglesOn()) {
            // This toggle's flag is already off, so AnyTogglesOn has looked at the others. The
            // refusal is silent: no fade and no event.
            _isOn = true;
            return;
        }
    }
    Announce(notify);
}

void Toggle::Announce(bool notify) {
    ShowMark(kMarkFadeSeconds);
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::JoinGroup() {
    if (!_group) return;
    _group->_toggles.push_back(this);
    // The newcomer wins: if two toggles are on, the one that joins later stays on.
    if (_isOn && _group->enabled()) _group->SwitchOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
    if (_group) std::erase(_group->_toggles, this);
}

void Toggle::ShowMark(float duration) {
    if (_graphic) _graphic->CrossFadeAlpha(_isOn ? 1 : 0, duration);
}

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) { fields.Add("allowSwitchOff", &ToggleGroup::_allowSwitchOff); }

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle->isOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) { SwitchOffAllBut(nullptr, notify); }

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Iterates over a copy, since listeners may make toggles join or leave.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (kept && !kept->isOn()) return;
        // Writes the flag directly, because Set would refuse to switch off the last toggle when
        // SetAllTogglesOff asks for it. Toggles already off announce nothing.
        if (toggle && toggle != kept && std::exchange(toggle->_isOn, false)) toggle->Announce(notify);
    }
}

}  // namespace Morvex
