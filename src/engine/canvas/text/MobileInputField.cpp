/*
 * Extends InputField with a return key that acts after a submit and with a notice of focus, and
 * watches the on-screen keyboard for layouts. Both notices compare the present state with the last
 * one reported, so a change undone between two checks raises nothing.
 */
#include "engine/canvas/text/MobileInputField.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Frame.h"

namespace Morvex {
namespace {

bool IsReturn(const KeyStroke& stroke) { return stroke.key == KeyCode::Return || stroke.key == KeyCode::KeypadEnter; }

struct KeyboardWatch {
    static std::pair<bool, float> Now() { return {TouchScreenKeyboard::visible(), MobileKeyboard::height()}; }

    Event<bool, float> changed;
    // Starts from the state at creation, so a keyboard that is already open then is not announced.
    std::pair<bool, float> reported = Now();
    // After the scripts' updates and before the layout, which listeners are likely to change.
    Subscription onFrame = Frame::On(FramePhase::Simulation).Subscribe([this] {
        if (Change(reported, Now())) changed.Invoke(reported.first, reported.second);
    });
};

}  // namespace

void MobileInputField::Describe(Fields<MobileInputField>& fields) {
    fields.Inherit<InputField>();
    fields.Add("returnKey", &MobileInputField::returnKey);
    fields.Add("next", &MobileInputField::next);
}

void MobileInputField::OnUpdateSelected() {
    // Worked out before the base class handles the same strokes, as that may end the focus.
    const bool submits =
        isFocused() && lineType() != LineType::MultiLineNewline && std::ranges::any_of(Input::keyStrokes(), IsReturn);
    InputField::OnUpdateSelected();
    // A listener that has handed the keyboard to some field has the last word.
    if (!submits || !IsAlive() || wasCanceled() || TouchScreenKeyboard::visible()) return;
    // Done, or Next without a target, does nothing further here.
    if (returnKey == ReturnKey::Send) ActivateInputField();
    if (returnKey == ReturnKey::Next && next) next->ActivateInputField();
}

void MobileInputField::OnDisable() {
    InputField::OnDisable();
    // Reports a loss of focus at once, after the base class has run, instead of leaving it to
    // OnUpdate().
    ReportFocus();
}

void MobileInputField::ReportFocus() {
    if (Change(_reportedFocus, isFocused())) onFocusChanged.Invoke(_reportedFocus);
}

float MobileKeyboard::height() { return TouchScreenKeyboard::area().height; }
Event<bool, float>& MobileKeyboard::onChanged() { return Service<KeyboardWatch>().changed; }

}  // namespace Morvex
