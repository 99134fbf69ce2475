#pragma once

#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace Morvex {
class GameObject;
class Graphic;
}  // namespace Morvex

/// Which of a node's components holds its colour and its text.
namespace Tavlo::NodeLook {

/// The image, else the text, else the input field's text.
Morvex::Ref<Morvex::Graphic> ColoredGraphic(const Morvex::GameObject& go);
/// Whether it has one of those three components, be the input field still without its text.
bool HasColor(const Morvex::GameObject& go);

/// The text component's, else the rich text's, else the input field's.
std::optional<std::string> GetText(const Morvex::GameObject& go);
void SetText(const Morvex::GameObject& go, const std::string& text);

}  // namespace Tavlo::NodeLook
