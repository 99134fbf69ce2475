/*
 * Compares the input field with the rich text on every update instead of listening for events. A
 * change of focus swaps which of the two texts is active, and the contents are copied only when
 * they differ.
 */
#include "text/InputFieldPartners.h"

#include "engine/base/Application.h"
#include "engine/canvas/text/InputField.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "text/RichText.h"

namespace Tavlo {

using namespace Morvex;

void InputFieldRichTextPartner::Describe(Fields<InputFieldRichTextPartner>& fields) {
    fields.Add("_richText", &InputFieldRichTextPartner::_richText);
}

Ref<InputField> InputFieldRichTextPartner::inputField() const { return GetComponent<InputField>(); }

void InputFieldRichTextPartner::Refresh(bool first) {
    const Ref<InputField> field = inputField();
    if (!field || !_richText) return;
    const bool mobile = Application::isMobilePlatform();
    // Change comes first so that _focused is also recorded on the first pass. On a phone it stays
    // false, which keeps the rich text active.
    if (Change(_focused, field->isFocused() && !mobile) || first) {
        if (field->textComponent()) field->textComponent()->gameObject()->SetActive(_focused);
        _richText->gameObject()->SetActive(!_focused);
    }
    if ((mobile || _richText->gameObject()->activeSelf()) && _richText->text() != field->text())
        _richText->SetText(field->text());
}

}  // namespace Tavlo
