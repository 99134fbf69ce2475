/*
 * Feeds fingers, mouse, keys and focus changes into the engine as events and reads the polled
 * input state after the frames that take them in. Gestures run their own frames, while directly
 * posted events wait for the next step. Phases and the down and up flags last for one frame, so
 * the number of steps between an action and its check matters. The last test drives the same state
 * from a recorded text.
 */
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

namespace Testing {
namespace {

class InputTest : public EngineTest {
protected:
    Gestures user{*this};
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesAndTheFirstOneIsTheMouse) {
    user.Down({10, 20});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    user.Down({50, 50}, 3);
    user.MoveTo({60, 45}, 1, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Touches are indexed by position in the list, not by finger: index 1 holds finger 3. The
    // mouse stays with the first finger while the other one moves.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10, -5));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));

    user.Up();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch remains for the frame that reports it. After this step finger 3 is the one
    // left, so index 1 is out of range.
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_THAT(ErrorOf([] { Input::GetTouch(1); }), HasSubstr("no touch 1"));
}

TEST_F(InputTest, ClicksFasterThanFramesAreEachSeen) {
    for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::LinuxPlayer}) {
        options.platform = platform;
        Restart();
        // Four events are posted before a single frame runs. If they were taken in together, both
        // clicks would vanish.
        for (const float x : {1.f, 2.f}) {
            PostInputEvent(MouseEvent{PointerAction::Down, 0, {x, 0}});
            PostInputEvent(MouseEvent{PointerAction::Up, 0, {x, 0}});
        }
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            // A frame takes in one change of the button: frames 0 and 2 press, 1 and 3 release.
            // The position waits with them, so x reads 1, 1, 2, 2. On Android the mouse also
            // counts as a touch, even in the frame of its release.
            EXPECT_EQ(Input::GetMouseButtonDown(0), frame % 2 == 0);
            EXPECT_EQ(Input::GetMouseButtonUp(0), frame % 2 == 1);
            EXPECT_EQ(Input::mousePosition().x, 1 + frame / 2);
            EXPECT_EQ(Input::touchCount(), platform == RuntimePlatform::Android ? 1 : 0);
        }
    }
}

TEST_F(InputTest, AxesEaseAndLosingTheFocusLetsGoOfEverything) {
    user.KeyDown(KeyCode::D);
    // One frame moves the axis to 0.05, while the raw value jumps to 1. After the following frames
    // it rests at exactly 1 and does not overshoot.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05, 1e-4);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    user.Down({5, 5});
    Step(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);

    PostInputEvent(FocusLostEvent());
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::anyKey());
    // A value outside the key codes reads as not pressed.
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(-7)));
}

TEST_F(InputTest, ATouchBesideTheKeyboardDismissesItUnlessToldOtherwise) {
    PostInputEvent(KeyboardHeightEvent{300});
    TouchScreenKeyboard::Open();
    // The keyboard covers the lowest 300 units, so y = 500 lies outside it. This touch closes the
    // keyboard and is kept from the application.
    user.Down({10, 500});
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::area(), Rect());
    user.Up();

    TouchScreenKeyboard::SetConsumesOutsideTouches(false);
    TouchScreenKeyboard::Open();
    // A touch on the keyboard itself stays hidden, while finger 1 above it now gets through and
    // leaves the keyboard open. The height posted earlier still holds.
    user.Down({10, 100});
    user.Down({10, 500}, 1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(TouchScreenKeyboard::area().height, 300);
}

TEST_F(InputTest, AReplayPlaysEachLineInItsFrame) {
    // The entry for frame 3 stands before that for frame 2: the number decides, not the order in
    // the file. Comments and empty lines are skipped, and a text runs to the end of its line.
    options.inputPath = folder.Write("input.txt",
                                     "# a comment\n3 up 0 7 8\n2 down 0 5 6\n\n3 key leftshift down\n"
                                     "3 key A down\n3 text 你好 there\n");
    Restart();
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    Step();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 6));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The second stroke is the A, pressed while shift is held.
    EXPECT_TRUE(Input::keyStrokes()[1].shift);
    EXPECT_EQ(RunLua("return Morvex.Input.inputString .. tostring(Morvex.Input.GetKeyDown(Morvex.KeyCode.A))"),
              "你好 theretrue");

    for (const std::string line : {"x down 0 1 2", "1 down -1 1 2", "1 move 0 1", "1 up 0 1 nan", "1 key Nope up",
                                   "1 key A sideways", "1 jump", "1 down 0 1 2 3"}) {
        EXPECT_THAT(ErrorOf([&] { ParseInputReplay("1 text fine\n" + line); }), HasSubstr("line 2")) << line;
    }
}

}  // namespace
}  // namespace Testing
