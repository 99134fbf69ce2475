/*
 * Plays simulated touches on button-like controls and compares the events, sounds, sizes and
 * positions that follow. Lua listeners append words to the global heard, which a test reads and
 * empties between gestures. Apart from the first test, the controls are built from stored JSON,
 * where a value such as "#State" refers to an object of the same tree by name. Time is counted in
 * stepped frames, so the frame counts are part of each expectation.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/device/Profiler.h"
#include "loading/AsyncImage.h"
#include "support/CanvasFixture.h"
#include "support/Content.h"
#include "text/TextStyle.h"
#include "ui/controls/UICustomButton.h"

namespace Testing {
namespace {

using namespace Tavlo;

class Buttons : public CanvasFixture {
protected:
    Buttons() {
        // The two sprites differ in colour so that a test can tell from one pixel which of them a
        // button is showing.
        InstallContent(*this, {{"atlas/elements2.ab/elements2.atlas/anniu04.png", PngOf(4, 4, Colors::kGreen)},
                               {"atlas/elements2.ab/elements2.atlas/anniu05.png", PngOf(4, 4, Colors::kGray)}});
        // Note returns a function instead of recording at once, so its result can be passed as a
        // listener. The space added after each word is why the expected strings end in one.
        RunLua("heard = '' function Note(what) return function() heard = heard .. what .. ' ' end end");
    }
    // Reading also empties heard, so each expectation covers just what happened since the previous
    // call.
    std::string TakeHeard() { return RunLua("local all = heard heard = '' return all"); }
    // Holds without moving, so no drag can begin. The count includes the frame of the release: 18
    // steps 17 frames between Down and Up.
    void Hold(Vector2 point, int frames) {
        user.Down(point);
        Step(frames - 1);
        user.Up();
    }
};

TEST_F(Buttons, APressIsAClickALongPressWithPulsesOrADragOfTheViewBehind) {
    const auto view = Add<ScrollRect>({0, 0, 200, 200});
    // The content is 400 high in a view of 200, which leaves 200 to scroll when the button in
    // front of it is dragged.
    view->content = AddRect({0, -200, 200, 400}, view->transform());
    AddImage({0, 200, 200, 200}, Colors::kWhite, view->content)
        ->gameObject()
        ->AddComponent<UICustomButton>()
        ->SetName("B");
    RunLua(R"(local button = Morvex.GameObject.Find("B"):GetComponent(Tavlo.UICustomButton)
              for _, name in ipairs({"PressDown", "Click", "LongPress", "Pulse", "PressUp"}) do
                  button["on" .. name]:AddListener(Note(name))
              end)");
    Step();
    Hold({50, 50}, 18);
    EXPECT_EQ(TakeHeard(), "PressDown Click PressUp ");
    // The whole marker list is compared: one marker for the click, carrying the object's name,
    // then one for the release.
    EXPECT_THAT(Profiler::GetMarkers(), ElementsAre(HasSubstr("CustomButton.OnClick B"), HasSubstr("OnPressUp")));
    Hold({50, 50}, 60);
    // LongPress and the first Pulse may come in either order, but there must be three pulses, and
    // a press that became long gives no Click.
    EXPECT_THAT(TakeHeard(), testing::AnyOf("PressDown LongPress Pulse Pulse Pulse PressUp ",
                                            "PressDown Pulse LongPress Pulse Pulse PressUp "));
    user.Drag({50, 20}, {50, 140}, 40);
    EXPECT_EQ(TakeHeard(), "PressDown PressUp ");
    // The drag covers 120 of the 200 that can scroll, which would take the position from 1 to
    // about 0.4. The bound of 0.6 leaves room for movement used up before the drag begins.
    EXPECT_LT(view->verticalNormalizedPosition(), 0.6f);
}

TEST_F(Buttons, CompanionsDressSwellAndSound) {
    RunLua("Tavlo.UISound.playSoundCallback = function(id) Note(id)() end");
    const auto object = AddStored(R"({"components": {"Image": {}, "AsyncImage": {}, "Toggle": {"transition": 0},
        "ButtonEx": {}, "ToggleEx": {"_toggleText": "#State"}, "UIClickAnim": {}, "UISound": {}}, "children": [
        {"name": "Label", "components": {"Text": {}, "TextStyle": {}}},
        {"name": "State", "components": {"Text": {}, "TextStyle": {}}}]})");
    // The number of frames until the sprite shows is not fixed here, so the test polls the centre
    // pixel.
    ASSERT_TRUE(StepUntil([&] { return SameColor(DrawFrame().at(100, 100), Colors::kGreen); }));
    user.Down({100, 100});
    Step(20);
    EXPECT_EQ(object->transform()->localScale(), Vector3(1.02f));
    user.Up();
    Step(20);
    EXPECT_EQ(Child<TextStyle>(object, "State")->id(), 14);

    // Switching off interaction changes the sprite and the label's style, and a press no longer
    // swells the object.
    object->GetComponent<Toggle>()->SetInteractable(false);
    ASSERT_TRUE(StepUntil([&] { return SameColor(DrawFrame().at(100, 100), Colors::kGray); }));
    EXPECT_EQ(Child<TextStyle>(object, "Label")->id(), 9);
    user.Down({100, 100});
    Step(5);
    EXPECT_EQ(object->transform()->localScale(), Vector3(1));
    // The second press has not been released when the object is switched off. The sounds are read
    // just once, so the three ids cover the whole test in order.
    object->SetActive(false);
    EXPECT_EQ(TakeHeard(), "102 101 103 ");
}

TEST_F(Buttons, AStoredListenerDrivesASwitchWithoutAScript) {
    // The stored data alone connects the toggle's event to the showLeft property of the Switch
    // child. The first tap turns the toggle on and shows Left, the second turns it off and shows
    // Right.
    const auto object = AddStored(R"({"components": {"Image": {}, "Toggle": {},
        "StoredListener": {"event": "onValueChanged", "target": "#Switch", "property": "showLeft"}}, "children": [
        {"name": "Switch", "components": {"GameObjectSwitch": {"_left": "#Left", "_right": "#Right"}}},
        {"name": "Left"}, {"name": "Right"}]})");
    Step();
    for (const bool left : {true, false}) {
        user.Tap({100, 100});
        EXPECT_EQ(object->transform()->Find("Left")->gameObject()->activeSelf(), left);
        EXPECT_EQ(object->transform()->Find("Right")->gameObject()->activeSelf(), !left);
    }
    // A property name that cannot be bound is refused while the object is being loaded, not when
    // the event first fires.
    EXPECT_THROW(AddStored(R"({"components": {"StoredListener": {"property": "colour"}}})"), Error);
}

TEST_F(Buttons, AVerticalTabStripResizesFadesAndMovesItsHighlight) {
    // A tab fades between these two layers: hl is opaque while the tab is selected and normal
    // while it is not. Bare is given neither.
    const std::string layers = R"("children": [{"name": "hl", "components": {"CanvasGroup": {"alpha": 0}}},
                                               {"name": "normal", "components": {"CanvasGroup": {}}}])";
    const auto strip = AddStored(R"({"components": {"RectTransform": {}, "UIScrollTab": {"_vertical": true,
        "_cellInfo": [40, 20, 60, 30], "_btnList": ["#A", "#B", "#Bare"], "_hlImg": "#Glow"}}, "children": [
        {"name": "Slide", "children": [{"name": "Glow", "components": {"Image": {"raycastTarget": false}}}]},
        {"name": "A", "components": {"Image": {}, "Button": {}}, )" +
                                 layers + R"(},
        {"name": "B", "components": {"Image": {}, "Button": {}}, )" +
                                 layers + R"(},
        {"name": "Bare", "components": {"Image": {}, "Toggle": {}}}]})");
    const auto highlight = Child<Transform>(strip, "Slide");
    Step(60);
    // The tab without layers is reported once and still works: the last tap selects it and brings
    // the highlight to zero.
    EXPECT_EQ(TakeLogged(LogType::Error, "_hlImg or _normalImg is null, trans.name = Bare"), 1);
    EXPECT_EQ(highlight->localPosition(), Vector3(0, 20, 0));
    EXPECT_GE(Child<CanvasGroup>(strip, "B/hl")->alpha(), 0.99f);

    user.Tap({100, 150});
    Step(60);
    // The highlight stands 20 higher for each tab from Bare up to A: 0, 20, 40. Bare, not selected
    // here, has the last two numbers of _cellInfo as its size.
    EXPECT_EQ(highlight->localPosition(), Vector3(0, 40, 0));
    EXPECT_EQ(Child<RectTransform>(strip, "Bare")->sizeDelta(), Vector2(60, 30));
    EXPECT_GE(Child<CanvasGroup>(strip, "B/normal")->alpha(), 0.99f);
    user.Tap({100, 95});
    Step(60);
    EXPECT_EQ(highlight->localPosition(), Vector3());
}

TEST_F(Buttons, AToggleSliderJumpsAtFirstAndGlidesLater) {
    // B lies 9 higher than A, yet the mark must end at y 0, because a horizontal slider follows x
    // alone.
    const auto bar = AddStored(R"({"name": "Bar", "components": {"ToggleGroup": {}}, "children": [
        {"name": "A", "components": {"RectTransform": {"anchoredPosition": [-40, 0]}, "Toggle": {"group": "#Bar", "isOn": true}}},
        {"name": "B", "components": {"RectTransform": {"anchoredPosition": [40, 9]}, "Toggle": {"group": "#Bar"}}},
        {"name": "Mark", "components": {"ToggleSlider": {"toggleGroup": "#Bar", "Horizontal": true}}}]})");
    const auto mark = Child<Transform>(bar, "Mark");
    Step();
    EXPECT_EQ(mark->localPosition().x, -40);
    Child<Toggle>(bar, "B")->SetIsOn(true);
    Step(6);
    // Six frames after the change the mark must still be on its way, unlike the first placement,
    // which is complete after one step.
    EXPECT_LT(std::abs(mark->localPosition().x), 39);
    Step(30);
    EXPECT_EQ(mark->localPosition(), Vector3(40, 0, 0));
}

TEST_F(Buttons, TheSkillStickTellsALongPressFromAiming) {
    const auto stick = AddStored(R"({"name": "Stick", "components": {"Image": {},
        "UISkillShortCutItem": {"_back": "#Back", "_point": "#Knob", "_radius": 40}}, "children": [
        {"name": "Back", "components": {"RectTransform": {}}}, {"name": "Knob", "components": {"RectTransform": {}}}]})");
    // These callbacks are assigned, not added as listeners. The drag handler overwrites the global
    // aim, so the test sees the last direction reported.
    RunLua(R"(local stick = Morvex.GameObject.Find("Stick"):GetComponent(Tavlo.UISkillShortCutItem)
              for _, name in ipairs({"PointerDown", "PointerUp", "LongPress", "LongPressUp", "DragBegin", "DragEnd"}) do
                  stick["on" .. name] = Note(name)
              end
              stick.onDrag = function(direction) aim = ("%.2f %.2f"):format(direction.x, direction.y) end)");
    Step();
    Hold({100, 100}, 36);
    EXPECT_EQ(TakeHeard(), "PointerDown LongPress PointerUp ");
    // The finger moves by (60, 80), a length of 100. The reported direction is that divided by its
    // length, (0.6, 0.8), and the knob stops at the radius of 40, at (24, 32).
    user.Drag({100, 100}, {160, 180}, 50);
    EXPECT_EQ(TakeHeard(), "PointerDown DragBegin LongPressUp PointerUp DragEnd ");
    EXPECT_EQ(RunLua("return aim"), "0.60 0.80");
    EXPECT_TRUE(Near(Child<RectTransform>(stick, "Knob")->anchoredPosition(), {24, 32}));
}

}  // namespace
}  // namespace Testing
