#include "ui/lists/UIItemList.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Hierarchy.h"

namespace Tavlo {

using namespace Morvex;

void UIItemList::Describe(Fields<UIItemList>& fields) { fields.Add("_template", &UIItemList::_template); }

void UIItemList::OnCreate() {
    if (_template) _template->SetActive(false);
}

Ref<Transform> UIItemList::GetItemTransform(int index) const {
    return index >= 0 && index < std::ssize(_itemList) ? _itemList[index] : nullptr;
}

bool UIItemList::CanHold(int num) const {
    if (num > kMaxItems) {
        Log::Error("UIItemList {} cannot hold {} items", name(), num);
        return false;
    }
    if (num > 0 && !_template) Log::Error("UIItemList {} shows no items: it has no item template", name());
    return num <= 0 || _template;
}

void UIItemList::SetItemNum(int num) {
    if (!CanHold(num)) return;
    num = _itemNum = std::max(num, 0);
    for (int index = num; index < std::ssize(_itemList); ++index) Hide(index);
    // A callback may change the count, either way.
    for (int index = 0; index < std::min(num, _itemNum); ++index) OnItemVisible(index);
}

void UIItemList::Increase() {
    if (CanHold(_itemNum + 1)) OnItemVisible(_itemNum++);
}

void UIItemList::Decrease() {
    if (_itemNum > 0) Hide(--_itemNum);
}

void UIItemList::PopFront() {
    if (_itemNum == 0) return;
    if (const Ref<Transform> first = GetItemTransform(0)) first->SetAsLastSibling();
    RemoveItemAt(0);
}

void UIItemList::RemoveItemAt(int index) {
    if (index < 0 || index >= _itemNum) return;
    --_itemNum;
    if (index >= std::ssize(_itemList)) return;
    std::rotate(_itemList.begin() + index, _itemList.begin() + index + 1, _itemList.end());
    Hide(static_cast<int>(_itemList.size()) - 1);
}

void UIItemList::OnItemVisible(int index) {
    if (!IsAlive()) return;
    Ref<Transform> item = GetItemTransform(index);
    if (!item) {
        if (!_template) return;
        item = Instantiate(*_template, transform())->transform();
        if (index >= std::ssize(_itemList)) _itemList.resize(index + 1);
        _itemList[index] = item;
    }
    Guarded([&] { itemVisibleCallback(item, index); });

    // The callback may have removed this item, or one before it.
    const auto inUse = _itemList.begin() + std::min<ptrdiff_t>(_itemNum, std::ssize(_itemList));
    const bool kept =
        (index < _itemNum && GetItemTransform(index) == item) || std::find(_itemList.begin(), inUse, item) != inUse;
    if (item && kept) item->gameObject()->SetActive(true);
}

void UIItemList::Hide(int index) const {
    if (const Ref<Transform> item = GetItemTransform(index)) item->gameObject()->SetActive(false);
}

}  // namespace Tavlo
