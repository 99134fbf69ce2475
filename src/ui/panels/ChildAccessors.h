#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
class Sprite;
}

/// Reaches the components of a child by its path of names; the empty path is the root itself. Without the root, the
/// child or the component, a setter does nothing and a getter gives zero, false, none or the empty text, silently.
namespace Tavlo::UIUtil {

using Root = const Morvex::Ref<Morvex::Transform>&;

Morvex::Ref<Morvex::Transform> FindChild(Root trans, std::string_view subPath);

template <class T>
Morvex::Ref<T> GetChildComponent(Root trans, std::string_view subPath) {
    const Morvex::Ref<Morvex::Transform> child = FindChild(trans, subPath);
    return child ? child->GetComponent<T>() : nullptr;
}
Morvex::Ref<Morvex::Component> GetChildComponent(Root trans, std::string_view subPath, Morvex::ObjectType type);
/// `name` is that of the component's class or of one of its bases.
Morvex::Ref<Morvex::Component> GetChildComponent(Root trans, std::string_view subPath, std::string_view name);

void SetChildActive(Root trans, std::string_view subPath, bool active);
bool IsChildActive(Root trans, std::string_view subPath);

void SetText(Root trans, std::string_view subPath, const std::string& txt);
std::string GetText(Root trans, std::string_view subPath);
void SetRichText(Root trans, std::string_view subPath, const std::string& txt);
std::string GetRichText(Root trans, std::string_view subPath);
void SetInputFieldText(Root trans, std::string_view subPath, const std::string& txt);
std::string GetInputFieldText(Root trans, std::string_view subPath);

void SetImage(Root trans, std::string_view subPath, const Morvex::Ref<Morvex::Sprite>& img);
Morvex::Ref<Morvex::Sprite> GetImage(Root trans, std::string_view subPath);
void SetColor(Root trans, std::string_view subPath, Morvex::Color color);
Morvex::Color GetColor(Root trans, std::string_view subPath);

void SetInteractable(Root trans, std::string_view subPath, bool interactable);
bool IsInteractable(Root trans, std::string_view subPath);
void SetToggled(Root trans, std::string_view subPath, bool toggled);
bool IsToggled(Root trans, std::string_view subPath);
void SetSliderValue(Root trans, std::string_view subPath, float value);
float GetSliderValue(Root trans, std::string_view subPath);
void SetScrollBarValue(Root trans, std::string_view subPath, float value);
float GetScrollBarValue(Root trans, std::string_view subPath);

/// The normalised position of a scroll view.
void SetScrollRectValue(Root trans, std::string_view subPath, Morvex::Vector2 value);
void SetScrollRectValueH(Root trans, std::string_view subPath, float value);
void SetScrollRectValueV(Root trans, std::string_view subPath, float value);
Morvex::Vector2 GetScrollRectValue(Root trans, std::string_view subPath);
float GetScrollRectValueH(Root trans, std::string_view subPath);
float GetScrollRectValueV(Root trans, std::string_view subPath);

/// The setters keep the anchors.
void SetWidth(Root trans, std::string_view subPath, float width);
void SetHeight(Root trans, std::string_view subPath, float height);
float GetWidth(Root trans, std::string_view subPath);
float GetHeight(Root trans, std::string_view subPath);

}  // namespace Tavlo::UIUtil
