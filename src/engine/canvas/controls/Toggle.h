#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Morvex {

class ToggleGroup;

/// A switch, whose check mark is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    /// The last one on of a group that allows no switching off stays on.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    /// The check mark.
    const Ref<Graphic>& graphic() const { return _graphic; }
    void SetGraphic(const Ref<Graphic>& graphic);
    const Ref<ToggleGroup>& group() const { return _group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Announce(bool notify);
    void JoinGroup();
    void LeaveGroup();
    void ShowMark(float duration);

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

/// Keeps at most one of its active toggles on.
class ToggleGroup final : public UIBehaviour {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    /// None when all are off.
    Ref<Toggle> GetFirstActiveToggle() const;
    bool AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }
    /// Whatever allowSwitchOff says.
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Morvex
