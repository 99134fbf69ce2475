/*
 * Covers the canvas with a blue overlay whose ClipHole opens a window over a target, and checks
 * what can be seen and touched through it. The string passed collects what the target's
 * EventTrigger receives, while guide.told collects what the hole reports to Lua. Comparing the two
 * separates a hit that was noticed from one that was let through.
 */
#include "engine/input/EventTrigger.h"
#include "support/CanvasFixture.h"
#include "ui/controls/ClipHole.h"

namespace Testing {
namespace {

using namespace Tavlo;

// The members' initialisers run before the constructor's body, so the three images exist when it
// names them and the script looks them up.
class Guide : public CanvasFixture {
protected:
    Guide() {
        target->SetName("Target");
        goal->SetName("Goal");
        overlay->SetName("Overlay");
        overlay->SetColor(Colors::kBlue);
        const auto trigger = target->gameObject()->AddComponent<EventTrigger>();
        using enum EventTriggerType;
        for (const auto& [type, name] :
             {std::pair(PointerDown, "down "), {PointerUp, "up "}, {PointerClick, "click "}, {BeginDrag, "begin "}}) {
            trigger->On(type).AddListener([this, name](const PointerEventData&) { passed += name; });
        }
        // Records the name of the object under the pointer at the end of a drag, which shows where
        // the target was dropped.
        trigger->On(EndDrag).AddListener(
            [this](const PointerEventData& event) { passed += event.pointerEnter->name(); });
        RunLua(R"(local find = Morvex.GameObject.Find
                  hole, target, goal = find("Overlay"):AddComponent(Tavlo.ClipHole), find("Target").transform, find("Goal").transform
                  guide = {told = ""}
                  tell = Tavlo.ClipHole.OnClickClipHoleCallback(function(self, rect, hit)
                      self.told = self.told .. tostring(rect == target and hit) .. " "
                  end))");
    }

    Ref<Image> target = AddImage({20, 20, 100, 50}, Colors::kRed);
    Ref<Image> goal = AddImage({150, 150, 40, 40}, Colors::kGreen);
    // Created last, so it is drawn over the target and the goal.
    Ref<ClipImage> overlay = Add<ClipImage>({0, 0, 200, 200});
    std::string passed;
};

TEST_F(Guide, TheHoleFollowsItsTargetAndIsAFifthLarger) {
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kBlue), 200 * 200);
    RunLua("hole:OnClipTarget(target, tell, guide)");
    target->rectTransform()->SetPivot({0, 1});
    target->rectTransform()->SetAnchoredPosition({40, 110});
    // The target now spans x 40 to 140 and y 60 to 110. A fifth larger about its centre, the hole
    // spans 30 to 150 and 55 to 115, so x 33 is in the hole but beside the target.
    const Picture picture = DrawFrame();
    EXPECT_TRUE(SameColor(picture.at(90, 85), Colors::kRed));
    EXPECT_TRUE(SameColor(picture.at(33, 85), Colors::kBlack));
    EXPECT_TRUE(SameColor(picture.at(29, 85), Colors::kBlue));
    EXPECT_TRUE(SameColor(picture.at(90, 116), Colors::kBlue));
    // The point is a fraction of the overlay: (0.16, 0.57) of 200 is (32, 114), just inside the
    // hole.
    EXPECT_TRUE(overlay->IsInClipRect({0.16f, 0.57f}));
    RunLua("hole:OffClipTarget()");
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kBlue), 200 * 200);
}

TEST_F(Guide, OnlyWhatHitsTheTargetGetsThrough) {
    RunLua("hole:OnClipTarget(target, tell, guide)");
    Step();
    user.Tap({50, 40});
    user.Tap({170, 170});
    EXPECT_EQ(std::exchange(passed, ""), "down up click ");
    // With clicks eaten the callback still hears of the hit, but the target receives nothing.
    RunLua("hole.eatClickEvents = true");
    user.Tap({50, 40});
    EXPECT_EQ(passed, "");
    EXPECT_EQ(RunLua("return guide.told"), "true false true ");

    RunLua("hole.eatClickEvents = false");
    // The release lies outside the target, so it gets its up but no click.
    user.Drag({50, 40}, {50, 150});
    EXPECT_EQ(passed, "down up ");
}

TEST_F(Guide, OverlaysThatTargetEachOtherDoNotPassForEver) {
    // Each hole passes hits on to the other, so the forwarding has to stop by itself, and the
    // target must still get each event once.
    RunLua(R"(hole:OnClipTarget(target, nil, nil)
              target.gameObject:AddComponent(Tavlo.ClipHole):OnClipTarget(hole.transform, nil, nil))");
    Step();
    user.Tap({50, 40});
    EXPECT_EQ(passed, "down up click ");
}

TEST_F(Guide, DragModeReportsWhereTheTargetWasDropped) {
    RunLua("hole:SetDragTarget(target, goal, tell, guide)");
    Step();
    // The first drop lands on the goal, the second on the overlay. Down, up and click do not reach
    // the target in this mode.
    user.Drag({30, 30}, {170, 170});
    user.Drag({30, 30}, {30, 170});
    EXPECT_EQ(passed, "begin Goalbegin Overlay");
    EXPECT_EQ(RunLua("return guide.told"), "true false ");
}

}  // namespace
}  // namespace Testing
