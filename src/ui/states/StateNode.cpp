/*
 * Keeps the selected page of one state and tells its controller when that page changes. Presses of
 * a bound button, changes of a bound toggle and selections by index all end in TurnTo, where the
 * controller is notified. Binding a control records a starting page without notifying.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "ui/states/StateController.h"

namespace Tavlo {

using namespace Morvex;
using StateNode = StateController::StateNode;

void StateNode::Describe(Fields<StateNode>& fields) {
    fields.Add("name", &StateNode::name);
    fields.Add("pages", &StateNode::pages);
    fields.Add("sel", &StateNode::sel);
}

void StateNode::SetSelectedIndex(int page) {
    const Ref<Toggle> toggle = _toggle;  // turning the page may well drop this state
    TurnTo(page);
    // A page above 0 counts as on, so page 2 switches the toggle on just as page 1 does.
    if (toggle) toggle->SetIsOn(page > 0);
}

void StateNode::TurnTo(int page) {
    // Recorded first, so that a page which a relation's hooks turn to meanwhile is the one that stays.
    _selectedIndex = sel = page;
    // The comparison is with the last page turned to, so turning to the same page twice in a row
    // notifies once.
    if (std::exchange(_lastSelectedIndex, page) != page && _controller) _controller->OnStatePageChanged(*this, page);
}

void StateNode::BindButton(Button& button) {
    // Drops the earlier subscriptions, or binding again would add a second pair of handlers.
    ReleaseButton();
    name = "button";
    _button = &button;
    _selectedIndex = 0;
    const auto trigger = button.GetComponent<EventTrigger>();
    // Without an EventTrigger the button stays bound at page 0, but no presses arrive and the
    // pages keep their names.
    if (!trigger) return;
    _entries.push_back(
        trigger->On(EventTriggerType::PointerUp).Subscribe([this](const PointerEventData&) { OnButtonUp(); }));
    _entries.push_back(
        trigger->On(EventTriggerType::PointerDown).Subscribe([this](const PointerEventData&) { OnButtonDown(); }));
    NamePages("up", "down");
}

void StateNode::BindToggle(Toggle& toggle, bool callOnEnable) {
    name = "toggle";
    _toggle = &toggle;
    _selectedIndex = toggle.isOn();
    _toggleListener = toggle.onValueChanged.Subscribe([this](bool isOn) { OnToggle(isOn); });
    ignoreFirstToggleChanged = callOnEnable;
    NamePages("off", "on");
}

void StateNode::ReleaseButtonComp() {
    ReleaseButton();
    ReleaseToggle();
}

void StateNode::ReleaseButton() {
    _entries.clear();
    _button = nullptr;
}

void StateNode::OnButtonDown() {
    if (GetPageCount() >= 2) TurnTo(1);
}

void StateNode::OnButtonUp() {
    if (GetPageCount() >= 1) TurnTo(0);
}

void StateNode::OnToggle(bool isOn) {
    // Setting the last page beforehand makes TurnTo see no change: a first event of true records
    // page 1 without reaching the controller.
    if (std::exchange(ignoreFirstToggleChanged, false)) _lastSelectedIndex = isOn;
    TurnTo(isOn);
}

void StateNode::NamePages(std::string first, std::string second) {
    // Only ever grows the list, so pages after the second survive.
    if (pages.size() < 2) pages.resize(2);
    pages[0] = std::move(first);
    pages[1] = std::move(second);
}

}  // namespace Tavlo
