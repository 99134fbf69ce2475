/*
 * Drives the controls with simulated gestures and checks the values, events and pixels that
 * follow. The controls sit on white images of known size, so the expected numbers come from plain
 * geometry. Time passes in Step, and several checks need it: tints fade and content coasts over
 * some frames before a result can be read.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "support/CanvasFixture.h"

namespace Testing {
namespace {

class Controls : public CanvasFixture {
protected:
    template <class T>
    Ref<T> AddControl(Rect area, const Ref<Transform>& parent = nullptr) {
        return AddImage(area, Colors::kWhite, parent)->gameObject()->template AddComponent<T>();
    }

    /// A view of 100x100 onto the top of content 400 high.
    Ref<ScrollRect> AddScrollView() {
        const auto view = AddControl<ScrollRect>({0, 0, 100, 100});
        // Content spans y -300 to 100 in the view, so its top edge meets the view's and 300 units
        // stay hidden below.
        view->content = AddRect({0, -300, 100, 400}, view->transform());
        view->horizontal = false;
        return view;
    }
};

TEST_F(Controls, AButtonShowsItsPressAndClicksOnlyWhenItMay) {
    const auto button = AddControl<Button>({0, 0, 50, 50});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Step();
    user.Down({20, 20});
    Step(10);
    EXPECT_TRUE(SameColor(DrawFrame().at(20, 20), button->colors().pressedColor));
    user.Up();
    // A press that starts on the button but is released outside it must not count as a second
    // click.
    user.Drag({20, 20}, {120, 20});
    EXPECT_EQ(clicks, 1);

    canvas->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    user.Tap({20, 20});
    Step(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().disabledColor);
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    const auto group = Spawn<ToggleGroup>();
    std::string changes;
    std::vector<Ref<Toggle>> toggles;
    for (int i = 0; i < 2; ++i) {
        const auto toggle = toggles.emplace_back(AddControl<Toggle>({50.f * i, 0, 50, 50}));
        toggle->SetGraphic(AddImage({0, 0, 10, 10}, Colors::kRed, toggle->transform()));
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener([&, i](bool on) { changes += fmt::format("{}{} ", i, on ? '+' : '-'); });
    }
    Step();
    // The third tap hits the toggle that is already on; the group refuses to switch it off, so no
    // change is recorded.
    for (const float x : {20, 70, 70}) user.Tap({x, 20});
    EXPECT_EQ(changes, "0+ 0- 1+ ");
    Step(10);
    const Picture picture = DrawFrame();
    EXPECT_TRUE(SameColor(picture.at(5, 5), Colors::kWhite));
    EXPECT_TRUE(SameColor(picture.at(55, 5), Colors::kRed));

    group->SetAllowSwitchOff(true);
    user.Tap({70, 20});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Controls, ASliderJumpsToAPressAndHoldsItsHandleWhereItWasGrabbed) {
    const auto slider = AddControl<Slider>({0, 0, 100, 20});
    const auto handle = AddImage({-10, 0, 20, 0}, Colors::kRed, slider->transform())->rectTransform();
    slider->SetHandleRect(handle);
    slider->SetMaxValue(50);
    slider->SetWholeNumbers(true);
    Step();
    user.Tap({61, 10});
    EXPECT_EQ(slider->value(), 30);
    // Value 30 of 50 puts the handle's middle at 60. Grabbed at 68, it keeps that 8 offset, so 48
    // means 40, or value 20; a jump to the pointer would give 24.
    user.Drag({68, 10}, {48, 10});
    EXPECT_EQ(slider->value(), 20);
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_NEAR(handle->position().x, 60, 1e-3);
    // From right to left the minimum is at the right end, and a pointer far beyond it is held to
    // 0.
    user.Drag({60, 10}, {190, 150});
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(Controls, AScrollViewDragsCoastsAndSpringsBack) {
    const auto view = AddScrollView();
    int clicks = 0;
    AddControl<Button>({0, 300, 100, 100}, view->content)->onClick.AddListener([&] { ++clicks; });
    const auto scrolled = [&] { return (1 - view->verticalNormalizedPosition()) * 300; };
    Step();

    user.Down({50, 90});
    user.MoveTo({50, 10}, 8);
    // The pointer moved 80, but content pulled past its top edge yields less than that.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-10), testing::Gt(-50)));
    user.Up();
    Step(90);
    EXPECT_NEAR(scrolled(), 0, 0.5);
    // The button fills the visible top of the content, so the drag began on it and had to take its
    // click away.
    EXPECT_EQ(clicks, 0);

    user.Fling({50, 10}, {50, 60});
    const float released = scrolled();
    Step(200);
    EXPECT_GT(scrolled(), released + 50);
    EXPECT_EQ(view->velocity, Vector2());

    view->movementType = ScrollRect::MovementType::Clamped;
    view->velocity = {0, 5000};
    Step(10);
    EXPECT_NEAR(scrolled(), 300, 0.02);
    user.Wheel({50, 50}, 2);
    EXPECT_NEAR(scrolled(), 240, 0.02);
}

TEST_F(Controls, AScrollViewAndItsBarFollowEachOther) {
    const auto view = AddScrollView();
    const auto bar = AddControl<Scrollbar>({150, 0, 20, 100});
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    bar->SetHandleRect(AddRect({}, bar->transform()));
    view->SetVerticalScrollbar(bar);
    Step();
    EXPECT_NEAR(bar->handleRect()->rect().height, 25, 1e-3);
    EXPECT_EQ(bar->value(), 1);

    Vector2 reported;
    view->onValueChanged.AddListener([&](Vector2 position) { reported = position; });
    user.Drag({160, 90}, {160, 40});
    // The handle of 25 leaves 75 to travel, so 50 down from the top gives 1 - 50 / 75.
    EXPECT_NEAR(reported.y, 1 / 3.f, 1e-3);
}

}  // namespace
}  // namespace Testing
