/*
 * Plays gestures, key presses and focus changes into the engine and compares the order of the
 * resulting events with a text log. The handlers of the button and the listeners of the view
 * append words to one string, which a test takes and empties between steps. The raycaster sits on
 * an object below the button that handles nothing itself, so presses have to climb to the button
 * and drags one level further to the view. Restarting the engine calls for building these objects
 * again.
 */
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/InputEvent.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

namespace Testing {
namespace {

/// Makes its object a target in a rectangle of the screen.
class Area final : public BaseRaycaster {
public:
    void Raycast(Vector2 point, std::vector<RaycastResult>& results) override {
        // The other fields of the hit stay as a test has set them, which lets the sorting test
        // choose depths and distances.
        hit.gameObject = gameObject();
        if (rect.Contains(point)) results.push_back(hit);
    }

    Rect rect{0, 0, 100, 100};
    RaycastResult hit;
};

// Writes one word per event, with a space after it; a click also carries its count, as in "click2
// ".
class Pressable final : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public ISelectHandler,
                        public IDeselectHandler,
                        public ISubmitHandler {
public:
    void OnPointerDown(PointerEventData&) override { *log += "down "; }
    void OnPointerUp(PointerEventData&) override { *log += "up "; }
    void OnPointerClick(PointerEventData& data) override { *log += fmt::format("click{} ", data.clickCount); }
    void OnSelect() override { *log += "select "; }
    void OnDeselect() override { *log += "deselect "; }
    void OnSubmit() override { *log += "submit "; }

    // Must be set before the first event, since the handlers use it unchecked. The string belongs
    // to the fixture.
    std::string* log = nullptr;
};

/// A button inside a view that listens for drags.
class EventSystemTest : public EngineTest {
protected:
    // Kept apart from SetUp so that a test can call it again after a restart. The tree is view,
    // button, area, from the top down.
    void Build() {
        view = Spawn<EventTrigger>();
        using enum EventTriggerType;
        for (const auto& [type, word] : {std::pair(BeginDrag, "begin "),
                                         {Drag, "drag "},
                                         {EndDrag, "end "},
                                         {Drop, "drop "},
                                         {Scroll, "scroll "}}) {
            view->On(type).AddListener([this, word](const PointerEventData&) { log += word; });
        }
        button = Spawn<Pressable>(view->transform());
        button->log = &log;
        Spawn<Area>(button->transform());
    }
    void SetUp() override { Build(); }
    // Empties the log as well, so the next check sees just what happened since this one.
    std::string Take() { return std::exchange(log, ""); }

