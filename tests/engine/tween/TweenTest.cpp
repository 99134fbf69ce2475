/*
 * Runs tweens by stepping the clock and compares the target with values worked out by hand. Linear
 * in the fixture starts a movement along x from wherever the target is, and After advances one
 * frame and reads x back. The cases cover delays, loops, sequences and early ends, and the same
 * tweens driven from Lua.
 */
#include "engine/base/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class TweenTest : public EngineTest {
protected:
    TweenPtr Linear(float endValue, float duration) {
        return DOLocalMoveX(*target, endValue, duration)->SetEase(Ease::Linear);
    }
    float After(double seconds) {
        Step(1, seconds);
        return target->localPosition().x;
    }

    Ref<Transform> target = GameObject::New()->transform();
    int completions = 0;
};

TEST(Ease, NumbersNameTheUsualCurvesAndNoneOfThemJumps) {
    // 0 and the unknown 99 both give 1 - 0.75 * 0.75 = 0.4375, so a number without a curve of its
    // own gets the same curve as 0.
    const std::pair<int, float> atAQuarter[] = {{0, 0.4375},  {1, 0.25},    {2, 0.0761},   {3, 0.3827},  {4, 0.1464},
                                                {5, 0.0625},  {9, 0.5781},  {13, 0.0313},  {15, 0.7627}, {18, 0.8232},
                                                {21, 0.6614}, {24, 0.9116}, {26, -0.0641}, {27, 0.8174}, {30, 0.4727},
                                                {32, 0.75},   {99, 0.4375}};
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(EvaluateEase(Ease(ease), 0.25f), value, 1e-3) << ease;
    // Here the second arc of the bounce is at its lowest point, 0.75.
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 1.5f / 2.75f), 0.75, 1e-4);

    for (int ease = 1; ease <= 35; ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(EvaluateEase(Ease(ease), i / 1000.f), EvaluateEase(Ease(ease), (i + 1) / 1000.f), 0.05) << ease;
        }
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    Linear(10, 0.2f)->SetDelay(0.1f)->OnComplete([&] { ++completions; });
    EXPECT_EQ(After(0.05), 0);
    target->SetLocalPosition({2, 5, 0});
    // The delay ends at 0.1, when x is 2, so halfway through the movement x is 6; a start read at
    // creation would give 5.
    EXPECT_NEAR(After(0.15), 6, 1e-3);
    EXPECT_EQ(After(0.1), 10);
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target->localPosition().y, 5);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, EndsQuietlyWhenKilledOrItsTargetIsDestroyed) {
    Linear(10, 0.2f)->OnComplete([&] { ++completions; });
    After(0.1);
    EXPECT_EQ(Tweens::Kill(target), 1);
    EXPECT_NEAR(After(0.2), 5, 1e-3);

    const TweenPtr tween = Linear(0, 0.2f)->OnComplete([&] { ++completions; });
    DestroyImmediate(target->gameObject());
    // After would read the destroyed target, so this steps directly.
    Step(20);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, LoopsAndClocks) {
    Time::SetTimeScale(0);
    const TweenPtr tween = Linear(10, 0.2f)->SetLoops(2, LoopType::Yoyo);
    EXPECT_EQ(After(0.1), 0);
    tween->SetClock(TweenClock::Unscaled);
    // The frame under time scale 0 did not count. After 0.25 the first loop is over and a quarter
    // of the way back is done: 10 - 2.5.
    EXPECT_NEAR(After(0.25), 7.5, 1e-3);
    EXPECT_EQ(After(0.25), 0);
    EXPECT_EQ(tween->state(), TweenState::Completed);
}

TEST_F(TweenTest, ASequencePlaysInOrderInEveryLoop) {
    const auto sequence = Sequence::New()
                              ->AppendCallback([&] { completions += 10; })
                              ->Append(Linear(10, 0.1f))
                              ->AppendCallback([&] { ++completions; })
                              ->AppendInterval(0.1f)
                              ->Append(Linear(30, 0.1f));
    sequence->SetLoops(2);
    EXPECT_THAT(ErrorOf([&] { sequence->Append(sequence); }), HasSubstr("not free"));
    EXPECT_NEAR(After(0.05), 5, 1e-2);
    // These are the times 0.15 to 0.65 with loops of 0.3: the pause, halfway from 10 to 30, then 5
    // again, because the second loop starts from 0 and not from 30.
    for (const float expected : {10, 20, 5, 10, 20, 30}) EXPECT_NEAR(After(0.1), expected, 1e-2);
    // Each of the two loops adds 10 + 1.
    EXPECT_EQ(completions, 22);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, RotationTakesTheShortWay) {
    target->SetLocalEulerAngles({0, 350, 0});
    DOLocalRotate(*target, {0, 30, 0}, 0.2f)->SetEase(Ease::Linear);
    After(0.1);
    // The short way leads up by 40, from 350 to 390, so its middle is 370, or 10; the long way
    // would pass 190.
    EXPECT_NEAR(target->localEulerAngles().y, 10, 1e-2);
}

TEST_F(TweenTest, ScriptsTweenAnyValueAndAFailingSetterEndsOnlyItsOwnTween) {
    // Half the time gives half of each value, for the text two of its four characters. The failing
    // setter logs once although more frames follow, since its tween ends there. The last line
    // finds the fixture's target by the default name of a new object.
    RunLua(R"(
        local T = Glide.Tweening
        local function To(name, from, to)
            return T.Tweens.To(function() return from end, function(value) _G[name] = value end, to, 0.2)
                :SetEase(T.Ease.Linear)
        end
        To('number', 0, 8)
        T.Tweens.To(function() return 0 end, function() error('no good') end, 1, 1)
        To('text', '', '你好世界')
        To('colour', Morvex.Color.New(0, 0, 0, 0), Morvex.Color.New(1, 1, 1, 1))
        selfish = To('other', 0, 1):OnUpdate(function() selfish:Kill(true) end)
        Morvex.GameObject.Find('GameObject').transform:DOScale(3, 0):OnComplete(function() done = true end))");
    After(0.1);
    EXPECT_EQ(RunLua("return ('%.1f %s %.1f %s'):format(number, text, colour.a, tostring(done))"), "4.0 你好 0.5 true");
    EXPECT_EQ(target->localScale(), Vector3(3));
    Step(3);
    EXPECT_EQ(TakeLogged(LogType::Exception, "no good"), 1);
}

}  // namespace
}  // namespace Testing
