/*
 * Chooses the component that stands for a node's colour or text by trying a fixed order and taking
 * the first present. GetText and SetText use the same order, so what one writes is what the other
 * reads.
 */
#include "ui/states/NodeLook.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/text/InputField.h"
#include "engine/scene/GameObject.h"
#include "text/RichText.h"

namespace Tavlo::NodeLook {

using namespace Morvex;

Ref<Graphic> ColoredGraphic(const GameObject& go) {
    if (const auto image = go.GetComponent<Image>()) return image;
    if (const auto text = go.GetComponent<Text>()) return text;
    const auto field = go.GetComponent<InputField>();
    return field ? field->textComponent() : nullptr;
}

// True does not promise a graphic, so callers that need one must still test the result of
// ColoredGraphic.
bool HasColor(const GameObject& go) { return ColoredGraphic(go) || go.GetComponent<InputField>(); }

std::optional<std::string> GetText(const GameObject& go) {
    if (const auto text = go.GetComponent<Text>()) return text->text();
    if (const auto richText = go.GetComponent<RichText>()) return richText->text();
    if (const auto field = go.GetComponent<InputField>()) return field->text();
    // None means that no component can hold text; an empty text is still a value.
    return std::nullopt;
}

void SetText(const GameObject& go, const std::string& text) {
    if (const auto plain = go.GetComponent<Text>()) return plain->SetText(text);
    if (const auto richText = go.GetComponent<RichText>()) return richText->SetText(text);
    if (const auto field = go.GetComponent<InputField>()) field->SetText(text);
}

}  // namespace Tavlo::NodeLook
