/*
 * Checks how one indexed controller, described in stored JSON, spreads its index to its targets
 * and then calls its script action. A tap on the button linked to index 1 starts the first change,
 * and later indexes are set from Lua. The steps depend on their order, since the string in heard
 * gathers the reported changes.
 */
#include "engine/canvas/text/Text.h"
#include "support/CanvasFixture.h"
#include "text/I18N.h"
#include "text/TextStyle.h"
#include "ui/states/UIController.h"

namespace Testing {
namespace {

using namespace Tavlo;
using IndexedController = CanvasFixture;

TEST_F(IndexedController, ATabDrivesEveryKindOfTargetAndThenTheScript) {
    const auto bar = AddStored(R"({"name": "Bar", "components": {"RectTransform": {}, "UIController": {
        "controllerName": "tabs", "indexs": ["a", "b", "c"],
        "targets": ["#Tab", "#Page", "#Page:UIControllerSize", "#Page:UIControllerText", "#Page:UIControllerTextStyle",
                    "#Key", "#Key:UIControllerActive"]}},
      "children": [
        {"name": "Tab", "components": {"Image": {}, "Button": {}, "UIController": {},
            "UIControllerButtonLink": {"controller": "#Bar", "controllerIndex": 1}}},
        {"name": "Page", "components": {"Text": {"raycastTarget": false}, "TextStyle": {},
            "UIControllerPosition": {"controller": "#Bar", "positions": [[0, 0], [5, 6]]},
            "UIControllerSize": {"controller": "#Bar", "sizes": [[1, 1], [70, 80]]},
            "UIControllerText": {"controller": "#Bar", "contents": ["first", "second"]},
            "UIControllerTextStyle": {"controller": "#Bar", "ids": [1, 4], "alphas": [100, 30]}}},
        {"name": "Key", "components": {"Text": {"raycastTarget": false}, "I18N": {},
            "UIControllerI18NText": {"controller": "#Bar", "contents": ["one", "two"]},
            "UIControllerActive": {"controller": "#Bar", "contents": [true, true]}}}]})");
    RunLua(R"(local bar = Morvex.GameObject.Find("Bar").transform
              tabs, heard = Tavlo.UIController.GetController(bar, "tabs"), ""
              tabs.action = function(new, old) heard = heard .. old .. ">" .. new .. Tavlo.UIUtil.GetText(bar, "Page") end)");
    Step();
    // Page and Key take no raycasts, so the tap reaches the button of Tab.
    user.Tap({100, 100});
    const auto page = Child<Text>(bar, "Page");
    EXPECT_EQ(Child<UIController>(bar, "Tab")->selectedIndex(), 1);
    EXPECT_EQ(Child<TextStyle>(bar, "Page")->alpha(), 30);
    EXPECT_EQ(Child<I18N>(bar, "Key")->key(), "two");

    // Setting 1 again changes nothing, and 3 and -1 lie outside the three indexes, so only 2 is
    // heard. It has no content, so no text follows "1>2", while position and size keep their last
    // entry.
    EXPECT_EQ(RunLua("for _, index in ipairs({1, 3, -1, 2}) do tabs.selectedIndex = index end return heard"),
              "0>1second1>2");
    EXPECT_EQ(Child<UIController>(bar, "Tab")->selectedIndex(), 0);
    EXPECT_EQ(Vector4(page->rectTransform()->anchoredPosition(), page->rectTransform()->sizeDelta()),
              Vector4(5, 6, 70, 80));
    EXPECT_FALSE(Child<I18N>(bar, "Key")->isActiveAndEnabled());

    // Four of the seven targets belong to Page, so three remain.
    DestroyImmediate(page->gameObject());
    EXPECT_EQ(bar->GetComponent<UIController>()->targets.size(), 3u);
}

}  // namespace
}  // namespace Testing
