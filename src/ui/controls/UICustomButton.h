#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Tavlo {

/// A button that also reports long presses, and pulses while it is held. A drag cancels the press and goes on to the
/// scroll view behind. Its events do not depend on the interactable flag.
class UICustomButton final : public Morvex::Selectable,
                             public Morvex::IBeginDragHandler,
                             public Morvex::IDragHandler,
                             public Morvex::IEndDragHandler {
public:
    static void Describe(Morvex::Fields<UICustomButton>& fields);

    Morvex::Event<> onClick, onLongPress, onPulse, onPressUp, onPressDown, onPointerEnter, onPointerExit;

    void OnPointerDown(Morvex::PointerEventData& event) override;
    void OnPointerUp(Morvex::PointerEventData& event) override;
    void OnPointerEnter(Morvex::PointerEventData& event) override;
    void OnPointerExit(Morvex::PointerEventData& event) override;
    void OnBeginDrag(Morvex::PointerEventData& event) override;
    void OnDrag(Morvex::PointerEventData& event) override;
    void OnEndDrag(Morvex::PointerEventData& event) override;

private:
    void OnUpdate() override;
    void OnDisable() override;

    void OnPressDown() const { onPressDown.Invoke(); }
    void OnClick() const { Fire(onClick, "CustomButton.OnClick"); }
    void OnPressUp() const { Fire(onPressUp, "CustomButton.OnPressUp"); }
    void OnLongPress() const { Fire(onLongPress, "CustomButton.OnLongPress"); }
    void OnPulse() const { Fire(onPulse, "CustomButton.onPulse"); }
    void Fire(const Morvex::Event<>& event, std::string_view marker) const;

    void UpdateLongPress();
    void UpdatePulse();
    Morvex::Ref<Morvex::GameObject> parentObject() const;

    float _longPressDelay = 0.5f;  // seconds; also until the first pulse
    float _pulseTimeSpace = 0.2f;
    float _pressTime = 0;
    float _nextPulseTime = 0;
    bool _validPressDown = false;
    bool _longPressTriggered = false;
};

}  // namespace Tavlo
