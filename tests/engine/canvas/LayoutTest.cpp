/*
 * Checks where rectangles end up when anchors, scalers, layout groups and fitters decide their
 * place. Positions are read through Frame, which measures from the parent's upper left corner.
 * Changes to layout take effect at the next Step or at a forced rebuild, so one of them comes
 * between a change and its check. The expected numbers can be worked out by hand from padding,
 * spacing and sizes.
 */
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Hierarchy.h"
#include "support/CanvasFixture.h"

namespace Testing {
namespace {

/// Left, top, width and height inside the parent.
Vector4 Frame(const Ref<RectTransform>& rect) {
    const RectTransform& parent = *rect->parent().As<RectTransform>();
    const Rect area = RectTransformUtility::RectIn(parent, *rect);
    // Rectangles have y pointing up, so the distance from the top is the difference of the two
    // upper edges.
    return {area.x - parent.rect().x, parent.rect().yMax() - area.yMax(), area.size()};
}

class Layout : public CanvasFixture {
protected:
    // Without a flexible width an item claims no spare room; in the row test the first one stays
    // at its preferred 30.
    Ref<LayoutElement> AddItem(const Component& group, float min, float preferred, float flexible = -1) {
        const auto item = Spawn<LayoutElement>(group.transform());
        item->SetMinWidth(min);
        item->SetPreferredWidth(preferred);
        item->SetFlexibleWidth(flexible);
        item->SetPreferredHeight(20);
        return item;
    }
};

TEST_F(Layout, RectanglesFollowTheirParentsAndKeepTheirTermsInStep) {
    const auto parent = AddRect({0, 0, 100, 80}), child = AddRect({}, parent);
    child->SetAnchors({0.5f, 0}, {1, 1});
    child->SetOffsets({5, 10}, {-5, -10});
    // The anchors span x 50 to 100 of the parent. The offsets move them to 55 and 95, a width of
    // 40, and take 10 off the top and bottom of 80.
    EXPECT_TRUE(Near(Frame(child), {55, 10, 40, 60}));
    parent->SetSizeDelta({200, 40});
    EXPECT_TRUE(Near(Frame(child), {105, 10, 90, 20}));

    child->SetLocalPosition(child->localPosition() + Vector3(7, 0, 3));
    EXPECT_TRUE(Near(child->anchoredPosition3D(), {7, 0, 3}));
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 30);
    // The size delta is relative to the anchors' span, now 100 wide: 30 - 100 is -70.
    EXPECT_TRUE(Near(child->sizeDelta(), {-70, -20}));

    const auto copy = Instantiate(*parent->gameObject(), canvas->transform());
    EXPECT_TRUE(Near(Frame(copy->transform()->GetChild(0).As<RectTransform>()), Frame(child)));
    const Vector3 place = child->position();
    child->SetParent(canvas->transform());
    EXPECT_TRUE(Near(child->position(), place));
}

TEST_F(Layout, TheScalerFitsOneDesignToEveryScreen) {
    const auto scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({100, 400});
    // The screen is 2 times the design's width and 0.5 times its height. Half way between them is
    // 1, their geometric mean, not the average of 1.25.
    for (const auto [match, factor] : {std::pair(0.f, 2.f), {0.5f, 1}, {1, 0.5f}}) {
        scaler->SetMatchWidthOrHeight(match);
        EXPECT_NEAR(canvas->scaleFactor(), factor, 1e-5);
    }
    Screen::SetResolution(50, 100);
    Step();
    // The match is still 1, so height alone decides: 100 / 400 is a factor of 0.25, and 50 pixels
    // become 200 units.
    EXPECT_TRUE(Near(canvas->rectTransform()->rect().size(), {200, 400}));
    EXPECT_TRUE(Near(canvas->rectTransform()->GetWorldCorners()[2], {50, 100, 0}));
}

TEST_F(Layout, ARowGivesMinimumThenPreferredThenFlexibleRoom) {
    const auto row = Add<HorizontalLayoutGroup>({0, 0, 100, 40});
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetPadding({5, 5, 0, 0});
    row->SetSpacing(10);
    row->SetChildAlignment(TextAnchor::LowerRight);
    const auto first = AddItem(*row, 10, 30), ignored = AddItem(*row, 99, 99), second = AddItem(*row, 20, 60, 1);
    ignored->SetIgnoreLayout(true);

    struct Case {
        float width, first, second;
    };
    // Padding and spacing take 20. Width 20 is too little, so the minimums stand and overflow.
    // Width 80 leaves 60, half way between the minimums' 30 and the preferred 90. Width 150 leaves
    // 130, and the 40 to spare go to the flexible second item.
    for (const Case expected : {Case{20, 10, 20}, {80, 20, 40}, {150, 30, 100}}) {
        row->rectTransform()->SetSizeDelta({expected.width, 40});
        Step();
        EXPECT_TRUE(Near(Frame(first->rectTransform()), {5, 20, expected.first, 20}));
        EXPECT_TRUE(Near(Frame(second->rectTransform()), {15 + expected.first, 20, expected.second, 20}));
    }

    second->SetFlexibleWidth(0);
    row->SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    // The items and their gap take 100 and end at 145, against the right padding. Reversed, the
    // second fills 45 to 105 and the first begins at 115.
    EXPECT_TRUE(Near(Frame(first->rectTransform()), {115, 20, 30, 20}));
}

TEST_F(Layout, NestedGroupsAndAFitterFollowTheirContentInOneFrame) {
    const auto column = Add<VerticalLayoutGroup>({0, 0, 100, 1});
    column->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const auto grid = Spawn<GridLayoutGroup>(column->transform());
    grid->SetCellSize({30, 10});
    grid->SetSpacing({5, 2});
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    std::vector<Ref<RectTransform>> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(AddRect({}, grid->transform()));
    const auto footer = AddItem(*column, 0, 0);
    Step();
    // Three cells fit in a width of 100, so four make two rows: 10 + 2 + 10 for the grid and 20
    // for the footer.
    EXPECT_FLOAT_EQ(column->rectTransform()->rect().height, 42);
    EXPECT_TRUE(Near(Frame(cells[1]), {35, 0, 30, 10}));
    EXPECT_TRUE(Near(Frame(cells[3]), {70, 12, 30, 10}));

    DestroyImmediate(cells[0]->gameObject());
    Step();
    EXPECT_TRUE(Near(Frame(footer->rectTransform()), {0, 10, 100, 20}));
    footer->gameObject()->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(column->rectTransform()->rect().height, 10);
}

TEST_F(Layout, AGroupFollowsBareRectanglesThatAreHiddenOrResized) {
    const auto row = Add<HorizontalLayoutGroup>({0, 0, 200, 10});
    row->SetChildControlWidth(false);
    row->SetChildForceExpandWidth(false);
    // These have no layout element, so the row must notice by itself when their size or activity
    // changes.
    const auto first = AddRect({0, 0, 30, 10}, row->transform()), second = AddRect({0, 0, 30, 10}, row->transform());
    Step();
    first->SetSizeDelta({50, 10});
    Step();
    EXPECT_FLOAT_EQ(second->offsetMin().x, 50);
    for (const bool shown : {false, true}) {
        first->gameObject()->SetActive(shown);
        Step();
        EXPECT_FLOAT_EQ(second->offsetMin().x, shown ? 50 : 0);
    }
}

}  // namespace
}  // namespace Testing
