/*
 * Applies a controller's selected index to one property of the target's object: visibility,
 * position, size, text, translation key or text style. Those targets look their value up through
 * Selected and differ in what a missing value does: some keep the present state, others hide or
 * blank. The button link works both ways, as its click selects an index on the controller and the
 * resulting change comes back to show the button pressed or not.
 */
#include "ui/states/UIControllerTargets.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "text/I18N.h"
#include "text/TextStyle.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// None without a controller, and for an index beyond the list.
template <class T>
std::optional<T> Selected(const Ref<UIController>& controller, const std::vector<T>& values) {
    // The cast makes a negative index huge, so it also counts as beyond the list.
    if (!controller || static_cast<size_t>(controller->selectedIndex()) >= values.size()) return std::nullopt;
    return values[controller->selectedIndex()];
}

}  // namespace

void UIControllerActive::Describe(Fields<UIControllerActive>& fields) {
    fields.Inherit<UIControllerTarget>();
    fields.Add("contents", &UIControllerActive::contents);
}

void UIControllerActive::OnChangeController() {
    // Without a controller the object keeps its present state; the false applies just to an index
    // that has no entry.
    if (controller) gameObject()->SetActive(Selected(controller, contents).value_or(false));
}

void UIControllerPosition::Describe(Fields<UIControllerPosition>& fields) {
    fields.Inherit<UIControllerTarget>();
    fields.Add("positions", &UIControllerPosition::positions);
}

void UIControllerPosition::OnChangeController() {
    const auto position = Selected(controller, positions);
    // An index without a position leaves the object where it is, so a short list means "stay" for
    // the later indexes.
    if (const auto rectTransform = RectTransform::Of(*this); rectTransform && position) {
        rectTransform->SetAnchoredPosition(*position);
    }
}

void UIControllerSize::Describe(Fields<UIControllerSize>& fields) {
    fields.Inherit<UIControllerTarget>();
    fields.Add("sizes", &UIControllerSize::sizes);
}

void UIControllerSize::OnChangeController() {
    const auto size = Selected(controller, sizes);
    if (const auto rectTransform = RectTransform::Of(*this); rectTransform && size) rectTransform->SetSizeDelta(*size);
}

void UIControllerText::Describe(Fields<UIControllerText>& fields) {
    fields.Inherit<UIControllerTarget>();
    fields.Add("contents", &UIControllerText::contents);
}

void UIControllerText::OnChangeController() {
    // The controller is tested here because Selected gives nothing in its absence too, and the
    // text would then be blanked.
    if (const auto text = GetComponent<Text>(); text && controller) {
        text->SetText(Selected(controller, contents).value_or(""));
    }
}

void UIControllerI18NText::Describe(Fields<UIControllerI18NText>& fields) {
    fields.Inherit<UIControllerTarget>();
    fields.Add("contents", &UIControllerI18NText::contents);
}

void UIControllerI18NText::OnChangeController() {
    const auto i18n = GetComponent<I18N>();
    const auto key = Selected(controller, contents);
    // Setting the key that is already in place is skipped. An index beyond the list gives an empty
    // optional, which differs from any string, so the key is then set to the empty one.
    if (i18n && controller && key != i18n->key()) i18n->SetKey(key.value_or(""));
}

void UIControllerTextStyle::Describe(Fields<UIControllerTextStyle>& fields) {
    fields.Inherit<UIControllerTarget>();
    fields.Add("ids", &UIControllerTextStyle::ids);
    fields.Add("alphas", &UIControllerTextStyle::alphas);
}

void UIControllerTextStyle::OnChangeController() {
    const auto textStyle = GetComponent<TextStyle>();
    if (!textStyle) return;
    // The two lists are independent: with three ids and one alpha, index 2 changes the id and
    // keeps the alpha.
    if (const auto id = Selected(controller, ids)) textStyle->SetId(*id);
    if (const auto alpha = Selected(controller, alphas)) textStyle->SetAlpha(*alpha);
}

void UIControllerButtonLink::Describe(Fields<UIControllerButtonLink>& fields) {
    fields.Inherit<UIControllerTarget>();
    fields.Add("controllerIndex", &UIControllerButtonLink::controllerIndex);
}

void UIControllerButtonLink::OnChangeController() {
    if (const auto btnController = GetComponent<UIController>(); btnController && controller) {
        // The comparison becomes the index 1 when this tab is selected and 0 when it is not,
        // matching the two names set in OnCreate.
        btnController->SetSelectedIndex(controller->selectedIndex() == controllerIndex);
    }
}

void UIControllerButtonLink::OnCreate() {
    if (const auto btn = GetComponent<Button>()) _click = btn->onClick.Subscribe([this] { OnClick(); });
    if (const auto btnController = GetComponent<UIController>()) {
        btnController->controllerName = "Button";
        // SetSelectedIndex refuses an index that has no name, so both entries are needed for 0 and
        // 1 to be accepted. They replace whatever list was there.
        btnController->indexs = {"正常", "按下"};  // normal, pressed
    }
}

void UIControllerButtonLink::OnDestroy() {
    _click.Reset();
    // The base class must still run, or the controllers above would keep this target listed.
    UIControllerTarget::OnDestroy();
}

void UIControllerButtonLink::OnClick() {
    // The button's own look is not touched here; it follows when the controller calls
    // OnChangeController on its targets.
    if (controller) controller->SetSelectedIndex(controllerIndex);
}

}  // namespace Tavlo
