/*
 * Checks which postures a Lua listener reports for simulated touches. Listen makes the listener
 * write its callbacks into a Lua table, the tests then drive the screen through `user`, and Heard
 * returns the table as text. Heard also empties it, so a comparison covers what was reported since
 * the previous call.
 */
#include "support/EngineTest.h"
#include "support/Gestures.h"

namespace Testing {
namespace {

class FingerPostureTest : public EngineTest {
protected:
    void Listen() {
        RunLua(R"(
            heard = {}
            listener = Morvex.GameObject.New("Listener"):AddComponent(Tavlo.FingerPostureListener)
            for name, field in pairs{begin = "onOneFingerTouchBegin", touch = "onOneFingerTouch",
                    ["end"] = "onOneFingerTouchEnd", both = "onTwoFingerBegin", move = "onTwoFingerMove",
                    stretch = "onTwoFingerStretch", rotate = "onTwoFingerRotate", apart = "onTwoFingerEnd"} do
                listener[field] = function(...)
                    local words = {name}
                    for i, v in ipairs{...} do
                        words[i + 1] = type(v) == "number" and ("%.0f"):format(v) or ("%.0f,%.0f"):format(v.x, v.y)
                    end
                    heard[#heard + 1] = table.concat(words, " ")
                end
            end)");
    }
    std::string Heard() { return RunLua("local text = table.concat(heard, '; ') heard = {} return text"); }

    Gestures user{*this};
};

TEST_F(FingerPostureTest, OneFingerReportsAfterADelayAndThenEveryFrame) {
    Listen();
    user.Tap({10, 20});
    EXPECT_EQ(Heard(), "begin 10,20; end 10,20");
    user.Down({10, 20});
    // Moving soon after the touch reports nothing more. The first later report then covers the
    // whole way, from 10,20 to 30,20, and the second has a delta of 0,0.
    user.MoveTo({30, 20}, 4);
    EXPECT_EQ(Heard(), "begin 10,20");
    Step(2, 0.05);
    user.Up();
    EXPECT_EQ(Heard(), "touch 30,20 10,20 20,0; touch 30,20 30,20 0,0; end 30,20");
}

TEST_F(FingerPostureTest, TwoFingersGiveEachPosture) {
    struct Case {
        Vector2 move0, move1;
        const char* posture;
    };
    // The fingers start 100 apart, so ending at 80 and 220 gives a stretch of 140 - 100 = 40. A
    // rotate names the point where the old and new lines through the fingers cross, then the
    // finger that moved farther: the line from 100,225 to 200,325 meets y = 300 at 175,300. Shifts
    // of 9 pixels report nothing.
    const Case cases[] = {
        {{-20, 0}, {20, 0}, "stretch 40 80,300 220,300"},     {{}, {-30, 0}, "stretch -30 100,300 170,300"},
        {{20, 0}, {20, 0}, "move 120,300 220,300 20,0 20,0"}, {{0, 20}, {0, 15}, "move 100,320 200,315 0,20 0,15"},
        {{}, {0, 100}, "rotate 45 100,300 200,400"},          {{0, 100}, {}, "rotate -45 200,300 100,400"},
        {{0, -75}, {0, 25}, "rotate 45 175,300 100,225"},     {{0, 9}, {9, 0}, ""}};
    Listen();
    for (const Case& each : cases) {
        user.Down({100, 300}, 0);
        user.Down({200, 300}, 1);
        EXPECT_EQ(Heard(), "begin 100,300; end 100,300; both 100,300 200,300");
        user.MoveBy(each.move0, 1, 0);
        user.MoveBy(each.move1, 1, 1);
        Step(3, 0.1);
        EXPECT_EQ(Heard(), each.posture);
        user.Up(0);
        // The finger still down starts over as a single touch.
        EXPECT_THAT(Heard(), testing::StartsWith("apart; begin"));
        user.Up(1);
        Heard();
    }
}

TEST_F(FingerPostureTest, AThirdFingerOrAnUnseenReleaseEndsThePosture) {
    Listen();
    for (const int finger : {0, 1, 2}) user.Down({10 * finger, 5}, finger);
    user.Up(0);
    EXPECT_EQ(Heard(), "begin 0,5; end 0,5; both 0,5 10,5; apart; both 10,5 20,5");
    RunLua("listener.enabled = false");
    user.Up(1);
    user.Up(2);
    // This finger goes down while the listener is disabled and gets no begin afterwards.
    user.Down({1, 1});
    RunLua("listener.enabled = true");
    Step(2);
    EXPECT_EQ(Heard(), "apart");
}

TEST_F(FingerPostureTest, TheMouseStretchesAroundAFingerLeftWithShift) {
    options.platform = RuntimePlatform::LinuxPlayer;
    Restart();
    Listen();
    RunLua("listener.useMouse = true");
    user.Tap({100, 100});
    user.KeyDown(KeyCode::LeftShift);
    Heard();
    // The finger left at 100,100 is 50 away from the mouse, then 80, hence a stretch of 30.
    user.Down({150, 100});
    user.MoveTo({180, 100});
    Step(1, 0.1);
    EXPECT_EQ(Heard(), "end 150,100; both 150,100 100,100; stretch 30 180,100 100,100");
}

}  // namespace
}  // namespace Testing
