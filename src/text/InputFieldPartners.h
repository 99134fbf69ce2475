#pragma once

#include "engine/scene/Behaviour.h"

namespace Morvex {
class InputField;
}

namespace Tavlo {

class RichText;

/// Shows the contents of the input field on its object through a rich text: always on a phone, and elsewhere whenever
/// the field is not being edited.
class InputFieldRichTextPartner final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<InputFieldRichTextPartner>& fields);

    Morvex::Ref<Morvex::InputField> inputField() const;
    const Morvex::Ref<RichText>& richText() const { return _richText; }
    void SetRichText(const Morvex::Ref<RichText>& richText) { _richText = richText; }

private:
    void OnStart() override { Refresh(true); }
    void OnUpdate() override { Refresh(false); }
    void Refresh(bool first);

    Morvex::Ref<RichText> _richText;
    bool _focused = false;
};

/// Authored content names it, and it does nothing here.
class WebGLInputFieldPartner final : public Morvex::Behaviour {};

}  // namespace Tavlo
