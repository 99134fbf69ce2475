/*
 * Every accessor here takes a root and a path, finds the child through FindChild, fetches one
 * component from it and then reads or writes a single property. The templates Get and Set hold
 * that sequence and its null checks, so most of the public functions only name a component type
 * and a member. A missing root, child or component ends in an untouched scene or a default value,
 * so a caller that must tell "missing" from "zero" has to use FindChild or GetChildComponent
 * itself. Nothing is cached: the path is searched anew on each call.
 */
#include "ui/panels/ChildAccessors.h"

#include <cxxabi.h>

#include <functional>

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/InputField.h"
#include "engine/canvas/text/Text.h"
#include "text/RichText.h"
#include "text/TextUtil.h"

namespace Tavlo::UIUtil {

using namespace Morvex;

namespace {

// Value is the getter's result without reference or const, so a getter that returns a reference
// still yields a copy that the caller owns. It also fixes one return type for both outcomes: the
// property read, or a value-initialised Value, which is 0 for float, false for bool and "" for
// std::string.
template <class T, class Getter>
auto Get(Root trans, std::string_view subPath, Getter getter) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
    const Ref<T> component = GetChildComponent<T>(trans, subPath);
    return component ? Value(std::invoke(getter, *component)) : Value();
}

// The values are handed to the setter in the order given, so a setter with several parameters
// works too: SetWidth passes an axis and then a size. Like Get, it takes a member function
// pointer, which std::invoke applies to the component found.
template <class T, class Setter, class... Values>
void Set(Root trans, std::string_view subPath, Setter setter, const Values&... values) {
    if (const Ref<T> component = GetChildComponent<T>(trans, subPath)) std::invoke(setter, *component, values...);
}

/// The language has no way to list a class's bases, but the platform's ABI has.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view name) {
    // The type itself is tested before its bases, and the search ends at the first match. With C
    // derived from B and B from A, looking for "A" from C compares "C", then "B", then "A", and
    // gives true on the third call.
    if (TypeName(type) == name) return true;
    // The ABI describes a class with a single, public, non-virtual base by this type_info, which
    // points straight at that base.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, name);
    }
    // Classes with several bases, or with a virtual or non-public one, have this description
    // instead. A class without bases matches neither cast, so multiple is null and the recursion
    // ends with false.
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // Only the first base in the declaration is followed. A name that occurs solely among the
    // later bases, such as an interface listed second, is not found.
    return multiple && IsOrDerivesFrom(*multiple->__base_info[0].__base_type, name);
}

}  // namespace

Ref<Transform> FindChild(Root trans, std::string_view subPath) { return trans ? trans->Find(subPath) : nullptr; }

Ref<Component> GetChildComponent(Root trans, std::string_view subPath, ObjectType type) {
    const Ref<Transform> child = FindChild(trans, subPath);
    return child ? child->gameObject()->FindComponent(type) : nullptr;
}

// Goes through the child's components in their stored order and returns the first match, so with
// two components that share the named base the earlier one wins.
Ref<Component> GetChildComponent(Root trans, std::string_view subPath, std::string_view name) {
    const Ref<Transform> child = FindChild(trans, subPath);
    if (!child) return nullptr;
    for (Component* component : child->gameObject()->components()) {
        // Dereferencing makes typeid report the object's dynamic class; typeid of the pointer
        // would give Component* for every entry and match nothing.
        if (IsOrDerivesFrom(typeid(*component), name)) return component;
    }
    return nullptr;
}

void SetChildActive(Root trans, std::string_view subPath, bool active) {
    if (const Ref<Transform> child = FindChild(trans, subPath)) child->gameObject()->SetActive(active);
}

// A child that does not exist counts as inactive, so false alone does not prove that there is
// something to activate.
bool IsChildActive(Root trans, std::string_view subPath) {
    const Ref<Transform> child = FindChild(trans, subPath);
    return child && child->gameObject()->activeSelf();
}

// Unlike its neighbours this does not go through Set: the text is written by the SetText overload
// that takes the component itself, the same one that DOTextNumber uses. Calling the component's
// own setter here would bypass that function.
void SetText(Root trans, std::string_view subPath, const std::string& txt) {
    if (const Ref<Text> text = GetChildComponent<Text>(trans, subPath)) SetText(*text, txt);
}

std::string GetText(Root trans, std::string_view subPath) { return Get<Text>(trans, subPath, &Text::text); }

