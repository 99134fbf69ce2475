/*
 * Raises the same event for a pointer click that passes Accepts and for a submit while the button
 * is active and interactable.
 */
#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Morvex {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& event) override {
        if (Accepts(event)) onClick.Invoke();
    }
    void OnSubmit() override {
        if (IsActive() && IsInteractable()) onClick.Invoke();
    }
};

}  // namespace Morvex
