/*
 * Drives scrolling lists, a layout group and a pooled item list with simulated touches, Lua calls
 * and frame steps, then checks positions, fills and logged messages. The scroll tests open a
 * 400-unit list through the fixture, whose callback records each filled index. Unless a test
 * overrides them, cells are 100 units high with a gap of 1, so line n starts at n * 101. The last
 * two tests build their own panels instead.
 */
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/input/InputEvent.h"
#include "ui/lists/ListFixture.h"
#include "ui/lists/UIGridScrollList.h"
#include "ui/lists/UIItemList.h"
#include "ui/lists/UIScrollLayoutGroup.h"

namespace Testing {
namespace {

using GridTest = ListFixture;

TEST_F(GridTest, CellsStartAtThePaddingCornerInEveryDirection) {
    const std::pair<std::string, Vector2> cases[] = {
        {R"("_scrollType": 0)", {10 + 2 * 101, 20 + 102 - 8}},
        {R"("_scrollType": 0, "_rightToLeft": true)", {270 - 2 * 101, 20 + 102 - 8}},
        {R"("_scrollType": 1)", {10 + 101 - 8, 20 + 2 * 102}},
        {R"("_scrollType": 1, "_rightToLeft": true)", {270 - 101 + 8, 20 + 2 * 102}},
    };
    for (const auto& [fields, corner] : cases) {
        const auto list = OpenList<UIScrollList>(
            20,
            fields +
                R"(, "_itemNumPerLine": 3, "_spacing": [1, 2], "_paddingTopLeft": [10, 20], "_paddingBottomRight": [30, 40])");
        list->JumpTo(8);
        Step();
        EXPECT_TRUE(Near(CornerOf(5), corner, 0.01f)) << fields;
        EXPECT_EQ(list->scrollLineCount(), 7);
    }
}

TEST_F(GridTest, OnlyItemsThatEnterTheWindowAreFilledAndObjectsAreReused) {
    const auto list = OpenList<UIScrollList>(1'000'000);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(0, 1, 2, 3));
    user.Drag(middle, middle + Px(0, 160), 4);
    user.Drag(middle, middle - Px(0, 120), 3);
    // At 160 the window ends at 560 and reaches items 4 and 5. Back at 40, item 0 alone is
    // refilled, because 1 to 4 stayed in view throughout.
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(4, 5, 0));

