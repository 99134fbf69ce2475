/*
 * Opens a panel holding one list of a chosen type and records which items the list asks to have
 * filled. Tests call OpenList first, since CornerOf and ActiveItems look the list up by its name
 * in the open panel.
 */
#pragma once

#include "support/PanelFixture.h"
#include "ui/lists/UIScrollableList.h"

namespace Testing {

using namespace Tavlo;

/// One list, 400 units square, in the middle of the panel.
class ListFixture : public PanelFixture {
protected:
    template <class List>
    Ref<List> OpenList(int itemNum, std::string_view fields = "", std::string_view itemComponents = "") {
        // Adds the comma only when there is text, because JSON allows no trailing one.
        const auto more = [](std::string_view text) { return text.empty() ? "" : "," + std::string(text); };
        OpenPanel(fmt::format(R"({{"name": "List",
            "components": {{"RectTransform": {{"sizeDelta": [400, 400]}}, "Image": {{}}, "{}": {{"_itemTemplate": "#Item"{}}}}},
            "children": [{{"name": "Item", "components": {{"RectTransform": {{}}{}}}}}]}})",
                              TypeName(typeid(List)), more(fields), more(itemComponents)));
        const Ref<List> list = Child<List>("List");
        RunLua("list = panel:GetChildComponent('Root/List', Tavlo.UIScrollableList)");
        // Set before SetItemNum, so the first fill is recorded too. Items must still be inactive
        // here, which keeps half-filled ones from showing.
        list->itemVisibleCallback = [this](Ref<Transform> item, int index) {
            EXPECT_FALSE(item->gameObject()->activeSelf());
            filled.push_back(index);
            onFill(item, index);
        };
        filled.clear();
        list->SetItemNum(itemNum);
        Step();
        return list;
    }

    /// From the list's top left corner to the item's, rightward and downward.
    Vector2 CornerOf(int index) const {
        const Rect rect = RectOnScreen(*Child<UIScrollableList>("List")->GetItemTransform(index));
        // The list spans 360 - 200 = 160 to 560 across and has its top at 640 + 200 = 840. Screen
        // y grows upward, so it is subtracted. The index must have an object at the moment.
        return {rect.x - 160, 840 - rect.yMax()};
    }
    int ActiveItems() const {
        return std::ranges::count_if(Child<Transform>("List")->children(),
                                     [](const Ref<Transform>& item) { return item->gameObject()->activeSelf(); });
    }

    const Vector2 middle = Px(360, 640);
    std::vector<int> filled;
    Callback<void(Ref<Transform>, int)> onFill;
};

}  // namespace Testing
