/*
 * Checks that a right-to-left language turns a panel into its mirror image. OpenProfile builds one
 * page from JSON in English or Arabic, and the tests compare drawn frames, look for the title's
 * pixels, or flip the hierarchy by script and compare its saved form. The last test leaves
 * mirroring aside and checks where the flow and round layout groups put their children.
 */
#include "core/utility/Language.h"
#include "engine/base/Json.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Hierarchy.h"
#include "loading/AsyncImage.h"
#include "support/PanelFixture.h"
#include "ui/lists/UIGridScrollList.h"
#include "ui/mirroring/FlowLayoutGroup.h"
#include "ui/panels/PanelAnimation.h"

namespace Testing {
namespace {

using namespace Tavlo;

// Builds sibling nodes named 0, 1, 2 and so on, joined by commas for a JSON array. Red rises by
// 0.2 per node, so neighbours differ in colour and a wrong order shows up in a picture; six nodes
// just reach 1.0.
std::string Repeated(int count, std::string_view components) {
    std::string nodes;
    for (int i = 0; i < count; ++i) {
        nodes += fmt::format(
            R"({}{{"name": "{}", "components": {{"RectTransform": {{}}, "Image": {{"color": [{}, 0.55, 0.9]}},
                                    {}}}}})",
            i ? "," : "", i, 0.2 * i, components);
    }
    return nodes;
}

/// A profile page with every kind of component that is mirrored.
class MirroringTest : public PanelFixture {
protected:
    void OpenProfile(bool withTexts, bool arabic) {
        StartManagers();
        // The language is chosen before the panel opens, so that components which read it while
        // loading see the right one.
        Utility::SetLangs(arabic ? "ar" : "eng");
        // A strip stretched across the page with 32 units free on both sides: it starts at 32 and
        // is 64 narrower than its parent. The top is given as a distance downward, hence the minus
        // sign.
        const auto band = [](int top, int height) {
            return fmt::format(R"("RectTransform": {{"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                                  "anchoredPosition": [32, {}], "sizeDelta": [-64, {}]}})",
                               -top, height);
        };
        const auto label = [&](int top, int size, const char* color) {
            return band(top, 64) +
                   fmt::format(R"(, "Text": {{"fontSize": {}, "alignment": 3, "color": "{}"}})", size, color);
        };
        const std::string chip = R"("LayoutElement": {"preferredWidth": 176, "preferredHeight": 56})";
        // Much of the content is lopsided on purpose of the comparison: the tabs do not fill their
        // row, the bar is three quarters full, and the 592-unit cells with 16 units of left
        // padding leave 48 free on the right of a 656-unit list. A part that failed to flip would
        // therefore show.
        OpenPanel(
            R"({"name": "Title", "components": {)" + label(24, 44, "white") + R"(}},
            {"name": "Tabs", "components": {)" +
                band(112, 80) + R"(, "HorizontalLayoutGroup": {"spacing": 16, "padding": [0, 64, 0, 0],
                "childForceExpandWidth": false}}, "children": [)" +
                Repeated(3, chip) + R"(]},
            {"name": "Level", "components": {)" +
                label(208, 30, "#c0c8e0") + R"(, "RichText": {}}},
            {"name": "Bar", "components": {)" +
                band(280, 24) + R"(, "Image": {"type": 3, "fillMethod": 0, "fillAmount": 0.75, "color": "#ffb020"}}},
            {"name": "Volume", "components": {)" +
                band(328, 24) + R"(, "Image": {"color": "#384060"}, "Slider": {"value": 0.25, "fillRect": "#Fill"}},
             "children": [{"name": "Fill", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [0.25, 1], "sizeDelta": [0, 0]},
                                                          "Image": {"color": "#40d080"}}}]},
            {"name": "Tags", "components": {)" +
                band(384, 128) + R"(, "FlowLayoutGroup": {"m_Spacing": [16, 16]}}, "children": [)" + Repeated(5, chip) +
                R"(]},
            {"name": "Badges", "components": {)" +
                band(544, 208) + R"(, "GridLayoutGroup": {"cellSize": [128, 96], "spacing": [16, 16]}},
             "children": [)" +
                Repeated(6, chip) + R"(]},
            {"name": "Friends", "components": {)" +
                band(784, 448) + R"(, "RectMask2D": {},
                "UIScrollList": {"_itemTemplate": "#Friend", "_cellSize": [592, 112], "_spacing": [0, 16], "_paddingTopLeft": [16, 0]}},
             "children": [{"name": "Friend", "components": {"RectTransform": {}, "Image": {"color": "#283050"}}, "children": [
                {"name": "Face", "components": {"RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [56, 0],
                                                                  "sizeDelta": [80, 80]}, "Image": {"color": "#f07090"}}},
                {"name": "Name", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [48, 0],
                                                                  "sizeDelta": [-128, 0]}, "Text": {"fontSize": 32, "alignment": 3, "color": "white"}}}]}]})",
            R"("Image": {"color": "#141828"}, "PanelScreenOffsetAnimation": {}, "UILanguageDirectionFitterBinder": {})");
        // Left out for the pixel comparison, because glyphs are moved to the other side but not
        // drawn as mirror images.
        if (withTexts) {
            panel->SetText("Root/Title", arabic ? "ملفي الشخصي" : "My profile");
            UIUtil::SetRichText(panel->root(), "Level",
                                arabic ? "المستوى <href=more>المزيد</href>" : "Level <href=more>more</href>");
            // Must be in place before SetItemNum below, or the first rows would be filled without
            // names.
            Child<UIScrollList>("Friends")->itemVisibleCallback = [arabic](Ref<Transform> item, int index) {
                UIUtil::SetText(item, "Name", fmt::format("{} {}", arabic ? "صديق" : "Friend", index + 1));
            };
        }
        Child<UIScrollList>("Friends")->SetItemNum(20);
        Step();
    }
};

