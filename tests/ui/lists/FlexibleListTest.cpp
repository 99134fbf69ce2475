/*
 * Checks lists whose items differ in length, and then how several kinds of list bear callbacks
 * that interfere with them. Items are made only near the view, so positions are compared through
 * an item's corner on screen, with y growing downward, and not through a total length. A chat list
 * stays at its end as items are added, until the user drags it away. The callback test runs each
 * deed in Lua while the list is filling.
 */
#include "text/RichText.h"
#include "ui/lists/ListFixture.h"
#include "ui/lists/UIBannerScrollList.h"
#include "ui/lists/UIFlexibleScrollList.h"
#include "ui/lists/UIGridScrollList.h"

namespace Testing {
namespace {

/// Rich texts of one to several lines.
class ChatTest : public ListFixture {
protected:
    void SetUp() override {
        // Set before the list opens, since opening fills items. The index modulo 4 decides the
        // length of the text: item 496 is the shortest kind and 499 the longest.
        onFill = [](Ref<Transform> item, int index) {
            std::string text = fmt::format("<color=red>#{}</color> <href=go>link</href>", index);
            for (int i = 0; i < index % 4; ++i) text += " and a few more words to wrap";
            item->GetComponent<RichText>()->SetText(text);
        };
        chat = OpenList<UIFlexibleList>(500, R"("_minItemSize": 10, "_spacing": 6)",
                                        R"("Text": {"fontSize": 28}, "RichText": {})");
    }

    float BottomOf(int index) const { return CornerOf(index).y + chat->GetItemTransform(index)->rect().height; }

    Ref<UIFlexibleList> chat;
};

TEST_F(ChatTest, FollowsItsEndOnlyWhileItIsThere) {
    // The view ends at 400 and the last item stops one spacing of 6 above that.
    EXPECT_NEAR(BottomOf(499), 394, 0.02);
    EXPECT_GT(chat->GetItemScrollSize(499), 2 * chat->GetItemScrollSize(496));
    EXPECT_LT(filled.size(), 12u);

    chat->Increase();
    chat->Increase();
    Step();
    EXPECT_NEAR(BottomOf(501), 394, 0.02);
    // Adds more items in one frame than the 200 that the last test finds a list holding at once.
    for (int i = 0; i < 300; ++i) chat->Increase();
    Step();
    EXPECT_NEAR(BottomOf(801), 394, 0.02);

    for (const Vector2 size : {Vector2(300, 400), Vector2(300, 200), Vector2(400, 400)}) {
        // The view stays centred on 200, so at a height of 200 it ends at 300 and the last item at
        // 294. A new width also wraps the texts anew, which changes the lengths.
        chat->rectTransform()->SetSizeDelta(size);
        Step();
        EXPECT_NEAR(BottomOf(801), 200 + size.y / 2 - 6, 0.02);
    }

    // Pulled 20 away from the end, the list no longer follows: the new item is added below and
    // item 801 stays at 414.
    user.Drag(middle, middle - Px(0, 20), 2);
    chat->Increase();
    Step(3);
    EXPECT_NEAR(BottomOf(801), 414, 0.02);
}

TEST_F(ChatTest, DoesNotJumpAsOlderItemsComeIntoView) {
    user.Down(middle);
    for (const float step : {-36.f, 36.f}) {
        for (int frame = 0; frame < 40; ++frame) {
            const int watched = (chat->visibleBeginIndex() + chat->visibleEndIndex()) / 2;
            const float before = CornerOf(watched).y;
            // The last step of the way back is zero, so the list stops one step of 36 short of its
            // end. The check of the movement leaves out frame 39 for that reason.
            user.MoveBy(Px(0, frame == 39 && step > 0 ? 0 : step));
            if (frame < 39) ASSERT_NEAR(CornerOf(watched).y, before - step, 0.02) << frame;
            ASSERT_NEAR(CornerOf(watched + 1).y, BottomOf(watched) + 6, 0.02);
            // The first visible item must begin at or above the top edge, or there would be a gap
            // over it.
            ASSERT_LE(CornerOf(chat->visibleBeginIndex()).y, 0.02);
        }
    }
    // Items that leave the view are used again, so 40 steps each way do not pile up children.
    EXPECT_LT(chat->transform()->childCount(), 14);
}

TEST_F(ChatTest, ShowsAnyItemAtTheTopAndRestartsWhenTheCountDropsBelowIt) {
    chat->SetAutoScrollToEnd(false);
    chat->EnsureItemVisible(200);
    // The last index is 499, so this request is ignored and item 200 stays at the top.
    chat->EnsureItemVisible(500);
    Step();
    EXPECT_NEAR(CornerOf(200).y, 0, 0.02);

    // Item 200 no longer exists, so the list starts over, resting at its end.
    chat->SetItemNum(50);
    Settle();
    EXPECT_NEAR(BottomOf(49), 394, 0.02);
}

TEST_F(ChatTest, AClampedListIsDraggedPastTheEndOfItsWindow) {
    chat->SetMovementType(UIFlexibleList::MovementType::Clamped);
    chat->EnsureItemVisible(200);
    Step();
    // Item 200 is the first in view but not the first of the list, so clamping must let older
    // items come in above it.
    user.Drag(middle, middle - Px(0, 80), 2);
    EXPECT_NEAR(CornerOf(200).y, 80, 0.02);
}

using ListCallbackTest = ListFixture;

TEST_F(ListCallbackTest, ACallbackThatRaisesRecountsOrDestroysLeavesEveryKindSound) {
    const Callback<Ref<UIScrollableList>()> kinds[] = {
        [&] { return OpenList<UIScrollList>(0); },
        [&] { return OpenList<UIPageList>(0); },
        [&] { return OpenList<UIFlexibleList>(0, R"("_autoScrollToEnd": false)"); },
        [&] { return OpenList<UIFlexibleList>(0); },
    };
    // Each deed with the number of items that must be active afterwards. A destroyed list is
    // counted as -1.
    const std::pair<std::string, int> deeds[] = {
        {"error('bad item')", 3},
        {"list:SetItemNum(1)", 1},
        {"list:Increase()", 4},
        {"Morvex.Canvas.ForceUpdateCanvases()", 3},
        {"Morvex.Object.DestroyImmediate(item.gameObject)", 2},
        {"Morvex.Object.DestroyImmediate(list.gameObject)", -1},
    };
    for (const auto& open : kinds) {
        for (const auto& [deed, shown] : deeds) {
            SCOPED_TRACE(fmt::format("kind {}: {}", &open - kinds, deed));
            const Ref<UIScrollableList> list = open();
            // The deed runs once, while item 1 is being filled. The flag is set before it because
            // a deed may fill items again and come back here. The assertion catches an index left
            // over from a larger count.
            RunLua(R"(local done
                      list.itemVisibleCallback = function(item, index)
                          assert(index < list.itemNum)
                          if index == 1 and not done then done = true )" +
                   deed + R"( end
                      end
                      list:SetItemNum(3))");
            Step(3);
            EXPECT_EQ(list ? ActiveItems() : -1, shown);
            // A list that survived must also stand being dragged.
            if (list) user.Drag(middle, middle + Px(0, 40), 2);
        }
        EXPECT_EQ(TakeLogged(LogType::Exception, "bad item"), 1);
    }
}

TEST_F(ListCallbackTest, ItemsOfNoLengthStopAtTheRing) {
    // Items without length never fill the view, so the limit of 200 is what ends the filling.
    OpenList<UIFlexibleList>(100'000, R"("_minItemSize": 0)");
    EXPECT_EQ(ActiveItems(), 200);
}

}  // namespace
}  // namespace Testing
