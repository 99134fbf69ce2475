/*
 * Turns page changes of states into changes of scene nodes. Enabling binds the button or toggle,
 * restores each authored state's page, and then parses and applies the relations one by one. Later
 * changes come in through OnStatePageChanged, which finds the state's index and refreshes the
 * relations that follow it. A refresh either works out visibility from the current pages or hands
 * the relation's parsed list to ApplyPage, so relations other than Visible show nothing until
 * their data is loaded.
 */
#include "ui/states/StateController.h"

#include <algorithm>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "text/TextStyle.h"
#include "ui/states/NodeLook.h"

namespace Tavlo {

using namespace Morvex;
using RelationNode = StateController::RelationNode;

namespace {

constexpr int kFullAlpha = 100;

/// A page that is turned to while the last one's tween runs takes over from it.
template <class Start>
void StartTween(RelationNode& relation, Start start) {
    if (relation.tween) relation.tween->Kill();
    // Kept in the relation so that the next page can kill it.
    relation.tween = start(relation.relationSetting.tweenDuration)->SetEase(relation.relationSetting.tweenEase);
}

void SetObjectPos(RelationNode& relation, const UINodePosData& entry) {
    Transform& node = *relation.go->transform();
    // The node's local z becomes 0, with a tween or without.
    const Vector3 position(entry.x, entry.y, 0);
    if (!relation.relationSetting.useTween) return node.SetLocalPosition(position);
    StartTween(relation, [&](float duration) { return DOLocalMove(node, position, duration); });
}

void SetObjectSize(RelationNode& relation, const UINodeSizeData& entry) {
    Transform& node = *relation.go->transform();
    const Vector3 scale(entry.scaleX, entry.scaleY, 1);
    if (relation.relationSetting.useTween) {
        StartTween(relation, [&](float duration) { return DOScale(node, scale, duration); });
    } else {
        node.SetLocalScale(scale);
    }
    // Only the scale is tweened; the size jumps to its new value at once. A node without a
    // RectTransform gets the scale alone.
    if (auto* rect = dynamic_cast<RectTransform*>(&node)) rect->SetSizeDelta({entry.w, entry.h});
}

void SetObjectColor(const GameObject& go, Color color) {
    if (const Ref<Graphic> graphic = NodeLook::ColoredGraphic(go)) graphic->SetColor(color);
}

void SetObjectText(const GameObject& go, std::string text) { NodeLook::SetText(go, text); }

void SetObjectTextStyle(const GameObject& go, int id, int alpha) {
    const auto style = go.GetComponent<TextStyle>();
    if (!style) return;
    style->SetId(id);
    style->SetAlpha(alpha);
    style->UpdateText();
}

// The visitor for a relation's parsed list, with one overload for each alternative of PageList. A
// page without an entry gets a fixed default, so the node does not keep the look of the page
// before. It refers to the relation and must not outlive it.
struct ApplyPage {
    void operator()(const UINodePosDataList& list) const {
        const auto* entry = list.Find(page);
        SetObjectPos(relation, entry ? *entry : UINodePosData());
    }
    void operator()(const UINodeSizeDataList& list) const {
        const auto* entry = list.Find(page);
        // A default-made entry has scale 0, which would shrink the node to nothing, so scale 1 is
        // spelled out here.
        SetObjectSize(relation, entry ? *entry : UINodeSizeData{page, 0, 0, 1, 1});
    }
    void operator()(const UINodeColorDataList& list) const {
        const auto* entry = list.Find(page);
        SetObjectColor(*relation.go, entry ? entry->color : Colors::kBlack);
    }
    void operator()(const UINodeTextDataList& list) const {
        const auto* entry = list.Find(page);
        SetObjectText(*relation.go, entry ? entry->text : "");
    }
    void operator()(const UINodeTextStyleDataList& list) const {
        const auto* entry = list.Find(page);
        if (!entry) return SetObjectTextStyle(*relation.go, 0, 0);
        // An entry with alpha 0 or less counts as opaque: 40 stays 40, and 0 becomes 100. The
        // default for a missing entry, above, skips this rule and passes 0 on.
        SetObjectTextStyle(*relation.go, entry->id, entry->alpha > 0 ? entry->alpha : kFullAlpha);
    }

