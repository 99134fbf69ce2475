#pragma once

#include <array>
#include <memory>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/states/PageData.h"

namespace Morvex {
class Button;
class Toggle;
}  // namespace Morvex

namespace Tavlo {

struct RelationSetting {
    static void Describe(Morvex::Fields<RelationSetting>& fields);

    int state = 0;  // -1 for none
    RelationType type = RelationType::Visible;
    std::vector<int> visiblePages;
    int visibleState2 = -1;
    std::vector<int> visiblePages2;
    bool visibleOR = false;
    /// For position and scale.
    bool useTween = false;
    float tweenDuration = 0;
    Morvex::Ease tweenEase = Morvex::Ease::Unset;
};

/// Named states with pages, and relations that say how a node looks on each page of the state that it follows. On an
/// object with a button or a toggle, one more state follows that control.
class StateController final : public Morvex::Behaviour {
public:
    /// What relations call the state that follows the control.
    static constexpr int STATE_BUTTON_LIKE_INDEX = 10000;
    /// The authoring tool's labels for the relation types.
    static constexpr std::array<std::string_view, 6> s_relations = {"Visible", "Position", "Size and scale",
                                                                    "Colour",  "Text",     "TextStyle"};

    /// Scripts share it, and may hold it after its controller is gone.
    class StateNode {
    public:
        static void Describe(Morvex::Fields<StateNode>& fields);

        int selectedIndex() const { return _selectedIndex; }
        /// Any number is accepted, a page or not.
        void SetSelectedIndex(int page);
        int lastSelectedIndex() const { return _lastSelectedIndex; }
        int GetPageCount() const { return static_cast<int>(pages.size()); }
        void SetController(const Morvex::Ref<StateController>& controller) { _controller = controller; }

        /// Presses arrive only through an event trigger on the button's object.
        void BindButton(Morvex::Button& button);
        void BindToggle(Morvex::Toggle& toggle, bool callOnEnable);
        void ReleaseButtonComp();
        bool HasButtonLikeComp() const { return _button || _toggle; }

        std::string name;
        std::vector<std::string> pages{"", ""};
        int sel = 0;  // the page to restore when the controller is enabled

    private:
        void ReleaseButton();
        void ReleaseToggle() { _toggleListener.Reset(); }
        void OnButtonDown();
        void OnButtonUp();
        void OnToggle(bool isOn);
        void TurnTo(int page);
        void NamePages(std::string first, std::string second);

        Morvex::Ref<StateController> _controller;
        int _lastSelectedIndex = -1;
        int _selectedIndex = -1;
        Morvex::Ref<Morvex::Button> _button;
        std::vector<Morvex::Subscription> _entries;
        Morvex::Ref<Morvex::Toggle> _toggle;
        Morvex::Subscription _toggleListener;
        bool ignoreFirstToggleChanged = false;
    };
    using State = std::shared_ptr<StateNode>;

    struct RelationNode {
        static void Describe(Morvex::Fields<RelationNode>& fields);

        bool FollowState(int state) const;

        Morvex::Ref<Morvex::GameObject> go;
        RelationSetting relationSetting;
        std::string dataStr;
        PageData data;           // read from dataStr at each enabling
        Morvex::TweenPtr tween;  // toward the page that was applied last
    };

    static void Describe(Morvex::Fields<StateController>& fields);
    /// The first authored state of that name; none, with an error in the log, when the object has no controller.
    static State GetController(const Morvex::GameObject& scriptRoot, std::string_view name);

    /// None for an index that names no state.
    State GetState(int index) const;
    /// Binds the built-in state to the object's control, or drops it when that is gone. True for a new binding.
    bool CheckButtonLikeComponent(bool callOnEnable);
    bool hasStateButtonComp() const { return stateButtonComp && stateButtonComp->HasButtonLikeComp(); }
    /// False for a relation that is to be passed over.
    bool LoadUINodeData(size_t index);

    // The operations of the authoring tool. Those that give a text give the empty one for success, or else a message,
    // and then they have changed nothing.
    int GetStateCount() const { return static_cast<int>(states.size()); }
    std::string GetStateName(int index) const;
    std::vector<std::string> GetStateNames(bool* hasButtonLikeComp) const;
    std::string GenerateStateName() const;
    std::string CheckStateName(std::string_view name, int index) const;
    void AddState();
    /// An index out of range removes the last. Throws when there is none.
    void RemoveState(int index);
    std::string SaveStateModify(const State& node, int index);

    static std::string CheckRelationNodeCorret(const RelationNode* node);
    static std::string CheckConflict(const RelationNode& node1, const RelationNode& node2);
    std::string CheckRelationNodeConflict(const RelationNode& node, int index) const;
    /// An index out of range appends.
    std::string SaveRelation(RelationNode node, int index);
    /// Captures the node's look as page `sel` (negative: the current one), if the relation follows `followState`
    /// (negative: any). Tells whether the relation has data then.
    bool SaveUINodeState(size_t index, int followState, int sel);
    void SaveUINodeStates(int state, int sel);

    std::vector<State> states;
    State stateButtonComp;
    std::vector<RelationNode> relationNodes;

private:
    void OnFieldsSet() override;
    void OnEnable() override;

    void InitStates();
    void InitUINodeState();
    void DropButtonLikeState();
    void OnStatePageChanged(const StateNode& state, int curr);
    /// With the current page of that state, if there is one.
    bool RefreshWithState(size_t relation, int state);
    void RefreshUINodeState(size_t relation, int curr);
    bool IsVisible(const RelationSetting& setting) const;
};

}  // namespace Tavlo
