// The operations of StateController that an authoring tool calls.

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "text/TextStyle.h"
#include "ui/states/NodeLook.h"
#include "ui/states/StateController.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// CheckConflict indexes these by the number of a RelationType, so they must stay in the enum's
// order.
constexpr std::array<std::string_view, 6> kTypeNames = {"Visible", "Position", "Size", "Color", "Text", "TextStyle"};

/// Keeps a relation's reference true after a state was removed. Tells whether it changed.
bool Renumber(int& reference, int removed) {
    // References below the removed index still hold, and -1 stays as it is.
    // STATE_BUTTON_LIKE_INDEX is no place in the list, so it must not shift.
    if (reference < removed || reference == StateController::STATE_BUTTON_LIKE_INDEX) return false;
    // With state 1 removed, a reference of 1 becomes -1 and one of 3 becomes 2.
    reference = reference == removed ? -1 : reference - 1;
    return true;
}

std::string JsonOf(const StateController::RelationNode& relation) {
    return ToJson(relation, [](const Object& node) { return Json(node.name()); }).Dump();
}

}  // namespace

std::string StateController::GetStateName(int index) const {
    const State state = GetState(index);
    return state ? state->name : "(invalid state)";
}

std::vector<std::string> StateController::GetStateNames(bool* hasButtonLikeComp) const {
    std::vector<std::string> names;
    *hasButtonLikeComp = hasStateButtonComp();
    // The control's state comes first, and authored state i then stands at i + 1 in the result.
    // Callers need the flag to tell the two layouts apart.
    if (*hasButtonLikeComp) names.push_back(stateButtonComp->name);
    for (const State& state : states) names.push_back(state->name);
    return names;
}

std::string StateController::GenerateStateName() const {
    std::string name = fmt::format("c{}", states.size() + 1);
    // A clash starts the count again from c1. With states c1 and c3, the first try c3 is taken,
    // then c1, and c2 is free. The loop ends because n states block at most n names.
    for (int number = 1; !CheckStateName(name, -1).empty(); ++number) name = fmt::format("c{}", number);
    return name;
}

// `index` is the state that may keep its own name; -1 compares with every authored state.
std::string StateController::CheckStateName(std::string_view name, int index) const {
    for (int i = 0; i < GetStateCount(); ++i) {
        if (i != index && states[i]->name == name) return fmt::format("The state name \"{}\" is already used", name);
    }
    return "";
}

void StateController::AddState() {
    const auto state = std::make_shared<StateNode>();
    state->name = GenerateStateName();
    state->SetController(this);
    // In the list before its page is set, because OnStatePageChanged passes over a state that it
    // cannot find there.
    states.push_back(state);
    state->SetSelectedIndex(0);
}

void StateController::RemoveState(int index) {
    if (states.empty()) throw Error("\"{}\" has no state to remove", name());
    if (index < 0 || index >= GetStateCount()) index = GetStateCount() - 1;
    states.erase(states.begin() + index);

    for (size_t i = 0; i < relationNodes.size(); ++i) {
        RelationSetting& setting = relationNodes[i].relationSetting;
        // Both references are renumbered before the test; inside the `||`, a change of the first
        // would skip the second.
        const bool first = Renumber(setting.state, index), second = Renumber(setting.visibleState2, index);
        if ((first || second) && !RefreshWithState(i, setting.state)) RefreshWithState(i, setting.visibleState2);
    }
}

std::string StateController::SaveStateModify(const State& node, int index) {
    if (!node || index < 0 || index >= GetStateCount()) return "There is no such state";
    if (std::string message = CheckStateName(node->name, index); !message.empty()) return message;
    // The old state's page is carried over if the new one has it: page 2 stays 2 with three pages
    // and becomes 0 with two.
    const int page = std::exchange(states[index], node)->selectedIndex();
    node->SetController(this);
    node->SetSelectedIndex(page < node->GetPageCount() ? page : 0);
    return "";
}