    RelationNode& relation;
    int page;
};

PageData ReadPageData(const RelationNode& relation) {
    switch (relation.relationSetting.type) {
        case RelationType::Position: return LoadUINodePos(relation.dataStr, *relation.go);
        case RelationType::Size: return LoadUINodeSize(relation.dataStr, *relation.go);
        case RelationType::Color: return LoadUINodeColor(relation.dataStr, *relation.go);
        case RelationType::Text: return LoadUINodeText(relation.dataStr, *relation.go);
        case RelationType::TextStyle: return LoadUINodeTextStyle(relation.dataStr, *relation.go);
        // LoadUINodeData returns before this for Visible. A type number outside the enum keeps the
        // data it has.
        default: return relation.data;
    }
}

}  // namespace

void RelationSetting::Describe(Fields<RelationSetting>& fields) {
    fields.Add("state", &RelationSetting::state);
    fields.Add("type", &RelationSetting::type);
    fields.Add("visiblePages", &RelationSetting::visiblePages);
    fields.Add("visibleState2", &RelationSetting::visibleState2);
    fields.Add("visiblePages2", &RelationSetting::visiblePages2);
    fields.Add("visibleOR", &RelationSetting::visibleOR);
    fields.Add("useTween", &RelationSetting::useTween);
    fields.Add("tweenDuration", &RelationSetting::tweenDuration);
    fields.Add("tweenEase", &RelationSetting::tweenEase);
}

// The parsed data and the tween are left out: the data is rebuilt from dataStr at enabling, and
// the tween belongs to the running scene.
void RelationNode::Describe(Fields<RelationNode>& fields) {
    fields.Add("go", &RelationNode::go);
    fields.Add("relationSetting", &RelationNode::relationSetting);
    fields.Add("dataStr", &RelationNode::dataStr);
}

// A second state left in the settings of another kind of relation has no effect here.
bool RelationNode::FollowState(int state) const {
    return state == relationSetting.state ||
           (relationSetting.type == RelationType::Visible && state == relationSetting.visibleState2);
}

void StateController::Describe(Fields<StateController>& fields) {
    fields.Add("states", &StateController::states);
    fields.Add("stateButtonComp", &StateController::stateButtonComp);
    fields.Add("relationNodes", &StateController::relationNodes);
}

StateController::State StateController::GetController(const GameObject& scriptRoot, std::string_view name) {
    const auto controller = scriptRoot.GetComponent<StateController>();
    if (!controller) {
        Log::Error("\"{}\" has no StateController", scriptRoot.name());
        return nullptr;
    }
    // Reads the name through each pointer without a null test, which relies on OnFieldsSet
    // refusing null states. The control's state is not searched.
    const auto found = std::ranges::find(controller->states, name, &StateNode::name);
    return found == controller->states.end() ? nullptr : *found;
}

StateController::State StateController::GetState(int index) const {
    // Tested first because this index lies outside the list; the result is null while there is no
    // such state.
    if (index == STATE_BUTTON_LIKE_INDEX) return stateButtonComp;
    return index >= 0 && index < GetStateCount() ? states[index] : nullptr;
}

bool StateController::CheckButtonLikeComponent(bool callOnEnable) {
    const auto button = GetComponent<Button>();
    const auto toggle = GetComponent<Toggle>();
    if (!button && !toggle) {
        if (stateButtonComp) DropButtonLikeState();
        return false;
    }
    if (hasStateButtonComp()) return false;

    Log::Info("The states of \"{}\" follow its {}", name(), button ? "button" : "toggle");
    // Scripts may still hold the old state, so it must let go of its control here and not wait for
    // its destruction.
    if (stateButtonComp) stateButtonComp->ReleaseButtonComp();
    stateButtonComp = std::make_shared<StateNode>();
    stateButtonComp->SetController(this);
    // The button wins when the object has both, and `callOnEnable` matters only for a toggle.
    button ? stateButtonComp->BindButton(*button) : stateButtonComp->BindToggle(*toggle, callOnEnable);
    return true;
}

void StateController::DropButtonLikeState() {
    // The member is already null when the release runs and when relations are refreshed, so
    // GetState no longer finds the state.
    std::exchange(stateButtonComp, nullptr)->ReleaseButtonComp();
    for (size_t i = 0; i < relationNodes.size(); ++i) {
        RelationSetting& setting = relationNodes[i].relationSetting;
        bool changed = false;
        for (int* state : {&setting.state, &setting.visibleState2}) {
            // `|=` does not short-circuit, so both references are cleared even when the first has
            // changed.
            if (*state == STATE_BUTTON_LIKE_INDEX) changed |= Change(*state, -1);
        }
        if (changed) RefreshWithState(i, setting.state);
    }
}

bool StateController::LoadUINodeData(size_t index) {
    RelationNode& relation = relationNodes.at(index);
    if (!relation.go || !GetState(relation.relationSetting.state)) return false;
    // Visible needs no page data, so it counts as loaded with `data` left empty.
    if (relation.relationSetting.type == RelationType::Visible) return true;
    try {
        relation.data = ReadPageData(relation);
    } catch (const Error& error) {
        // Drops what an earlier enabling had read, so stale pages are not applied. The error ends
        // here, and the other relations still load.
        relation.data.reset();
        Log::Error("The page data of \"{}\" in \"{}\" cannot be read: {}", relation.go->name(), name(), error.what());
    }
    return relation.data.has_value();
}

void StateController::OnFieldsSet() {
    // The rest of the class uses the entries of `states` without a null test.
    if (std::ranges::find(states, nullptr) != states.end()) throw Error("a state is null");
}

void StateController::OnEnable() {
    // The control is bound first because LoadUINodeData passes over a relation whose state does
    // not exist yet, and that includes those on STATE_BUTTON_LIKE_INDEX.
    CheckButtonLikeComponent(true);
    InitStates();
    InitUINodeState();
}

void StateController::InitStates() {
    // Loops over a copy, so a change to `states` while a page is being set cannot break the
    // iteration.
    for (const State& state : std::vector(states)) {
        state->SetSelectedIndex(state->sel);
        state->SetController(this);
    }
}

void StateController::InitUINodeState() {
    // Applying a page can run hooks on the nodes, which may destroy this controller or change the
    // list, so both are tested before each step.
    for (size_t i = 0; i < relationNodes.size() && IsAlive(); ++i) {
        if (LoadUINodeData(i)) RefreshWithState(i, relationNodes[i].relationSetting.state);
    }
}

void StateController::OnStatePageChanged(const StateNode& state, int curr) {
    int index = STATE_BUTTON_LIKE_INDEX;
    if (&state != stateButtonComp.get()) {
        // Compares by address, since the caller passes the node itself and not its shared pointer.
        index = static_cast<int>(std::ranges::find(states, &state, &State::get) - states.begin());
        if (index == GetStateCount()) return;  // removed, but still held by a script
    }
    // A node's hooks may turn the page again, and that change has then refreshed every relation.
    const State held = GetState(index);
    // If a hook of relation 0 turns the state from page 1 to 2, the nested call applies 2
    // everywhere, and this loop for 1 stops instead of putting the old page back. `held` keeps the
    // state alive even if a hook removes it.
    for (size_t i = 0; i < relationNodes.size() && held->selectedIndex() == curr; ++i) {
        if (relationNodes[i].FollowState(index)) RefreshUINodeState(i, curr);
    }
}

bool StateController::RefreshWithState(size_t relation, int state) {
    const State followed = GetState(state);
    if (followed) RefreshUINodeState(relation, followed->selectedIndex());
    return followed != nullptr;
}

void StateController::RefreshUINodeState(size_t index, int curr) {
    RelationNode& relation = relationNodes[index];
    const RelationType type = relation.relationSetting.type;
    if (!relation.go) return;
    // `curr` is not used here, because visibility can depend on the pages of two states.
    if (type == RelationType::Visible) return relation.go->SetActive(IsVisible(relation.relationSetting));
    // The cast turns a negative number into a huge one, so this one test catches numbers on both
    // sides of the enum.
    if (static_cast<size_t>(type) >= s_relations.size()) {
        return Log::Info("<color=red>The relation type {} is not supported</color>", static_cast<int>(type));
    }
    if (relation.data) std::visit(ApplyPage{relation, curr}, *relation.data);
}

bool StateController::IsVisible(const RelationSetting& setting) const {
    const auto isOn = [this](int index, const std::vector<int>& pages) {
        const State state = GetState(index);
        // A missing state counts as off, like a page that is not listed.
        return state && std::ranges::find(pages, state->selectedIndex()) != pages.end();
    };
    const bool first = isOn(setting.state, setting.visiblePages);
    // Without a second state this side is true, so the AND below leaves the decision to the first.
    const bool second = setting.visibleState2 < 0 || isOn(setting.visibleState2, setting.visiblePages2);
    // With the first state on page 2 of {0, 2} and the second on page 1 where only {0} is listed,
    // AND hides the node and OR shows it.
    return setting.visibleOR ? first || second : first && second;
}

}  // namespace Tavlo
