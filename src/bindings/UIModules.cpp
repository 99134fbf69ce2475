/*
 * Exposes UIModuleBase and the basic child accessors, such as text, image, colour and slider
 * values, to Lua. The accessors take a root and a sub path that select the widget, followed by any
 * values. Small adapters at the top supply extra call forms for SetColor and GetChildComponent,
 * and BindUIModules registers them under the names already in use.
 */
#include "bindings/ChildAccessor.h"
#include "engine/graphics/Sprite.h"

namespace Tavlo {
namespace {

void SetRgba(UIUtil::Root trans, std::string_view subPath, float r, float g, float b, float a) {
    UIUtil::SetColor(trans, subPath, {r, g, b, a});
}

// Forwards to SetRgba with full opacity, so it also overwrites an alpha set earlier: 1, 0, 0
// stores {1, 0, 0, 1}. A script that wants to keep transparency has to pass four components.
void SetRgb(UIUtil::Root trans, std::string_view subPath, float r, float g, float b) {
    SetRgba(trans, subPath, r, g, b, 1);
}

// Fixing Type makes each instantiation one definite function whose address can be bound, while the
// call inside is resolved by the type of the third argument.
template <class Type>
Ref<Component> GetComponentBy(UIUtil::Root trans, std::string_view subPath, Type type) {
    return UIUtil::GetChildComponent(trans, subPath, type);
}

}  // namespace

void BindUIModules(const Modules& modules) {
    // The Lua name Find maps to FindChild, so searching the scripts for the C++ name will miss its
    // callers.
    modules.tavlo.Class<UIModuleBase, Behaviour>("UIModuleBase")
        .Method("ToTop", &UIModuleBase::ToTop)
        .Method("ToBottom", &UIModuleBase::ToBottom)
        .Method("Find", &UIModuleBase::FindChild);

    BindChildAccessor(modules, "FindChild", &UIUtil::FindChild);
    BindChildAccessor(modules, "SetChildActive", &UIUtil::SetChildActive);
    BindChildAccessor(modules, "IsChildActive", &UIUtil::IsChildActive);
    BindChildAccessor(modules, "SetText", &UIUtil::SetText);
    BindChildAccessor(modules, "GetText", &UIUtil::GetText);
    BindChildAccessor(modules, "SetRichText", &UIUtil::SetRichText);
    BindChildAccessor(modules, "GetRichText", &UIUtil::GetRichText);
    BindChildAccessor(modules, "SetInputFieldText", &UIUtil::SetInputFieldText);
    BindChildAccessor(modules, "GetInputFieldText", &UIUtil::GetInputFieldText);
    BindChildAccessor(modules, "SetImage", &UIUtil::SetImage);
    BindChildAccessor(modules, "GetImage", &UIUtil::GetImage);
    // First of three SetColor forms; this one takes a whole colour, and the ones near the end take
    // four or three numbers.
    BindChildAccessor(modules, "SetColor", &UIUtil::SetColor);
    BindChildAccessor(modules, "GetColor", &UIUtil::GetColor);
    BindChildAccessor(modules, "SetInteractable", &UIUtil::SetInteractable);
    BindChildAccessor(modules, "IsInteractable", &UIUtil::IsInteractable);
    BindChildAccessor(modules, "SetToggled", &UIUtil::SetToggled);
    BindChildAccessor(modules, "IsToggled", &UIUtil::IsToggled);
    BindChildAccessor(modules, "SetSliderValue", &UIUtil::SetSliderValue);
    BindChildAccessor(modules, "GetSliderValue", &UIUtil::GetSliderValue);
    BindChildAccessor(modules, "SetScrollBarValue", &UIUtil::SetScrollBarValue);
    BindChildAccessor(modules, "GetScrollBarValue", &UIUtil::GetScrollBarValue);
    BindChildAccessor(modules, "SetScrollRectValue", &UIUtil::SetScrollRectValue);
    BindChildAccessor(modules, "SetScrollRectValueH", &UIUtil::SetScrollRectValueH);
    BindChildAccessor(modules, "SetScrollRectValueV", &UIUtil::SetScrollRectValueV);
    BindChildAccessor(modules, "GetScrollRectValue", &UIUtil::GetScrollRectValue);
    BindChildAccessor(modules, "GetScrollRectValueH", &UIUtil::GetScrollRectValueH);
    BindChildAccessor(modules, "GetScrollRectValueV", &UIUtil::GetScrollRectValueV);
    BindChildAccessor(modules, "SetWidth", &UIUtil::SetWidth);
    BindChildAccessor(modules, "SetHeight", &UIUtil::SetHeight);
    BindChildAccessor(modules, "GetWidth", &UIUtil::GetWidth);
    BindChildAccessor(modules, "GetHeight", &UIUtil::GetHeight);
    BindChildAccessor(modules, "SetColor", &SetRgba);
    BindChildAccessor(modules, "SetColor", &SetRgb);
    // One name covers two lookups: by type object here, by type name in the next line.
    BindChildAccessor(modules, "GetChildComponent", &GetComponentBy<ObjectType>);
    BindChildAccessor(modules, "GetChildComponent", &GetComponentBy<std::string_view>);
}

}  // namespace Tavlo