std::string StateController::CheckRelationNodeCorret(const RelationNode* node) {
    if (!node) return "No relation is given";
    if (!node->go) return "The relation has no node";
    if (node->relationSetting.state < 0) return "The relation follows no state";
    const RelationType type = node->relationSetting.type;
    const bool styled = node->go->GetComponent<TextStyle>() != nullptr;
    if (type == RelationType::Color && styled) return "The node's colour belongs to its text style";
    if (type == RelationType::Color && !NodeLook::HasColor(*node->go)) {
        return "The node has no image, text or input field to colour";
    }
    return type == RelationType::TextStyle && !styled ? "The node has no text style" : "";
}

std::string StateController::CheckConflict(const RelationNode& node1, const RelationNode& node2) {
    // Two relations of one kind would set the same property of the node, so they conflict even
    // when they follow different states.
    if (node1.go != node2.go || node1.relationSetting.type != node2.relationSetting.type) return "";
    const auto type = static_cast<size_t>(node1.relationSetting.type);
    return fmt::format("The node already has a relation of the kind {}",
                       type < kTypeNames.size() ? std::string(kTypeNames[type]) : std::to_string(type));
}

std::string StateController::CheckRelationNodeConflict(const RelationNode& node, int index) const {
    for (size_t i = 0; i < relationNodes.size(); ++i) {
        // A relation saved again in its own place does not conflict with itself.
        if (static_cast<int>(i) == index) continue;
        if (std::string message = CheckConflict(node, relationNodes[i]); !message.empty()) return message;
    }
    return "";
}

std::string StateController::SaveRelation(RelationNode node, int index) {
    std::string message = CheckRelationNodeCorret(&node);
    if (message.empty()) message = CheckRelationNodeConflict(node, index);
    if (!message.empty()) {
        Log::Error("Relation {} was not saved: {}", index, JsonOf(node));
        return message;
    }

    // A negative index turns into a huge size_t, so with three relations both -1 and 7 give place
    // 3, which appends.
    const size_t place = std::min(static_cast<size_t>(index), relationNodes.size());
    if (place == relationNodes.size()) relationNodes.emplace_back();
    relationNodes[place] = std::move(node);
    // Captured before the refresh, which would otherwise put the stored page over the node's
    // present look.
    SaveUINodeState(place, -1, -1);
    Log::Info("Saved relation {}: {}", place, JsonOf(relationNodes[place]));
    RefreshWithState(place, relationNodes[place].relationSetting.state);
    return "";
}

bool StateController::SaveUINodeState(size_t index, int followState, int sel) {
    RelationNode& relation = relationNodes.at(index);
    const RelationSetting& setting = relation.relationSetting;
    const State state = GetState(setting.state);
    if (followState >= 0 && followState != setting.state && followState != setting.visibleState2) return false;
    if (!state || !relation.go) return false;

    constexpr std::array kCaptures = {SaveUINodePos, SaveUINodeSize, SaveUINodeColor, SaveUINodeText,
                                      SaveUINodeTextStyle};
    // Visible is 0; less 1 it wraps to the largest size_t and fails the test, so nothing is
    // captured. Position, 1, takes the first capture and TextStyle, 5, the last, so the array must
    // keep the enum's order.
    if (const size_t capture = static_cast<size_t>(setting.type) - 1; capture < kCaptures.size()) {
        // A controller that was never enabled has not read its pages yet, and must not lose them.
        if (!relation.data && !relation.dataStr.empty()) LoadUINodeData(index);
        const int page = sel < 0 ? state->selectedIndex() : sel;
        // The earlier list goes in so that other pages keep their entries. The text is rewritten
        // with it because enabling reads the pages from there; a capture that gives none empties
        // it.
        relation.data = kCaptures[capture](relation.data, *relation.go, page, state->GetPageCount());
        relation.dataStr = ToJsonText(relation.data);
    }
    return relation.data.has_value();
}

void StateController::SaveUINodeStates(int state, int sel) {
    Log::Info("Saving the node data of state {}", state);
    // SaveUINodeState passes over relations that do not follow `state`. With a negative `sel`,
    // each uses the current page of its own state.
    for (size_t i = 0; i < relationNodes.size(); ++i) SaveUINodeState(i, state, sel);
}

}  // namespace Tavlo