TEST_F(MirroringTest, TheArabicScreenIsTheMirrorImageOfTheEnglishOne) {
    OpenProfile(false, false);
    const Picture english = DrawFrame();
    OpenProfile(false, true);
    const Picture arabic = DrawFrame();
    // The still frames cannot show the slide animation, so its flipped direction is checked
    // separately.
    EXPECT_EQ(panel->GetComponent<PanelScreenOffsetAnimation>()->openDirection(), ScreenOffsetDirection::LeftToRight);

    int unlikeMirrored = 0, unlikeInPlace = 0;
    for (int y = 0; y < english.height; ++y) {
        for (int x = 0; x < english.width; ++x) {
            // Column x faces column width - 1 - x, so the first pixel of a row is compared with
            // the last.
            unlikeMirrored += english.at(x, y) != arabic.at(english.width - 1 - x, y);
            unlikeInPlace += english.at(x, y) != arabic.at(x, y);
        }
    }
    EXPECT_EQ(unlikeMirrored, 0);
    // Guards the check above: a blank or symmetric page would pass it without anything having been
    // flipped.
    EXPECT_GT(unlikeInPlace, 5000);
}

TEST_F(MirroringTest, TextsMoveToTheOtherSide) {
    // At this resolution one pixel is one panel unit, so the crop below can use layout numbers
    // directly.
    Screen::SetResolution(720, 1280);
    for (const bool arabic : {false, true}) {
        OpenProfile(true, arabic);
        const Picture frame = DrawFrame();
        SaveShot(frame, arabic ? "mirroring-arabic" : "mirroring-english");
        // The title starts 24 units below the top and is 64 high, so its lower edge is at 1280 -
        // 24 - 64 = 1192, counted from the bottom. Each crop covers one half of the width, and the
        // title must have ink in just one of them.
        const auto titleInk = [&](int x) { return CountPixels(frame.Cropped(x, 1192, 360, 64), Colors::kWhite, 60); };
        EXPECT_GT(titleInk(arabic ? 360 : 0), 200);
        EXPECT_EQ(titleInk(arabic ? 0 : 360), 0);
    }
}

TEST_F(MirroringTest, MirroringTwiceRestoresEveryStoredValue) {
    OpenProfile(true, false);
    const Ref<GameObject> pictures = GameObject::New("Pictures", panel->root());
    pictures->AddComponent<Image>();
    const auto picture = pictures->AddComponent<AsyncImage>();
    // Lets this picture take part in mirroring; flipX below shows that the first flip reached it.
    picture->SetFitLanguageDirection(true);
    const Json before = SaveHierarchy(*panel->gameObject());

    RunLua("Tavlo.UILanguageDirectionUtil.FlipRecursive(panel.transform)");
    Step();
    EXPECT_TRUE(picture->flipX());
    // The fill spans 0 to 0.25 of the slider, which mirrors to 0.75 to 1. These values are exact
    // in binary, so flipping back loses nothing.
    EXPECT_EQ(Child<RectTransform>("Volume/Fill")->anchorMin().x, 0.75);
    RunLua("Tavlo.UILanguageDirectionUtil.FlipRecursive(panel.transform)");
    Step();
    // Compared as text without tolerance, so even a small rounding drift in a stored value fails
    // the test.
    EXPECT_EQ(SaveHierarchy(*panel->gameObject()).Dump(1), before.Dump(1));
}

TEST_F(MirroringTest, FlowAndRoundGroupsPlaceTheirChildren) {
    OpenPanel(R"({"name": "Flow", "components": {"RectTransform": {"sizeDelta": [300, 300]},
                    "FlowLayoutGroup": {"padding": [10, 10, 10, 10], "m_Spacing": [5, 5], "m_ReverseArrangement": true}},
                  "children": [)" +
              Repeated(3, R"("LayoutElement": {"preferredWidth": 100, "preferredHeight": 40})") + R"(]},
                 {"name": "Round", "components": {"RectTransform": {"sizeDelta": [200, 200]}, "RoundLayoutGroup": {}},
                  "children": [)" +
              Repeated(4, R"("LayoutElement": {})") + "]}");
    // Positions count from the parent's top left corner. In the flow group three children need 310
    // units but 280 are free, so the third wraps. Reversed rows start at the right: 300 - 10 - 50
    // = 240, then 240 - 105 = 135. The next row is 45 lower. The round group goes clockwise from
    // the top, a quarter turn per child, on a circle of radius 100.
    const std::pair<const char*, Vector2> centres[] = {{"Flow/0", {240, -30}},   {"Flow/1", {135, -30}},
                                                       {"Flow/2", {240, -75}},   {"Round/0", {100, 0}},
                                                       {"Round/1", {200, -100}}, {"Round/3", {0, -100}}};
    for (const auto& [path, centre] : centres)
        EXPECT_TRUE(Near(Child<RectTransform>(path)->anchoredPosition(), centre)) << path;
    // Two rows: 10 + 40 + 5 + 40 + 10.
    EXPECT_EQ(Child<FlowLayoutGroup>("Flow")->preferredHeight(), 105);
    // The preferred width ignores wrapping and puts all three in one row: 10 + 3 * 100 + 2 * 5 +
    // 10.
    EXPECT_EQ(Child<FlowLayoutGroup>("Flow")->preferredWidth(), 330);
    // Children are turned as well, so that the one on the right points outward.
    EXPECT_TRUE(Near(Child<Transform>("Round/1")->up(), kRight));
}

}  // namespace
}  // namespace Testing
