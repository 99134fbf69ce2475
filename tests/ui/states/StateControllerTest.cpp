/*
 * Exercises StateController from authoring to play: relations are saved or written straight into
 * relationNodes, pages are chosen by index, and the driven image and text are read back. The
 * fixture gives each test a controller with one state, and an image and a text below it. A test
 * that writes the list itself and then looks at the nodes calls Reenable first, so that the
 * controller works from the new list.
 */
#include "engine/base/Json.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/Hierarchy.h"
#include "support/CanvasFixture.h"
#include "support/Content.h"
#include "text/TextStyle.h"
#include "ui/states/StateController.h"

namespace Testing {
namespace {

using namespace Tavlo;
using Relation = StateController::RelationNode;
// Stands for the state that mirrors a Button or Toggle. It is no position in states, so removing a
// state must leave it as it is.
constexpr int kBuiltIn = StateController::STATE_BUTTON_LIKE_INDEX;

// Page 1 is the one visible page, so a Visible relation hides its node on page 0. The other types
// take their values from dataStr.
Relation Relate(const Component& node, RelationType type, int state = 0, std::string dataStr = "") {
    Relation relation;
    relation.go = node.gameObject();
    relation.relationSetting.type = type;
    relation.relationSetting.state = state;
    relation.relationSetting.visiblePages = {1};
    relation.dataStr = std::move(dataStr);
    return relation;
}

class States : public CanvasFixture {
protected:
    // The member initialisers below have run by now, so all three components exist when the first
    // state is added.
    States() {
        controller->AddState();
        image->SetName("Image");
        text->SetName("Text");
    }
    void Reenable() {
        controller->SetEnabled(false);
        controller->SetEnabled(true);
    }

