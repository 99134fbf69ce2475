#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// A skill button with a small stick for aiming.
class UISkillShortCutItem final : public Morvex::Behaviour,
                                  public Morvex::IPointerDownHandler,
                                  public Morvex::IPointerUpHandler,
                                  public Morvex::IBeginDragHandler,
                                  public Morvex::IEndDragHandler,
                                  public Morvex::IDragHandler {
public:
    static void Describe(Morvex::Fields<UISkillShortCutItem>& fields);

    /// That of the panel above it.
    const Morvex::Ref<Morvex::Camera>& uiCamera();

    void OnPointerDown(Morvex::PointerEventData& event) override;
    void OnPointerUp(Morvex::PointerEventData& event) override;
    void OnBeginDrag(Morvex::PointerEventData&) override { onDragBegin({}); }
    void OnEndDrag(Morvex::PointerEventData&) override { onDragEnd({}); }
    void OnDrag(Morvex::PointerEventData& event) override;
    void OnLongPress() const { onLongPress(); }
    void OnLongPressUp() const { onLongPressUp(); }

    /// The last comes once a press, when the knob first moves; no long press comes after it.
    Morvex::Callback<void()> onPointerDown, onPointerUp, onLongPress, onLongPressUp;
    /// With the knob's offset as a share of the radius; zero at the beginning and the end.
    Morvex::Callback<void(Morvex::Vector2)> onDragBegin, onDrag, onDragEnd;

private:
    void OnUpdate() override { UpdateLongPress(); }
    void OnDisable() override { _pressed = false; }

    void UpdateLongPress();
    void UpdateLongPressUp();

    Morvex::Ref<Morvex::RectTransform> _back;   // the stick's base
    Morvex::Ref<Morvex::RectTransform> _point;  // its knob
    float _radius = 100;
    float _longPressDelay = 0.5f;  // seconds

    float _pressTime = 0;
    bool _pressed = false;
    bool _longPressStateBegining = false;
    bool _isDraged = false;
    Morvex::Ref<Morvex::Camera> _uiCamera;
};

}  // namespace Tavlo
