/*
 * Drags and flings lists that come to rest on an item and checks the position, the focused item
 * and how many items exist. Items are 100 apart in the banner lists and one view apart in the page
 * list. A looping list keeps counting its position past either end, so one item has many
 * positions, a full round apart.
 */
#include "ui/lists/ListFixture.h"
#include "ui/lists/UIBannerScrollList.h"

namespace Testing {
namespace {

using CarouselTest = ListFixture;

TEST_F(CarouselTest, ALoopWrapsItsIndicesAndTakesTheShortWay) {
    const auto list = OpenList<UIBannerList>(5, R"("_scrollType": 1)");
    EXPECT_THAT(filled, ElementsAre(3, 4, 0, 1, 2));
    EXPECT_TRUE(Near(CornerOf(0), {150, 150}, 0.01f));
    EXPECT_TRUE(Near(CornerOf(4), {50, 150}, 0.01f));

    std::vector<int> focuses;
    list->focusIndexChangedCallback = [&](Ref<UIBannerScrollList>, int index) { focuses.push_back(index); };
    // One step back from 0 is shorter than four forward, so the target is -100 and not 400.
    list->SetTargetFocusItemIndex(4);
    EXPECT_EQ(list->targetScrollPosition(), -100);
    Settle();
    user.Drag(middle, middle + Px(520, 0), 13);
    Settle();
    EXPECT_THAT(focuses, ElementsAre(4, 3, 2, 1, 0, 4));
    // Five items make a round of 500, so -600 is item 4 again, one full round before -100.
    EXPECT_EQ(list->curScrollPosition(), -600);
    EXPECT_EQ(ActiveItems(), 5);

    // Of item 1's positions, 100 - 500 = -400 is the nearest to -600.
    list->EnsureItemVisible(1);
    EXPECT_EQ(list->curScrollPosition(), -400);
    list->SetItemNum(0);
    Step();
    EXPECT_EQ(list->curFocusItemIndex(), -1);
    EXPECT_EQ(ActiveItems(), 0);
}

TEST_F(CarouselTest, EveryReleaseComesToRestOnAnItem) {
    const auto list = OpenList<UIBannerList>(5, R"("_scrollType": 1, "_loop": false, "_rightToLeft": true)");
    // Distance, whether the finger is still moving at release, and resting position. Each row
    // starts where the last one ended: 100 and a quick 20 go on to 200, and a quick 20 back
    // returns to 100. The last stops at 400, the fifth item.
    const std::tuple<float, bool, double> releases[] = {
        {120, false, 100}, {20, true, 200}, {-20, true, 100}, {80, true, 200}, {500, false, 400}};
    for (const auto& [distance, moving, position] : releases) {
        const Vector2 to = middle + Px(distance, 0);
        moving ? user.Fling(middle, to, 4) : user.Drag(middle, to, 4);
        Settle();
        EXPECT_EQ(list->curScrollPosition(), position) << distance;
    }
    EXPECT_TRUE(Near(CornerOf(3), {250, 150}, 0.01f));

    // Released exactly on an item, with speed left.
    list->EnsureItemVisible(0);
    user.Down(middle);
    user.MoveBy(Px(80, 0));
    // The final 20 makes 100 with the 80 before it, exactly one item.
    user.Up(0, Px(20, 0));
    Settle();
    EXPECT_EQ(std::fmod(list->curScrollPosition(), 100), 0);
}

TEST_F(CarouselTest, PagesAllExistAndFollowTheSizeOfTheirList) {
    const auto list = OpenList<UIPageList>(4, R"("_scrollType": 1)", R"("LayoutElement": {"preferredHeight": 77})");
    // All four pages are active although one fills the view. Looping puts page 3 one view's width
    // to the left.
    EXPECT_EQ(ActiveItems(), 4);
    EXPECT_TRUE(Near(CornerOf(3), {-400, 0}, 0.01f));
    EXPECT_EQ(list->preferredHeight(), 77);

    list->rectTransform()->SetSizeDelta({300, 200});
    Step();
    EXPECT_EQ(list->GetItemTransform(2)->rect().size(), Vector2(300, 200));
    EXPECT_EQ(filled.size(), 8u);

    // Being hidden rebuilds nothing, unless the size changed meanwhile.
    for (const float width : {300, 500}) {
        list->gameObject()->SetActive(false);
        list->rectTransform()->SetSizeDelta({width, 200});
        list->gameObject()->SetActive(true);
        Step();
        EXPECT_EQ(list->GetItemTransform(2)->rect().width, width);
    }
    // Four fills on opening, four for the first resize, none for the unchanged width of 300 and
    // four for 500.
    EXPECT_EQ(filled.size(), 12u);
}

}  // namespace
}  // namespace Testing
