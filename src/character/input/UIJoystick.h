#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/input/EventHandlers.h"

namespace Tavlo {

/// A thumbstick: its base jumps under the finger, its handle follows as far as the base's rim, and a wheel points the
/// way.
class UIJoystick final : public Morvex::UIBehaviour,
                         public Morvex::IPointerDownHandler,
                         public Morvex::IPointerUpHandler,
                         public Morvex::IBeginDragHandler,
                         public Morvex::IDragHandler,
                         public Morvex::IEndDragHandler {
public:
    static void Describe(Morvex::Fields<UIJoystick>& fields);

    void OnPointerDown(Morvex::PointerEventData& eventData) override;
    void OnPointerUp(Morvex::PointerEventData&) override { LetGo(); }
    void OnBeginDrag(Morvex::PointerEventData&) override;
    void OnDrag(Morvex::PointerEventData& eventData) override;
    void OnEndDrag(Morvex::PointerEventData&) override { LetGo(); }

    Morvex::Callback<void()> onBeginJoystick;
    /// Gets a direction of length up to 1.
    Morvex::Callback<void(Morvex::Vector2)> onJoystick;
    /// Comes for the release and again for the end of a drag.
    Morvex::Callback<void()> onEndJoystick;

private:
    void OnCreate() override;
    void OnDisable() override;

    std::optional<Morvex::Vector2> LocalPoint(const Morvex::PointerEventData& eventData) const;
    void LetGo();
    void Reset();

    Morvex::Vector2 originPoint;
    Morvex::Ref<Morvex::RectTransform> _back;
    Morvex::Ref<Morvex::RectTransform> _point;
    Morvex::Ref<Morvex::CanvasGroup> _wheel;
    Morvex::Ref<Morvex::CanvasGroup> _canvasGroup;
};

}  // namespace Tavlo
