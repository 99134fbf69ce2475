/*
 * Registers the mobile input field, its return key choices and the on-screen keyboard with Lua,
 * all in a MobileInput submodule of the engine module.
 */
#include "bindings/Binding.h"
#include "engine/canvas/text/MobileInputField.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace Tavlo {

void BindEngineMobileInput(const Modules& modules) {
    const Lua::Module mobile = modules.engine.Sub("MobileInput");

    mobile.Class<MobileInputField, InputField>("MobileInputField")
        .Field("returnKey", &MobileInputField::returnKey)
        .Field("next", &MobileInputField::next)
        .Property("onFocusChanged", &MobileInputField::onFocusChanged)
        .Method("SetFocus", &MobileInputField::SetFocus);

    using enum MobileInputField::ReturnKey;
    mobile.Enum<MobileInputField::ReturnKey>("ReturnKey", {{"Done", Done}, {"Next", Next}, {"Send", Send}});

    // One script table drawn from two C++ classes: visible and Hide come from TouchScreenKeyboard,
    // where Hide is called Close, while height and onChanged come from MobileKeyboard.
    mobile.Table("MobileKeyboard")
        .StaticProperty("visible", &TouchScreenKeyboard::visible)
        .StaticProperty("height", &MobileKeyboard::height)
        .StaticProperty("onChanged", &MobileKeyboard::onChanged)
        .Static("Hide", &TouchScreenKeyboard::Close);
    mobile.Sub("MobileKeyboard").Delegate("ChangedCallback");
}

}  // namespace Tavlo
