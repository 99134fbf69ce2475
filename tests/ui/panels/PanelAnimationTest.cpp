/*
 * Checks how panels open, close and follow a closing drag, and how scripts start tweens. The tests
 * play an animation or move a finger, step a fixed number of frames and read the offset, alpha or
 * scale. Callbacks append words to a shared log, which shows both which of them ran and in what
 * order. Tests that loop take the log's content with an exchange, so each round starts with an
 * empty one.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "support/PanelFixture.h"
#include "ui/panels/PanelDragClose.h"

namespace Testing {
namespace {

using namespace Tavlo;

class PanelAnimationTest : public PanelFixture {
protected:
    std::string log;
};

TEST_F(PanelAnimationTest, EachKindOpensAndACloseTakesOverHalfway) {
    // Maps each kind to one scale, 0 for closed and 1 for open, so the same steps and numbers
    // serve all three.
    const std::pair<std::string, Callback<float()>> kinds[] = {
        {"PanelFadeAnimation", [&] { return panel->GetComponent<CanvasGroup>()->alpha(); }},
        {"PanelScaleAnimation", [&] { return panel->root()->localScale().x; }},
        {"PanelScreenOffsetAnimation", [&] { return 1 - panel->screenOffset().x; }},
    };
    for (const auto& [kind, openness] : kinds) {
        SCOPED_TRACE(kind);
        OpenPanel("", R"("CanvasGroup": {}, ")" + kind + R"(": {"_activeAnimEase": 1, "_deactiveAnimEase": 1})");
        const auto animation = panel->GetComponent<PanelAnimation>();
        animation->onActivateAnimationCompleted = [&] { log += "open "; };
        animation->onDeactivateAnimationCompleted = [&] { log += "closed "; };

        animation->PlayActivateAnimation();
        EXPECT_EQ(openness(), 0);
        Step(9);
        animation->PlayDeactivateAnimation();
        Step(9);
        // A full run takes 18 frames. Nine frames of opening reach 0.5, and the close starts from
        // there and still takes 18, so nine more frames halve it to 0.25.
        EXPECT_NEAR(openness(), 0.25, 1e-3);
        Step(9);
        animation->PlayActivateAnimation();
        Step(18);
        animation->PlayDeactivateAnimation();
        Step(3);
        animation->ResetAnimation(false);
        // The reset comes 3 frames into a close. Had that close gone on, openness would be below 1
        // after these frames.
        Step(kind == "PanelScaleAnimation" ? 18 : 4);
        EXPECT_EQ(openness(), 1);
        // The interrupted opening, the interrupted close and the reset report nothing; just the
        // two runs that reached their end do.
        EXPECT_EQ(std::exchange(log, ""), "closed open ");
    }
}

TEST_F(PanelAnimationTest, WithNothingToAnimateCompletionIsReportedAtOnce) {
    OpenPanel("", R"("PanelFadeAnimation": {})");
    // The panel has no CanvasGroup to fade. The script returns before any frame is stepped, so the
    // callback must run inside the Play call.
    EXPECT_EQ(RunLua(R"(local animation, done = panel:GetComponent(Tavlo.PanelAnimation)
                        animation.onDeactivateAnimationCompleted = function() done = true end
                        animation:PlayDeactivateAnimation()
                        return done)"),
              "true");
}

TEST_F(PanelAnimationTest, DraggingClosesPastHalfwayOrWithAFlick) {
    struct Case {
        int direction;
        Vector2 from, to, lastMove, offset;
        const char* log;
    };
    // Offsets are fractions of the 720 by 1280 panel: 288 - 72 = 216 gives 0.3. The last move is
    // in screen pixels, four units each, so 208 + 2 * 4 gives 0.3 again, but now the finger is
    // moving at release and the panel closes. Drags beyond the panel's width stop at 1. One that
    // starts in the middle is ignored, and one against the closing direction moves nothing but
    // reports its end.
    const Case cases[] = {
        {1, Px(72, 600), Px(288, 600), {}, {0.3, 0}, "cancel "},
        {1, Px(72, 600), Px(280, 600), {2, 0}, {0.3, 0}, "close "},
        {1, Px(0, 600), Px(432, 600), {}, {0.6, 0}, "close "},
        {1, Px(0, 600), Px(800, 600), {}, {1, 0}, "close "},
        {1, Px(360, 600), Px(600, 600), {}, {}, ""},
        {1, Px(700, 600), Px(500, 600), {-2, 0}, {}, "cancel reverse "},
        {0, Px(700, 600), Px(484, 600), {}, {-0.3, 0}, "cancel "},
        {2, Px(360, 1200), Px(360, 432), {}, {0, -0.6}, "close "},
        {3, Px(360, 1200), Px(360, 432), {}, {}, ""},
        {7, Px(72, 600), Px(288, 600), {2, 0}, {}, "cancel "},
    };
    for (const Case& drag : cases) {
        SCOPED_TRACE(&drag - cases);
        OpenPanel("", fmt::format(R"("Image": {{}}, "PanelScreenOffsetAnimation": {{"_openDirection": {}}},
                                     "PanelDragClose": {{"_enableReverseDrag": true}})",
                                  drag.direction));
        const auto close = panel->GetComponent<PanelDragClose>();
        close->onDragClose = [&] { log += "close "; };
        close->onDragCloseCancel = [&] { log += "cancel "; };
        close->onReverseDragEnd = [&] { log += "reverse "; };
        user.Down(drag.from);
        user.MoveTo(drag.to, 4);
        user.Up(0, drag.lastMove);
        // The offset stays where the finger left it; after a cancel, too, it has not sprung back
        // at this point.
        EXPECT_TRUE(Near(panel->screenOffset(), drag.offset));
        EXPECT_EQ(std::exchange(log, ""), drag.log);
    }
}

TEST_F(PanelAnimationTest, AnUnknownDirectionLoadsAndOnlyStopsWhatRuns) {
    OpenPanel("", R"("PanelScreenOffsetAnimation": {"_openDirection": 7})");
    const auto animation = panel->GetComponent<PanelScreenOffsetAnimation>();
    ASSERT_TRUE(animation);
    animation->onActivateAnimationCompleted = [&] { log += "open "; };
    animation->onDeactivateAnimationCompleted = [&] { log += "closed "; };
    const auto direction = animation->openDirection();
    using Play = Callback<void()>;
    for (const Play& play :
         {Play([&] { animation->PlayActivateAnimation(); }), Play([&] { animation->PlayDeactivateAnimation(); }),
          Play([&] { animation->ResetAnimation(false); }), Play([&] { animation->ResetAnimation(true); })}) {
        // Each round first starts a slide with a valid direction, so that there is something
        // running for the call under the unknown one to stop.
        animation->SetOpenDirection(ScreenOffsetDirection::BottomToTop);
        animation->PlayActivateAnimation();
        Step(3);
        const Vector2 stoppedAt = panel->screenOffset();
        animation->SetOpenDirection(direction);
        play();
        // Longer than the 15 frames the slide had left, so a slide still running would have moved
        // the panel and written to the log.
        Step(20);
        EXPECT_EQ(panel->screenOffset(), stoppedAt);
    }
    EXPECT_EQ(log, "");
}

TEST_F(PanelAnimationTest, ScriptsSetBackEveryDirectionThatTheyRead) {
    for (const int direction : {0, 3, 7, -1, std::numeric_limits<int>::max()}) {
        OpenPanel("", fmt::format(R"("PanelScreenOffsetAnimation": {{"_openDirection": {}}})", direction));
        EXPECT_EQ(RunLua(R"(slide = panel:GetComponent(Tavlo.PanelScreenOffsetAnimation)
                            local read = slide.openDirection
                            slide.openDirection = Tavlo.ScreenOffsetDirection.TopToBottom
                            slide.openDirection = read
                            return slide.openDirection)"),
                  std::to_string(direction));
    }
    // The nearest whole numbers outside a 32-bit int on either side. They must raise an error
    // instead of wrapping round. The script global from the loop above is still in use here.
    for (const char* number : {"2^31", "-2^31 - 1"}) {
        EXPECT_THAT(LuaError(fmt::format("slide.openDirection = {}", number)), HasSubstr("an integer from")) << number;
    }
}

TEST_F(PanelAnimationTest, ScriptsTweenNumbersSizesAndAngles) {
    OpenPanel(
        R"({"name": "Score", "components": {"RectTransform": {"localRotation": [0, 0, 350]}, "Text": {"text": "12"}}},
                 {"name": "Word", "components": {"RectTransform": {}, "Text": {"text": "many"}}})");
    RunLua(R"(local score = panel:Find('Root/Score')
              score:GetComponent(Morvex.UI.Text):DOTextNumber(-2.7, 0.2)
              score:DOLocalRotateZ(10, 0.2):SetEase(1)
              panel.root:DOWidth(500, 0.2)
              panel:GetChildComponent('Root/Word', 'Text'):DOTextNumber(5, 0.2))");
    Step(6);
    // Halfway from 350 to 10 by plain numbers is 180; the short way round would pass 0 instead.
    EXPECT_NEAR(Child<Transform>("Score")->localEulerAngles().z, 180, 0.1);
    Step(6);
    // The target of -2.7 is cut toward zero, not rounded to -3.
    EXPECT_EQ(Child<Text>("Score")->text(), "-2");
    EXPECT_EQ(panel->root()->rect().width, 500);
    // A text that is not a number stays as it was and logs one exception, while the other tweens
    // run to their end.
    EXPECT_EQ(Child<Text>("Word")->text(), "many");
    EXPECT_EQ(TakeLogged(LogType::Exception, "\"many\" of Word is no whole number"), 1);
}

}  // namespace
}  // namespace Testing
