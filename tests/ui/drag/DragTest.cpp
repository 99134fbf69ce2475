/*
 * Follows one touch through nested draggable parts and checks which of them moves at each moment.
 * In the chain tests a vertical list sits in a sideways carousel inside a panel that is dragged
 * down to close, and a log notes where each link's drag begins and ends. Movement that one link
 * cannot use goes to the next, and comes back when the direction turns. The remaining tests cover
 * a resizable sheet, an engine scroll view and items that are dragged and dropped.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "support/PanelFixture.h"
#include "ui/drag/UIDragItem.h"
#include "ui/drag/UIDragResizeController.h"
#include "ui/lists/UIBannerScrollList.h"
#include "ui/lists/UIGridScrollList.h"
#include "ui/panels/PanelDragClose.h"

namespace Testing {
namespace {

using namespace Tavlo;

/// A vertical list on each page of a carousel, in a panel that closes downward.
class DragChainTest : public PanelFixture {
protected:
    void SetUp() override {
        OpenPanel(R"({"name": "Pages",
            "components": {"RectTransform": {"sizeDelta": [720, 1280]},
                           "UIPageList": {"_scrollType": 1, "_loop": false, "_itemTemplate": "#Page"}},
            "children": [{"name": "Page",
                "components": {"RectTransform": {}, "Image": {},
                               "UIScrollList": {"_itemTemplate": "#Row", "_cellSize": [720, 200]}},
                "children": [{"name": "Row", "components": {"RectTransform": {}}}]}]})",
                  R"("PanelScreenOffsetAnimation": {"_openDirection": 2}, "PanelDragClose": {})");
        pages = Child<UIPageList>("Pages");
        // Has to be set before SetItemNum, which makes the pages that this callback fills with
        // rows.
        pages->itemVisibleCallback = [](Ref<Transform> page, int) {
            page->GetComponent<UIScrollList>()->SetItemNum(50);
        };
        pages->SetItemNum(3);
        Step(2);
        // Fetched after the two steps, when the first page exists. Of the three pages' lists this
        // is the one that is watched.
        list = pages->GetItemTransform(0)->GetComponent<UIScrollList>();
        Watch(*list, "list");
        Watch(*pages, "pages");
        Watch(*panel->GetComponent<PanelDragClose>(), "panel");
    }

    // The lambdas copy the name, so a temporary string may be passed. A plus marks a begin and a
    // minus an end.
    void Watch(UIDragChainBase& link, std::string name) {
        link.onBeginDragSelf = [=, this](Ref<UIDragChainBase>) { log += "+" + name; };
        link.onEndDragSelf = [=, this](Ref<UIDragChainBase>) { log += "-" + name; };
    }

    Ref<UIPageList> pages;
    Ref<UIScrollList> list;
    std::string log;
};

TEST_F(DragChainTest, ASidewaysDragGoesToTheCarouselFromTheStart) {
    user.Down(Px(600, 600));
    user.MoveBy(Px(-400, 0), 4);
    // Once the carousel has the drag, a vertical movement in the same touch does not move the
    // list.
    user.MoveBy(Px(0, 200), 2);
    user.Up();
    Settle();
    EXPECT_EQ(log, "+pages-pages");
    EXPECT_EQ(pages->curScrollPosition(), 720);
    EXPECT_EQ(list->curScrollPosition(), 0);
}

TEST_F(DragChainTest, TheListHandsTheDragToThePanelAtItsTopAndTakesItBack) {
    list->JumpTo(160);
    // The list goes from 160 to 80 with the first step of 80. The second would reach 0, so 0.3 of
    // it counts: 80 - 24 = 56.
    user.Down(Px(360, 1000));
    user.MoveBy(Px(0, -160), 2);
    EXPECT_NEAR(list->curScrollPosition(), 80 - 80 * 0.3, 1e-3);  // the step that reaches the end is elastic
    // Placed exactly at the top while the finger is still down, so that the next downward step has
    // nothing left to scroll.
    list->JumpTo(0);

    user.MoveBy(Px(0, -400), 5);  // the first of these only begins the panel's drag
    EXPECT_EQ(list->curScrollPosition(), 0);
    // Four of the five steps of 80 move the panel: 320 of a screen of 1280 is a quarter.
    EXPECT_EQ(panel->screenOffset().y, -0.25);

    // The first four steps bring the panel back by its 320, and the other two scroll the list by
    // 160.
    user.MoveBy(Px(0, 480), 6);
    EXPECT_EQ(panel->screenOffset().y, 0);
    EXPECT_EQ(list->curScrollPosition(), 160);

    list->JumpTo(0);
    user.MoveBy(Px(0, -160), 2);
    EXPECT_LT(panel->screenOffset().y, 0);
    user.MoveBy(Px(0, 240), 3);
    user.Up();
    // The panel begins and ends once although it took over twice in this touch, and its end comes
    // before the list's.
    EXPECT_EQ(log, "+list+panel-panel-list");
}

TEST_F(DragChainTest, AFlickOfTheListDoesNotCloseThePanelThatHadTheDragBefore) {
    const auto close = panel->GetComponent<PanelDragClose>();
    close->onDragClose = [&] { log += " close "; };
    close->onDragCloseCancel = [&] { log += " cancel "; };
    user.Down(Px(360, 400));
    user.MoveBy(Px(0, -160), 2);
    user.MoveBy(Px(0, 800), 10);
    // The release still carries a downward movement, but the list has the drag by then, so the
    // panel reports a cancel and not a close.
    user.Up(0, Px(0, -80));
    EXPECT_EQ(log, "+list+panel cancel -panel-list");
}

TEST_F(DragChainTest, ALinkThatIsSwitchedOffOrRestartedEndsEachDragOnce) {
    user.Down(Px(360, 200));
    user.MoveBy(Px(0, 100));
    list->SetDragEnabled(false);
    // The list stays at 100 while dragging is off. Switched on again it begins a new drag in the
    // same touch and follows the next movement in full.
    user.MoveBy(Px(0, 100));
    EXPECT_EQ(list->curScrollPosition(), 100);

    list->SetDragEnabled(true);
    user.MoveBy(Px(0, 100));
    EXPECT_EQ(list->curScrollPosition(), 200);
    EXPECT_EQ(log, "+list-list+list");

    // Disabling the component ends its drag at once. Neither enabling it again nor lifting the
    // finger may report a second end.
    list->SetEnabled(false);
    EXPECT_EQ(log, "+list-list+list-list");
    list->SetEnabled(true);
    user.Up();
    EXPECT_EQ(log, "+list-list+list-list");
}

TEST_F(DragChainTest, ASecondFingerDoesNotDisturbADrag) {
    user.Down(Px(360, 200));
    user.MoveBy(Px(0, 100));
    user.Down(Px(100, 200), 1);
    // The second finger moves 400, but the list ends at 200, the sum of the first finger's two
    // movements.
    user.MoveBy(Px(0, 400), 2, 1);
    user.Up(1);
    user.MoveBy(Px(0, 100));
    user.Up();
    EXPECT_EQ(list->curScrollPosition(), 200);
    EXPECT_EQ(log, "+list-list");
}

using DragTest = PanelFixture;

TEST_F(DragTest, ASheetSettlesOnOneOfItsHeights) {
    const float sizes[] = {200, 500, 900};
    // Size, movement at release, expected height. At rest 700 lies midway between 500 and 900 and
    // takes the smaller, while a movement of 3 picks 900. From 100, an upward movement skips 200
    // and gives 500.
    const std::array<float, 3> cases[] = {{600, 0, 500},  {700, 0, 500},  {700, 3, 900},
                                          {700, -3, 500}, {1000, 0, 900}, {100, 1, 500}};
    for (const auto [size, delta, expected] : cases)
        EXPECT_EQ(GetMostFitTargetSize(sizes, size, delta), expected) << size;

    OpenPanel(R"({"name": "Sheet", "components": {"RectTransform": {"sizeDelta": [720, 0]}, "Image": {},
                                                  "UIDragResizeController": {"_sizeList": [200, 500, 900]}}})");
    const Ref<RectTransform> sheet = Child<RectTransform>("Sheet");
    // The sheet opens at 200, its first height, so a press at 180 hits it. Pulled 100 below that
    // minimum it gives way by 0.3 of the distance, to 170.
    user.Down(Px(360, 180));
    user.MoveBy(Px(0, -100), 2);
    EXPECT_NEAR(sheet->rect().height, 170, 0.01);
    user.MoveBy(Px(0, 100));
    // The height is back near 200, so it is the upward movement at release that sends the sheet on
    // to 500.
    user.Up(0, Px(0, 8));
    Settle();
    EXPECT_TRUE(Near(RectOnScreen(*sheet).max(), {720, 500}, 0.01f));
    EXPECT_NEAR(RectOnScreen(*sheet).y, 0, 0.01);
}

TEST_F(DragTest, APartnerMovesAnEngineScrollViewWithWhatAListDeclines) {
    OpenPanel(
        R"({"name": "View", "components": {"RectTransform": {"sizeDelta": [720, 1280]}, "ScrollRect": {"content": "#Content", "inertia": false},
                                                 "UIScrollRectValueSetter": {}},
        "children": [{"name": "Content",
            "components": {"RectTransform": {"sizeDelta": [720, 2280]}, "UIScrollRectDragChainPartner": {"_scrollRect": "#View"}},
            "children": [{"name": "Strip", "components": {"RectTransform": {"sizeDelta": [720, 2280]}, "Image": {},
                                                          "UIScrollLayoutGroup": {"_scrollType": 1}}}]}]})");
    EXPECT_NEAR(Child<ScrollRect>("View")->verticalNormalizedPosition(), 1, 1e-3);
    // The strip scrolls sideways and declines this drag. Of the 500 moved, the first 100 only
    // begins the drag; 400 of the 1000 that can scroll takes the position from 1 to 0.6.
    user.Drag(Px(360, 200), Px(360, 700), 5);
    EXPECT_NEAR(Child<ScrollRect>("View")->verticalNormalizedPosition(), 0.6, 1e-3);
}

TEST_F(DragTest, AnItemShowsACopyUnderTheFingerAndReportsWhereItIsDropped) {
    OpenPanel(
        R"({"name": "A", "components": {"RectTransform": {"anchoredPosition": [-200, 0]}, "Image": {"color": "red"}, "UIDragItem": {}}},
                 {"name": "B", "components": {"RectTransform": {"anchoredPosition": [200, 0]}, "Image": {}, "UIDragItem": {"_dragIndex": 7}}})");
    // The begin callback returns the transform that is copied under the finger. The end callback
    // gets the item under the drop, or nil, which is noted as a dash.
    RunLua(R"(drops = ''
              local item = panel:GetChildComponent('Root/A', Tavlo.UIDragItem)
              item.dragBeginCallback = Tavlo.UIDragItem.DragBeginCallback(function(item) return item.transform end)
              item.dragEndCallback = function(_, target) drops = drops .. (target and target.dragIndex or '-') end)");
    user.Down(Px(160, 640));
    user.MoveTo(Px(560, 640), 4);
    // The design point (560, 640) is pixel (140, 160) of the frame, the middle of B, where the red
    // copy covers white.
    EXPECT_TRUE(SameColor(DrawFrame().at(140, 160), Colors::kRed));
    user.Up();
    EXPECT_TRUE(SameColor(DrawFrame().at(140, 160), Colors::kWhite));

    user.Drag(Px(160, 640), Px(160, 100));
    user.Drag(Px(560, 640), Px(160, 640));  // B has no callback, so it does not drag
    user.Down(Px(160, 640));
    user.MoveBy(Px(0, 200));
    Child<UIDragItem>("A")->gameObject()->SetActive(false);
    user.Up();
    // One drop on B and one on nothing. Switching the item off during the third drag reports no
    // drop and leaves no copy in the panel.
    EXPECT_EQ(RunLua("return drops"), "7-");
    EXPECT_EQ(panel->transform()->childCount(), 1);
}

}  // namespace
}  // namespace Testing