void SetRichText(Root trans, std::string_view subPath, const std::string& txt) {
    Set<RichText>(trans, subPath, &RichText::SetText, txt);
}

std::string GetRichText(Root trans, std::string_view subPath) { return Get<RichText>(trans, subPath, &RichText::text); }

void SetInputFieldText(Root trans, std::string_view subPath, const std::string& txt) {
    Set<InputField>(trans, subPath, &InputField::SetText, txt);
}

std::string GetInputFieldText(Root trans, std::string_view subPath) {
    return Get<InputField>(trans, subPath, &InputField::text);
}

void SetImage(Root trans, std::string_view subPath, const Ref<Sprite>& img) {
    Set<Image>(trans, subPath, &Image::SetSprite, img);
}

Ref<Sprite> GetImage(Root trans, std::string_view subPath) { return Get<Image>(trans, subPath, &Image::sprite); }

void SetColor(Root trans, std::string_view subPath, Color color) {
    Set<Graphic>(trans, subPath, &Graphic::SetColor, color);
}

Color GetColor(Root trans, std::string_view subPath) { return Get<Graphic>(trans, subPath, &Graphic::color); }

void SetInteractable(Root trans, std::string_view subPath, bool interactable) {
    Set<Selectable>(trans, subPath, &Selectable::SetInteractable, interactable);
}

bool IsInteractable(Root trans, std::string_view subPath) {
    return Get<Selectable>(trans, subPath, &Selectable::interactable);
}

void SetToggled(Root trans, std::string_view subPath, bool toggled) {
    Set<Toggle>(trans, subPath, &Toggle::SetIsOn, toggled);
}

bool IsToggled(Root trans, std::string_view subPath) { return Get<Toggle>(trans, subPath, &Toggle::isOn); }

void SetSliderValue(Root trans, std::string_view subPath, float value) {
    Set<Slider>(trans, subPath, &Slider::SetValue, value);
}

float GetSliderValue(Root trans, std::string_view subPath) { return Get<Slider>(trans, subPath, &Slider::value); }

void SetScrollBarValue(Root trans, std::string_view subPath, float value) {
    Set<Scrollbar>(trans, subPath, &Scrollbar::SetValue, value);
}

float GetScrollBarValue(Root trans, std::string_view subPath) {
    return Get<Scrollbar>(trans, subPath, &Scrollbar::value);
}

void SetScrollRectValue(Root trans, std::string_view subPath, Vector2 value) {
    Set<ScrollRect>(trans, subPath, &ScrollRect::SetNormalizedPosition, value);
}

void SetScrollRectValueH(Root trans, std::string_view subPath, float value) {
    Set<ScrollRect>(trans, subPath, &ScrollRect::SetHorizontalNormalizedPosition, value);
}

void SetScrollRectValueV(Root trans, std::string_view subPath, float value) {
    Set<ScrollRect>(trans, subPath, &ScrollRect::SetVerticalNormalizedPosition, value);
}

Vector2 GetScrollRectValue(Root trans, std::string_view subPath) {
    return Get<ScrollRect>(trans, subPath, &ScrollRect::normalizedPosition);
}

// Both read the whole position and keep one coordinate. Without a scroll view that position is
// zero, so 0 can also mean that nothing was found.
float GetScrollRectValueH(Root trans, std::string_view subPath) { return GetScrollRectValue(trans, subPath).x; }
float GetScrollRectValueV(Root trans, std::string_view subPath) { return GetScrollRectValue(trans, subPath).y; }

void SetWidth(Root trans, std::string_view subPath, float width) {
    Set<RectTransform>(trans, subPath, &RectTransform::SetSizeWithCurrentAnchors, RectTransform::Axis::Horizontal,
                       width);
}

void SetHeight(Root trans, std::string_view subPath, float height) {
    Set<RectTransform>(trans, subPath, &RectTransform::SetSizeWithCurrentAnchors, RectTransform::Axis::Vertical,
                       height);
}

// Get returns the rectangle by value, so taking width from the temporary is fine, and a missing
// child gives an empty rectangle and thus 0.
float GetWidth(Root trans, std::string_view subPath) {
    return Get<RectTransform>(trans, subPath, &RectTransform::rect).width;
}

float GetHeight(Root trans, std::string_view subPath) {
    return Get<RectTransform>(trans, subPath, &RectTransform::rect).height;
}

}  // namespace Tavlo::UIUtil