    Ref<StateController> controller = Add<StateController>({0, 0, 100, 100});
    Ref<Image> image = AddImage({0, 0, 50, 50}, Colors::kRed, controller->transform());
    Ref<Text> text = Add<Text>({0, 50, 50, 50}, controller->transform());
};

TEST_F(States, AnAuthoredTemplateIsPackedLoadedAndCopiedAndDrivesItsOwnNodes) {
    const auto style = text->gameObject()->AddComponent<TextStyle>();
    const auto badge = AddRect({}, controller->transform());
    badge->SetName("Badge");
    using enum RelationType;
    for (const Relation& relation : {Relate(*badge, Visible), Relate(*image, Position), Relate(*image, Size),
                                     Relate(*image, Color), Relate(*text, Text), Relate(*text, TextStyle)}) {
        ASSERT_EQ(controller->SaveRelation(relation, -1), "");
    }
    // The edits are made and saved while page 1 is chosen, since choosing a page applies its
    // stored look and would overwrite them.
    controller->states[0]->SetSelectedIndex(1);
    image->transform()->SetLocalPosition({12.5f, -40, 0});
    image->transform()->SetLocalScale({2, 3, 1});
    image->rectTransform()->SetSizeDelta({70, 30});
    image->SetColor(Colors::kBlue);
    text->SetText("第二");
    style->SetId(7);
    controller->SaveUINodeStates(0, -1);
    controller->states[0]->SetSelectedIndex(0);
    // Entry 1 is the image's Position relation. The image's middle is 25 from the corner of a
    // controller 100 wide, and 25 - 50 gives the -25 stored for page 0.
    EXPECT_EQ(controller->relationNodes[1].dataStr,
              R"({"data":[{"page":0,"x":-25.0,"y":-25.0},{"page":1,"x":12.5,"y":-40.0}]})");

    InstallContent(*this, {{"cards.ab/Card.json", SaveHierarchy(*controller->gameObject()).Dump()}});
    const auto loaded = LoadAssetNow<GameObject>(*this, "Card@cards");
    ASSERT_TRUE(loaded);
    for (const char* name : {"First", "Second"}) Instantiate(*loaded, canvas->transform())->SetName(name);

    RunLua(R"(
        function Look(name)
            local card = Morvex.GameObject.Find(name).transform
            local image, text = card:Find("Image"), card:Find("Text")
            return table.concat({tostring(card:Find("Badge").gameObject.activeSelf), image.localPosition.x,
                image.sizeDelta.x, image.localScale.y, image:GetComponent(Morvex.UI.Image).color.b,
                text:GetComponent(Morvex.UI.Text).text, Tavlo.UIUtil.GetTextStyle(card, "Text")}, " ")
        end
        Tavlo.StateController.GetController(Morvex.GameObject.Find("Second"), "c1").selectedIndex = 1)");
    EXPECT_EQ(RunLua("return Look('Second')"), "true 12.5 70 3 1 第二 7");
    EXPECT_EQ(RunLua("return Look('First')"), "false -25 50 1 0  0");
    EXPECT_EQ(Child<Image>(loaded, "Image")->color(), Colors::kRed);
}

TEST_F(States, TheLastEntryWinsAMissingOneGivesDefaultsAndBadDataSkipsItsRelation) {
    // The first relation's data breaks off and is logged once, leaving the text alone. In the
    // second, the entry without a page counts as page 0 and, being last, beats the red one.
    controller->relationNodes = {
        Relate(*text, RelationType::Text, 0, "{\"data\": ["),
        Relate(*image, RelationType::Color, 0,
               R"({"data":[{"page":0,"color":{"r":1}},{"color":{"g":1,"a":1},"note":"ignored"}]})"),
        Relate(*image, RelationType::Position, 0, R"({"data":[{"page":1,"x":100}]})")};
    controller->relationNodes[2].relationSetting.useTween = true;
    controller->relationNodes[2].relationSetting.tweenDuration = 0.5f;
    text->SetText("kept");
    Reenable();
    EXPECT_EQ(TakeLogged(LogType::Error, "page data"), 1);
    EXPECT_EQ(image->color(), Colors::kGreen);

    // No colour is stored for page 1, so it falls back to black instead of keeping green. The
    // position lacks only y, which becomes 0.
    controller->states[0]->SetSelectedIndex(1);
    EXPECT_EQ(image->color(), Colors::kBlack);
    EXPECT_EQ(text->text(), "kept");
    EXPECT_LT(image->transform()->localPosition().x, 0);
    Step(40);
    EXPECT_TRUE(Near(image->transform()->localPosition(), {100, 0, 0}));
}

TEST_F(States, VisibilityCombinesTwoStates) {
    struct Case {
        int second;
        bool either;
        int firstPage, secondPage;
        bool shown;
    };
    controller->AddState();
    controller->relationNodes = {Relate(*image, RelationType::Visible)};
    RelationSetting& setting = controller->relationNodes[0].relationSetting;
    setting.visiblePages2 = {1};
    // A second state of -1 counts as met: with OR the image shows although page 0 is not visible,
    // with AND the first state decides alone. An index past the end, 9, counts as unmet, so AND
    // hides the image even with both states on page 1.
    for (const Case test : {Case{-1, true, 0, 0, true},
                            {-1, false, 0, 0, false},
                            {1, false, 1, 0, false},
                            {1, false, 1, 1, true},
                            {1, true, 0, 1, true},
                            {9, false, 1, 1, false}}) {
        setting.visibleState2 = test.second;
        setting.visibleOR = test.either;
        Reenable();
        controller->states[0]->SetSelectedIndex(test.firstPage);
        controller->states[1]->SetSelectedIndex(test.secondPage);
        EXPECT_EQ(image->gameObject()->activeSelf(), test.shown) << test.second << test.either;
    }
}

TEST_F(States, TheBuiltInStateFollowsAButtonAndThenAToggle) {
    GameObject& object = *controller->gameObject();
    const auto button = object.AddComponent<Button>();
    object.AddComponent<EventTrigger>();
    controller->relationNodes = {Relate(*text, RelationType::Visible, kBuiltIn)};
    Reenable();
    EXPECT_FALSE(controller->CheckButtonLikeComponent(false));
    Step();
    user.Down({20, 20});
    EXPECT_TRUE(text->IsActive());
    user.Up();
    EXPECT_FALSE(text->IsActive());

    DestroyImmediate(button);
    const auto toggle = object.AddComponent<Toggle>();
    Reenable();
    toggle->SetIsOn(true);
    EXPECT_FALSE(text->IsActive()) << "the first change after enabling is only recorded";
    toggle->SetIsOn(false);
    // The link also runs backwards: page 1 of the built-in state switches the toggle on.
    controller->stateButtonComp->SetSelectedIndex(1);
    EXPECT_TRUE(text->IsActive() && toggle->isOn());

    // With nothing left to follow, the check drops the built-in state and sets the relation that
    // used it to -1.
    DestroyImmediate(toggle);
    controller->CheckButtonLikeComponent(false);
    EXPECT_FALSE(controller->stateButtonComp);
    EXPECT_EQ(controller->relationNodes[0].relationSetting.state, -1);
}

TEST_F(States, AuthoringKeepsNamesAndReferencesTrue) {
    controller->AddState();
    controller->AddState();
    for (const int state : {0, 1, 2, kBuiltIn}) {
        controller->relationNodes.push_back(Relate(*image, RelationType::Position, state));
    }
    // Removing state 1 turns its own relation to -1 and moves the one on state 2 down to 1; the
    // built-in index stays.
    controller->RemoveState(1);
    std::vector<int> followed;
    for (const Relation& relation : controller->relationNodes) followed.push_back(relation.relationSetting.state);
    EXPECT_THAT(followed, ElementsAre(0, -1, 1, kBuiltIn));
    EXPECT_EQ(controller->GenerateStateName(), "c2");

    text->gameObject()->AddComponent<TextStyle>();
    // The image already has a Position relation for state 0, so a second is refused. A refusal
    // returns its reason, and success an empty string.
    EXPECT_THAT(controller->SaveRelation(Relate(*image, RelationType::Position), -1), testing::EndsWith("Position"));
    EXPECT_NE(controller->SaveRelation(Relate(*text, RelationType::Color), -1), "");
    EXPECT_EQ(TakeLogged(LogType::Error, "not saved"), 2);
    EXPECT_EQ(controller->relationNodes.size(), 4u);

    const auto replacement = std::make_shared<StateController::StateNode>();
    replacement->name = "c3";
    // The other remaining state is called c3, so that name is refused. Under a free name the swap
    // succeeds, and page 3 does not carry over to the new state.
    controller->states[0]->SetSelectedIndex(3);
    EXPECT_NE(controller->SaveStateModify(replacement, 0), "");
    replacement->name = "mode";
    EXPECT_EQ(controller->SaveStateModify(replacement, 0), "");
    EXPECT_EQ(controller->GetState(0)->selectedIndex(), 0);
}

}  // namespace
}  // namespace Testing
