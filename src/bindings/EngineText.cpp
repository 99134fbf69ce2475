/*
 * Makes fonts, text graphics and input fields available to Lua scripts. BindEngineText does it all
 * in one pass: the font and wrapping enums and the Font class go straight into the engine module,
 * while Text and InputField go into its UI submodule. InputField's own enums and its validation
 * delegate are placed one level deeper, under the name of that class. Almost everything is a
 * direct pairing of names with members; only two Font methods need adapters.
 */
#include "bindings/Binding.h"
#include "engine/base/Strings.h"
#include "engine/canvas/text/InputField.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

namespace Tavlo {

void BindEngineText(const Modules& modules) {
    // These three enums are the value types behind fontStyle, horizontalOverflow and
    // verticalOverflow on Text, and FontStyle is also an argument of Font's
    // RequestCharactersInTexture.
    modules.engine.Enum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                                 {"Bold", FontStyle::Bold},
                                                 {"Italic", FontStyle::Italic},
                                                 {"BoldAndItalic", FontStyle::BoldAndItalic}});
    modules.engine.Enum<HorizontalWrapMode>(
        "HorizontalWrapMode", {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    modules.engine.Enum<VerticalWrapMode>(
        "VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});

    // Neither texture nor material has a setter, so scripts can read what the font uses but cannot
    // replace it. HasCharacter takes one numeric code point, whereas RequestCharactersInTexture
    // takes a whole string, with size defaulting to 0 and style to Normal.
    modules.engine.Class<Font, Object>("Font")
        .StaticProperty("default", &Font::Default)
        .StaticProperty("textureRebuilt", &Font::textureRebuilt)
        .Method("HasCharacter", [](Font& font, int codePoint) { return font.HasCharacter(codePoint); })
        .Method(
            "RequestCharactersInTexture",
            [](Font& font, std::string_view text, int size, FontStyle style) {
                // Lua strings are byte strings, while the font works on UTF-16, hence the
                // conversion. The lengths can differ: a character beyond U+FFFF becomes two UTF-16
                // units.
                font.RequestCharactersInTexture(Strings::ToUtf16(text), size, style);
            },
            Defaults(0, FontStyle::Normal))
        .Property("texture", &Font::texture)
        .Property("material", &Font::material);

    const Lua::Module ui = modules.engine.Sub("UI");
    // Settable properties go through the Set methods, so a script's assignment runs the same code
    // as a C++ caller's. The preferred sizes and pixelsPerUnit are read-only.
    ui.Class<Text, MaskableGraphic>("Text")
        .Property("text", &Text::text, &Text::SetText)
        .Property("font", &Text::font, &Text::SetFont)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Property("pixelsPerUnit", &Text::pixelsPerUnit)
        .Property("preferredWidth", &Text::preferredWidth)
        .Property("preferredHeight", &Text::preferredHeight);

    // The three events, onValueChanged, onSubmit and onEndEdit, have getters only: a script works
    // with the event object it reads and cannot assign another in its place. By contrast,
    // onValidateInput is a plain field, so a script assigns its function directly. The selection
    // anchor is read-only too; SetSelection and SelectAll are the methods bound for changing the
    // selection.
    ui.Class<InputField, Selectable>("InputField")
        .Property("text", &InputField::text, &InputField::SetText)
        .Property("textComponent", &InputField::textComponent, &InputField::SetTextComponent)
        .Property("placeholder", &InputField::placeholder, &InputField::SetPlaceholder)
        .Property("contentType", &InputField::contentType, &InputField::SetContentType)
        .Property("lineType", &InputField::lineType, &InputField::SetLineType)
        .Property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit)
        .Property("caretPosition", &InputField::caretPosition, &InputField::SetCaretPosition)
        .Property("multiLine", &InputField::multiLine)
        .Property("isFocused", &InputField::isFocused)
        .Property("wasCanceled", &InputField::wasCanceled)
        .Property("selectionAnchorPosition", &InputField::selectionAnchorPosition)
        .Property("onValueChanged", &InputField::onValueChanged)
        .Property("onSubmit", &InputField::onSubmit)
        .Property("onEndEdit", &InputField::onEndEdit)
        .Field("readOnly", &InputField::readOnly)
        .Field("selectionColor", &InputField::selectionColor)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("onValidateInput", &InputField::onValidateInput)
        .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("SetSelection", &InputField::SetSelection)
        .Method("SelectAll", &InputField::SelectAll);
    // Uses the same name as the class registered just above, so that scripts reach the nested
    // enums through it, as in InputField.ContentType.
    const Lua::Module inputField = ui.Sub("InputField");
    using ContentType = InputField::ContentType;
    using LineType = InputField::LineType;
    inputField.Enum<ContentType>("ContentType", {{"Standard", ContentType::Standard},
                                                 {"IntegerNumber", ContentType::IntegerNumber},
                                                 {"DecimalNumber", ContentType::DecimalNumber},
                                                 {"Alphanumeric", ContentType::Alphanumeric},
                                                 {"EmailAddress", ContentType::EmailAddress},
                                                 {"Password", ContentType::Password},
                                                 {"Pin", ContentType::Pin}});
    inputField.Enum<LineType>("LineType", {{"SingleLine", LineType::SingleLine},
                                           {"MultiLineSubmit", LineType::MultiLineSubmit},
                                           {"MultiLineNewline", LineType::MultiLineNewline}});
    // Names the delegate type with a capital O; the field on the class that holds such a function
    // is onValidateInput, with a small one.
    inputField.Delegate("OnValidateInput");
}

}  // namespace Tavlo