    list->EnsureItemVisible(900'000);
    list->Scroll(0.25);
    Step();
    // Item 900,001 starts near 90.9 million, where neighbouring floats are 8 apart. The quarter
    // unit survives only if the position is kept in double and made relative to the window before
    // it is narrowed.
    EXPECT_TRUE(Near(CornerOf(900'001), {0, 100.75}, 0.01f));
    EXPECT_FALSE(list->GetItemTransform(0));
    // At most five items touched the window at once, so five objects plus the template are enough
    // even after the long jump.
    EXPECT_EQ(list->transform()->childCount(), 6);

    list->SetItemNum(2);
    Settle();
    filled.clear();
    list->Increase();
    Step();
    EXPECT_THAT(filled, ElementsAre(2));
    EXPECT_EQ(ActiveItems(), 3);
}

TEST_F(GridTest, AFlingCoastsUntilItIsTouchedAndAReleaseAtRestDoesNot) {
    const auto list = OpenList<UIScrollList>(1000);
    user.Drag(middle, middle + Px(0, 100), 5);
    Step(5);
    EXPECT_EQ(list->curScrollPosition(), 100);

    user.Fling(middle, middle + Px(0, 100), 5);
    Step(150);
    // 100 units in 5 frames is 20 per frame, or 1200 per second. Decaying at rate 5, that adds
    // 1200 / 5 = 240 to the 200 covered by the fingers.
    EXPECT_NEAR(list->curScrollPosition(), 200 + 20 * 60 / 5, 0.5);  // speed over deceleration

    user.Fling(middle, middle + Px(0, 100), 5);
    user.Down(middle);
    const double caught = list->curScrollPosition();
    Step(5);
    user.Up();
    EXPECT_EQ(list->curScrollPosition(), caught);

    EXPECT_EQ(RunLua("local before = list.inertia list.inertia = false return before and not list.inertia"), "true");
    user.Fling(middle, middle + Px(0, 100), 5);
    Step(5);
    EXPECT_NEAR(list->curScrollPosition(), caught + 100, 1e-3);
}

TEST_F(GridTest, AFrameOfNoTimeGivesNoEndlessSpeed) {
    const auto list = OpenList<UIScrollList>(1000);
    user.Down(middle);
    // Movement and release arrive together in a frame of zero duration, where distance divided by
    // time would be infinite.
    PostInputEvent(FingerEvent{PointerAction::Up, 0, middle + Px(0, 40)});
    Step(1, 0);
    Step(5);
    EXPECT_EQ(list->curScrollPosition(), 40);
}

TEST_F(GridTest, AnElasticListSpringsBackAndAClampedOneNeverLeavesItsRange) {
    const auto list = OpenList<UIScrollList>(10);
    user.Down(middle);
    user.MoveBy(Px(0, -100), 5);
    // Past the start the list resists: 100 units of finger travel show as 30.
    EXPECT_NEAR(list->curScrollPosition(), -30, 1e-3);
    user.Up();
    Settle();
    EXPECT_EQ(list->curScrollPosition(), 0);

    list->SetMovementType(UIScrollList::MovementType::Clamped);
    user.Drag(middle, middle - Px(0, 100), 5);
    EXPECT_EQ(list->curScrollPosition(), 0);
    RunLua("list:DOScroll(5000, 0.1)");
    Step(7);
    // The tween asks for 5000 but stops at the end of the range: ten lines take 10 * 101 - 1 =
    // 1009 units, less the 400 of the window.
    EXPECT_EQ(list->curScrollPosition(), 609);
    // Two items take 201 units, less than the window, so the only valid position left is 0.
    list->SetItemNum(2);
    Step();
    EXPECT_NEAR(CornerOf(0).y, 0, 0.02);
}

TEST_F(GridTest, SnapsToTheLineThatTheReleaseWasHeadedFor) {
    const auto list = OpenList<UIScrollList>(10, R"("_autoAline": true)");
    list->SetTargetScrollPosition(130);
    Settle();
    EXPECT_EQ(list->curScrollPosition(), 101);
    const std::pair<bool, double> releases[] = {{false, 101}, {true, 202}};
    for (const auto& [moving, position] : releases) {
        moving ? user.Fling(middle, middle + Px(0, 20), 5) : user.Drag(middle, middle + Px(0, 20), 5);
        Settle();
        EXPECT_EQ(list->curScrollPosition(), position);
    }
}

TEST_F(GridTest, SettingsThatCannotWorkAreOneErrorEach) {
    // A height of -1 plus the gap of 1 makes a line pitch of 0. The null template follows the
    // fixture's own "_itemTemplate" key in the JSON, so the later key has to win.
    const std::pair<const char*, const char*> cases[] = {{R"("_itemNumPerLine": 0)", "at least one item per line"},
                                                         {R"("_cellSize": [9, -1])", "more than zero"},
                                                         {R"("_itemTemplate": null)", "no item template"}};
    for (const auto& [fields, message] : cases) {
        OpenList<UIScrollList>(10, fields);
        user.Drag(middle, middle + Px(0, 100), 3);
        RunLua("list:EnsureItemVisible(3) list:ItemIndexToAlineScrollValue(3)");
        EXPECT_THAT(filled, IsEmpty());
        // Opening, dragging and both script calls run into the same bad setting, yet it is logged
        // once.
        EXPECT_EQ(TakeLogged(LogType::Error, message), 1) << fields;
    }
}

TEST_F(GridTest, WhatTheRingRefusesIsGivenBack) {
    // A height of 0 with the gap of 1 gives a pitch of 1, so about 400 items want to be visible,
    // twice what the ring takes.
    const auto list = OpenList<UIScrollList>(5000, R"("_cellSize": [9, 0])");
    for (const double position : {300, 250}) {
        list->JumpTo(position);
        Step();
        EXPECT_EQ(ActiveItems(), 200);
        // Going back from 300 to 250 adds items at the front, and the first visible one must get
        // an object although the ring was full.
        EXPECT_TRUE(list->GetItemTransform(list->visibleBeginIndex()));
    }
    // The template, 200 items in the ring and one refused object that is kept for reuse. Each of
    // the three layouts, at 0, 300 and 250, warns once.
    EXPECT_EQ(list->transform()->childCount(), 202);
    EXPECT_EQ(TakeLogged(LogType::Warning, "RingBuffer Is Full"), 3);
}

TEST_F(GridTest, ALayoutGroupStacksAndScrollsItsActiveChildren) {
    const auto child = [](const char* name, int height) {
        return fmt::format(
            R"({{"name": "{}", "components": {{"RectTransform": {{}}, "LayoutElement": {{"preferredHeight": {}}}}}}})",
            name, height);
    };
    OpenPanel(fmt::format(R"({{"name": "G", "components": {{"RectTransform": {{"sizeDelta": [400, 100]}}, "Image": {{}},
        "UIScrollLayoutGroup": {{"_spacing": 10, "_paddingTopLeft": [7, 5], "_paddingBottomRight": [3, 5]}}}},
        "children": [{}, {}, {}]}})",
                          child("A", 50), child("B", 80), child("C", 20)));
    const auto group = Child<UIScrollLayoutGroup>("G");
    // 5 + 50 + 10 + 80 + 10 + 20 + 5, from padding, heights and gaps.
    EXPECT_EQ(group->scrollContentSize(), 180);
    user.Drag(middle, middle + Px(0, 40), 2);
    const Rect second = RectOnScreen(*Child<RectTransform>("G/B"));
    // The group's top edge is at 640 + 50 = 690. B starts 5 + 50 + 10 = 65 below it and moves up
    // by the 40 dragged; its width is 400 - 7 - 3.
    EXPECT_TRUE(Near(Vector4(second.x, second.yMax(), second.size()), {167, 690 - 65 + 40, 390, 80}, 0.01f));

    Child<LayoutElement>("G/A")->SetIgnoreLayout(true);
    Child<Transform>("G/C")->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(group->scrollContentSize(), 90);
}

