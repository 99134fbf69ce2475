/*
 * Checks the panel itself: access to children by path, the screen offset, sorting of
 * sub-renderers, and fitting to the screen. Each test opens a small panel from JSON, changes it
 * through C++ or Lua and reads the result from components, a drawn frame or the log. The test
 * screen has 180 by 320 pixels for 720 by 1280 units, so one pixel is four units.
 */
#include "core/utility/Display.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "support/PanelFixture.h"
#include "ui/panels/PanelSubRenderer.h"
#include "ui/panels/SafeAreaFitter.h"

namespace Testing {
namespace {

using namespace Tavlo;
using PanelTest = PanelFixture;

TEST_F(PanelTest, AccessorsReachChildrenByPathAndAreSilentAboutMissingOnes) {
    OpenPanel(
        R"({"name": "Box", "active": false, "components": {"RectTransform": {}, "Image": {"color": [0, 0, 0, 0]}, "Slider": {}},
                  "children": [{"name": "Label", "components": {"RectTransform": {}, "Text": {}, "Toggle": {}}}]})");
    // The cases share one panel and run in order. Colour set from three parts becomes opaque
    // although the image began with alpha 0, and the slider limits 7 to its maximum of 1. A child
    // counts as active by its own flag, even under the inactive Box. Missing targets read as an
    // empty text and a height of 0, which join to "0".
    const std::pair<std::string, std::string> cases[] = {
        {"panel:SetText('Root/Box/Label', 'hi') return Tavlo.UIUtil.GetText(panel.root, 'Box/Label')", "hi"},
        {"panel:SetColor('Root/Box', 1, 0, 0) return panel:GetColor('Root/Box').a", "1"},
        {"panel:SetSliderValue('Root/Box', 7) return panel:GetSliderValue('Root/Box')", "1"},
        {"panel:SetToggled('Root/Box/Label', true) return panel:IsToggled('Root/Box/Label')", "true"},
        {"panel:SetWidth('Root', 300) return panel:GetWidth('Root') .. ' ' .. panel.root.anchorMax.x", "300 1"},
        {"return panel:IsChildActive('Root/Box/Label')", "true"},
        {"return panel:GetChildComponent('Root/Box', 'Graphic') == "
         "panel:Find('Root/Box'):GetComponent(Morvex.UI.Image)",
         "true"},
        {"return panel:GetChildComponent('', Tavlo.UIModuleBase) == panel", "true"},
        {"panel:SetText('Root/Nope/Label', 'x') return panel:GetRichText('Root/Box') .. panel:GetHeight('Nope')", "0"},
        {"return Tavlo.UIUtil.FindChild(nil, 'Root')", "nil"},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(RunLua(code), expected) << code;
}

TEST_F(PanelTest, TheOffsetMovesTheRootAndFadesTheBackdropInTheLateStep) {
    OpenPanel(
        R"({"name": "Page", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                                 "Image": {"color": "red"}}})",
        R"("Image": {})");
    RunLua(
        "panel.onScreenOffsetChanged = function(old, new) told = old.x .. '>' .. new.x end "
        "panel.screenOffset = Morvex.Vector2.New(0.5, 0)");
    EXPECT_EQ(RunLua("return told"), "0>0.5");
    // The callback has already run, but the root has not moved yet; that happens when the frame is
    // drawn below.
    EXPECT_EQ(panel->root()->localPosition().x, 0);

    const Picture frame = DrawFrame();
    // Half the width is 90 pixels, so the page begins there: 92 shows it and 88 shows the
    // half-faded backdrop.
    EXPECT_TRUE(SameColor(frame.at(92, 100), Colors::kRed));
    EXPECT_TRUE(SameColor(frame.at(88, 100), Colors::kGray));
    // Coordinates count from the panel's centre, 400 - 360 and 40 - 640, and are not shifted by
    // the offset.
    EXPECT_TRUE(Near(panel->ScreenPosToUIPos(Px(400, 40)), {40, -600}));
}

TEST_F(PanelTest, SubRenderersFollowTheSortingWhileEnabled) {
    OpenPanel(R"({"name": "Sub", "components": {"RectTransform": {}, "Canvas": {}, "UISubCanvas": {}}},
                 {"name": "Effect", "components": {"RectTransform": {}, "MeshRenderer": {}, "UILayerFitter": {}}})");
    panel->SetSortingOrder(20);
    EXPECT_EQ(Child<Canvas>("Sub")->sortingOrder(), 21);
    EXPECT_TRUE(Child<Canvas>("Sub")->overrideSorting());
    EXPECT_EQ(Child<Renderer>("Effect")->sortingLayerName(), "Normal");

    Child<UISubCanvas>("Sub")->SetSortingOrderOffset(150);
    // The offset of 150 is limited to 100, giving 20 + 100.
    EXPECT_EQ(Child<Canvas>("Sub")->sortingOrder(), 120);

    panel->Deactivate();
    panel->SetSortingOrder(40);
    // Still 20 + 5: a disabled fitter misses the change to 40 and catches up when the panel is
    // activated again.
    EXPECT_EQ(Child<Renderer>("Effect")->sortingOrder, 25);
    panel->Activate();
    EXPECT_EQ(Child<Renderer>("Effect")->sortingOrder, 45);
}

TEST_F(PanelTest, ScalerAndSafeAreaFollowATurnOfTheScreen) {
    // Leaves 5 pixels free at the bottom and 320 - 5 - 295 = 20 at the top, or 20 and 80 units.
    // The restart makes the new option take effect.
    options.safeArea = Rect{0, 5, 180, 295};
    Restart();
    OpenPanel(R"({"name": "Safe", "components": {"RectTransform": {}, "SafeAreaFitter": {}}})");
    const Ref<RectTransform> safe = Child<RectTransform>("Safe");
    EXPECT_TRUE(Near(Vector4(safe->offsetMin(), safe->offsetMax()), {0, 20, 0, -80}));

    Utility::SetLandscape();
    Child<SafeAreaFitter>("Safe")->SetFitRight(false);
    Step();
    // Turned to landscape, the 80 units from the top are now on the left. The right side would
    // need 20, but fitting is switched off there.
    EXPECT_TRUE(Near(Vector4(safe->offsetMin(), safe->offsetMax()), {80, 0, 0, 0}));
    EXPECT_EQ(panel->GetComponent<CanvasScaler>()->referenceResolution(), Vector2(1280, 720));
}

TEST_F(PanelTest, AMissingRootIsReported) {
    GameObject::New("Bare")->AddComponent<PanelBehaviour>();
    EXPECT_EQ(TakeLogged(LogType::Error, "PanelBehaviour:Can Not Find Root Node!!!!! panel = Bare"), 1);
}

}  // namespace
}  // namespace Testing
