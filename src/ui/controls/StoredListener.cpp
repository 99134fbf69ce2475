/*
 * Connects an event, chosen by name, to a property setter, also chosen by name. Enabling the
 * component looks for the event on its own object and subscribes to it; when it fires, Apply finds
 * the setter in kProperties and runs it on the target. The subscription is held in a member and
 * reset on disable, so it lasts for one enabled period.
 */
#include "ui/controls/StoredListener.h"

#include <algorithm>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "ui/controls/GameObjectSwitch.h"
#include "ui/controls/UICustomButton.h"
#include "ui/widgets/Pictures.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::pair<std::string_view, Event<> UICustomButton::*> kCustomButtonEvents[] = {
    {"onClick", &UICustomButton::onClick},
    {"onLongPress", &UICustomButton::onLongPress},
    {"onPulse", &UICustomButton::onPulse},
    {"onPressUp", &UICustomButton::onPressUp},
    {"onPressDown", &UICustomButton::onPressDown},
    {"onPointerEnter", &UICustomButton::onPointerEnter},
    {"onPointerExit", &UICustomButton::onPointerExit}};

// One row of the setter table. All setters share a signature, so each gets both the flag and the
// text and ignores the one it has no use for.
struct Property {
    using Text = const std::string&;

    std::string_view name;
    void (*set)(GameObject& target, bool flag, Text text);
};

constexpr Property kProperties[] = {
    {"active", [](GameObject& go, bool flag, Property::Text) { go.SetActive(flag); }},
    {"showLeft",
     [](GameObject& go, bool flag, Property::Text) { go.GetComponent<GameObjectSwitch>()->SetShowLeft(flag); }},
    {"imageName",
     [](GameObject& go, bool, Property::Text text) { go.GetComponent<SmoothImageSwitcher>()->SetImageName(text); }},
    {"path", [](GameObject& go, bool, Property::Text text) { go.GetComponent<UIExternImage>()->SetPath(text); }}};

// Throws instead of returning null, so callers can use the result unchecked.
const Property& FindProperty(std::string_view name) {
    const auto found = std::ranges::find(kProperties, name, &Property::name);
    if (found == std::end(kProperties)) throw Error("a listener cannot set \"{}\"", name);
    return *found;
}

/// Null when no button on the object has such an event.
Event<>* FindButtonEvent(const GameObject& object, std::string_view name) {
    // A Button is asked first and offers just "onClick"; if the object has a UICustomButton as
    // well, the Button's event wins. The pointer leads into the component and is good only while
    // that lives.
    if (const auto button = object.GetComponent<Button>(); button && name == "onClick") return &button->onClick;
    const auto custom = object.GetComponent<UICustomButton>();
    for (const auto& [eventName, event] : kCustomButtonEvents) {
        if (custom && eventName == name) return &(*custom.*event);
    }
    return nullptr;
}

}  // namespace

void StoredListener::Describe(Fields<StoredListener>& fields) {
    fields.Add("event", &StoredListener::_event);
    fields.Add("target", &StoredListener::_target);
    fields.Add("property", &StoredListener::_property);
    fields.Add("flag", &StoredListener::_flag);
    fields.Add("text", &StoredListener::_text);
}

// Called for its throw alone: a misspelt property is reported here rather than when the event
// first fires.
void StoredListener::OnFieldsSet() { FindProperty(_property); }

void StoredListener::OnEnable() {
    // Only a toggle's event carries a value. The others have none and pass true.
    if (const auto toggle = GetComponent<Toggle>(); toggle && _event == "onValueChanged") {
        _subscription = toggle->onValueChanged.Subscribe([this](bool isOn) { Apply(isOn); });
    } else if (Event<>* event = FindButtonEvent(*gameObject(), _event)) {
        _subscription = event->Subscribe([this] { Apply(true); });
    } else {
        Log::Warning("\"{}\" has no control with the event \"{}\"", name(), _event);
    }
}

void StoredListener::Apply(bool eventFlag) const {
    // A stored flag overrides the event's. With "active" and no flag, a toggle going off hides the
    // target; with the flag set to true, the target is shown whether the toggle goes on or off.
    if (_target) FindProperty(_property).set(*_target, _flag.value_or(eventFlag), _text);
}

}  // namespace Tavlo
