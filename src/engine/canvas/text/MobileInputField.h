#pragma once

#include "engine/canvas/text/InputField.h"

namespace Morvex {

/// An input field as a phone's forms and chats want it: it tells when it gains and loses the keyboard, and its return
/// key can do more than close that.
class MobileInputField final : public InputField {
public:
    /// What follows a submit: the keyboard closes, moves on to `next`, or stays for another message.
    enum class ReturnKey { Done, Next, Send };

    static void Describe(Fields<MobileInputField>& fields);

    void SetFocus(bool focus) { focus ? ActivateInputField() : DeactivateInputField(); }

    void OnUpdateSelected() override;

    ReturnKey returnKey = ReturnKey::Done;
    Ref<InputField> next;
    Event<bool> onFocusChanged;

private:
    void OnUpdate() override { ReportFocus(); }
    void OnDisable() override;
    void ReportFocus();

    bool _reportedFocus = false;
};

/// The keyboard as a layout sees it.
namespace MobileKeyboard {

/// The pixels that it covers, from the bottom of the screen.
float height();
/// Raised with whether it is open and its height, at most once a frame: passing it from field to field is no change.
Event<bool, float>& onChanged();

}  // namespace MobileKeyboard
}  // namespace Morvex
