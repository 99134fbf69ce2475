/*
 * Scrolls a grid of cells and compares the time among 1,000,000 items with that among 1,000, then
 * counts allocations and new objects once the grid is warm. Each scroll goes as far back as it
 * went forward, so it can be repeated from the same place.
 */
#include "engine/base/Json.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"
#include "support/Measure.h"
#include "ui/lists/UIGridScrollList.h"

using namespace Testing;
using Tavlo::UIScrollList;

namespace {

constexpr int kStepsEachWay = 50;

Ref<UIScrollList> OpenGrid() {
    const Ref<GameObject> canvas = LoadHierarchy(Json::Parse(R"({
        "components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}},
        "children": [{
            "components": {"RectTransform": {"sizeDelta": [64, 64]}, "Image": {}, "RectMask2D": {},
                           "UIScrollList": {"_itemTemplate": "#Cell", "_cellSize": [7, 7], "_itemNumPerLine": 8}},
            "children": [{"name": "Cell", "components": {"RectTransform": {}, "Image": {}}}]}]})"));
    canvas->MoveToScene(*Scene::active());
    return canvas->GetComponentInChildren<UIScrollList>();
}

}  // namespace

int main() {
    // A tiny screen, so that filling pixels does not hide what the list costs.
    Sandbox sandbox;
    sandbox.options.screenWidth = sandbox.options.screenHeight = 64;
    sandbox.Restart();
    const Ref<UIScrollList> grid = OpenGrid();

    const auto open = [&](int itemNum) {
        grid->SetItemNum(itemNum);
        // Starting from the middle leaves room to scroll in both directions.
        grid->EnsureItemVisible(itemNum / 2);
        sandbox.Step();
    };
    const auto scroll = [&] {
        for (int step = 0; step < 2 * kStepsEachWay; ++step) {
            // Steps 0 to 49 add 5 and steps 50 to 99 take it away again. A step is smaller than a
            // cell of 7, so frames that bring in a new line mix with frames that do not.
            grid->Scroll(step < kStepsEachWay ? 5 : -5);
            sandbox.Step();
        }
    };
    const auto scrollAmong = [&](int itemNum) {
        // Copies itemNum, because the returned function outlives this call.
        return [=] {
            open(itemNum);
            scroll();
        };
    };
    ReportAtMost("Scroll step among 1,000,000 items / among 1,000",
                 TimeRatio(scrollAmong(1'000'000), scrollAmong(1'000)), 1.2);

    // Opens the large list again and scrolls it once, so that what the first pass creates is not
    // counted below.
    open(1'000'000);
    scroll();
    const size_t objects = Service<ObjectStore>().count();
    ReportAtMost("Allocations in 100 warm scroll steps", CountAllocations(scroll), 0);
    ReportAtMost("Objects created in them", Service<ObjectStore>().count() - objects, 0);
}