TEST_F(GridTest, AnItemListKeepsItsSpares) {
    OpenPanel(R"({"name": "L", "components": {"UIItemList": {"_template": "#T"}}, "children": [{"name": "T"}]})");
    // Shown() returns the item count and then the object names in index order, with inactive
    // spares in lower case. The callback gives a new letter on each fill, so a reused object can
    // be told from an untouched one.
    RunLua(R"(list = panel:GetChildComponent('Root/L', Tavlo.UIItemList)
              local serial = 0
              list.itemVisibleCallback = function(item) item.name = string.char(65 + serial) serial = serial + 1 end
              function Shown()
                  local names, index = list.itemNum, 0
                  while list:GetItemTransform(index) do
                      local item = list:GetItemTransform(index).gameObject
                      names, index = names .. (item.activeSelf and item.name or item.name:lower()), index + 1
                  end
                  return names
              end)");
    // Removed objects go behind the remaining ones as spares: PopFront turns ABC into BCa.
    // Increase then refills the first spare, which is why a comes back as D. Indices out of range
    // change nothing, and a negative count acts as 0.
    const std::pair<std::string, std::string> steps[] = {
        {"SetItemNum(3)", "3ABC"},   {"PopFront()", "2BCa"},      {"RemoveItemAt(-1)", "2BCa"},
        {"RemoveItemAt(2)", "2BCa"}, {"RemoveItemAt(0)", "1Cab"}, {"Increase()", "2CDb"},
        {"Decrease()", "1Cdb"},      {"SetItemNum(-4)", "0cdb"},  {"PopFront()", "0cdb"}};
    for (const auto& [call, shown] : steps) EXPECT_EQ(RunLua("list:" + call + " return Shown()"), shown) << call;

    // The callback shrinks the list while it is being filled. Filling must stop there: indices 2
    // to 4 are not shown and no fourth object appears.
    RunLua("list.itemVisibleCallback = function(_, index) if index == 1 then list:SetItemNum(1) end end");
    EXPECT_EQ(RunLua("list:SetItemNum(5) return Shown()"), "1Cdb");
}

}  // namespace
}  // namespace Testing