    std::string log;
    Ref<EventTrigger> view;
    Ref<Pressable> button;
    Gestures user{*this};
};

TEST_F(EventSystemTest, APressClicksUnlessItLeavesDragsOrIsCancelled) {
    // The finger moves about 7 units, which is too little for a drag, so this is still a click.
    // The tap that follows at the same place counts as the second click.
    user.Drag({50, 50}, {55, 55}, 2);
    user.Tap({50, 50});
    EXPECT_EQ(Take(), "down up click1 down up click2 ");

    // Six units are no drag either, but the finger ends at x = 101, outside the area that reaches
    // to 100, so the click is lost.
    user.Drag({95, 50}, {101, 50}, 1);
    EXPECT_EQ(Take(), "down up ");
    // The steps reach 6, 12 and 18 units. At 12 the drag begins: the button gets its "up" without
    // a click and the view its first "drag", and the step to 18 brings the second. The drop comes
    // before the end.
    user.Drag({50, 50}, {50, 68}, 3);
    EXPECT_EQ(Take(), "down begin up drag drag drop end ");

    user.Down({50, 50});
    // Losing the focus releases the button but does not click it.
    PostInputEvent(FocusLostEvent());
    Step();
    EXPECT_EQ(Take(), "down up ");

    user.Down({50, 50});
    user.MoveBy({20, 0});
    // Switching the system off ends the drag at once and without a drop. The later move and
    // release are not reported.
    EventSystem::SetEnabled(false);
    user.MoveBy({5, 0});
    user.Up();
    EXPECT_EQ(Take(), "down begin up drag end ");

    // A finger that came down while it was off only hovers.
    view->On(EventTriggerType::PointerEnter).AddListener([&](const PointerEventData&) { log += "enter "; });
    user.Down({50, 50});
    EventSystem::SetEnabled(true);
    user.MoveBy({20, 0}, 3);
    user.Up();
    EXPECT_EQ(Take(), "enter ");
}

TEST_F(EventSystemTest, TheMouseHoversAndScrollsOnTheDesktop) {
    options.platform = RuntimePlatform::LinuxPlayer;
    Restart();
    Build();
    view->On(EventTriggerType::PointerEnter).AddListener([&](const PointerEventData&) { log += "enter "; });
    view->On(EventTriggerType::PointerExit).AddListener([&](const PointerEventData&) { log += "exit "; });

    // Two steps inside the area give a single "enter".
    user.MoveTo({50, 50}, 2);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    user.Tap({50, 50});
    user.Wheel({50, 50}, 1);
    user.MoveTo({200, 50});
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EXPECT_EQ(Take(), "enter down up click1 scroll exit ");
}

TEST_F(EventSystemTest, HitsAreSortedByCameraThenSortingThenDistanceThenDepth) {
    // Each entry beats the next by one key and is worse in a lesser one where that matters: the
    // first wins by camera depth in spite of layer -1, the second by layer in spite of order -5,
    // the third by order in spite of distance 9. Then distance 1 beats 2, and depth 7 beats 6.
    const RaycastResult frontFirst[] = {{.cameraDepth = 2, .sortingLayer = -1},
                                        {.cameraDepth = 1, .sortingLayer = 1, .sortingOrder = -5},
                                        {.cameraDepth = 1, .sortingOrder = 3, .distance = 9},
                                        {.cameraDepth = 1, .distance = 1},
                                        {.cameraDepth = 1, .distance = 2, .depth = 7},
                                        {.cameraDepth = 1, .distance = 2, .depth = 6}};
    // Created out of order, so that the order of creation cannot give the right answer by chance.
    for (const int place : {3, 0, 5, 1, 4, 2}) {
        GameObject::New(std::to_string(place))->AddComponent<Area>()->hit = frontFirst[place];
    }
    for (const RaycastResult& hit : EventSystem::RaycastAll({1, 1})) log += hit.gameObject->name();
    // The names are the places in the table. The fixture's own area has default values and comes
    // last.
    EXPECT_EQ(log, "012345Area");
}

TEST_F(EventSystemTest, TheSelectionGetsKeysAndAPressElsewhereClearsIt) {
    EventSystem::SetSelectedGameObject(button->gameObject());
    user.PressKey(KeyCode::Return);
    user.Tap({50, 50});
    // Nothing lies at this point, so the selection is cleared and the second Return finds nobody
    // to submit to. The tap on the selected button before it changed nothing.
    user.Tap({500, 500});
    user.PressKey(KeyCode::Return);
    EXPECT_EQ(Take(), "select submit down up click1 deselect ");
}

TEST_F(EventSystemTest, AHandlerMayFailOrDestroyEverythingInTheMiddleOfADrag) {
    StartManagers();
    // This listener runs after the one that writes "begin ". It destroys the view, and with it the
    // button and the area, then reads the event data and fails.
    RunLua(R"(
        local systems = Morvex.EventSystems
        local trigger = Morvex.GameObject.Find('EventTrigger'):GetComponent(systems.EventTrigger)
        trigger:On(systems.EventTriggerType.BeginDrag):AddListener(function(data)
            Morvex.Object.DestroyImmediate(data.pointerDrag)
            error('at ' .. data.position.y)
        end))");
    // The first of the two steps goes from y = 50 to 70 and begins the drag, hence "at 70". No
    // "up", "drag" or "end" may reach the destroyed objects afterwards.
    user.Drag({50, 50}, {50, 90}, 2);
    EXPECT_EQ(Take(), "down begin ");
    EXPECT_EQ(TakeLogged(LogType::Exception, "at 70"), 1);
}

}  // namespace
}  // namespace Testing
