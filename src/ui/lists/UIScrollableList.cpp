/*
 * Keeps a ring of item copies in step with a window of indices. The setters only mark state as
 * dirty; UpdateContentDirty then empties the ring, while UpdateScrollDirty has the derived class
 * refresh the items and, after that, align them. ShowWindow does the work between two windows:
 * items that leave go to a cache with their copies, and items that come are taken from it and
 * filled by the callback. That callback may destroy an item or the whole list, so the code checks
 * for both after calling out.
 */
#include "ui/lists/UIScrollableList.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Hierarchy.h"

namespace Tavlo {

using namespace Morvex;

void UIScrollableList::Describe(Fields<UIScrollableList>& fields) {
    fields.Inherit<UIScrollableBase>();
    fields.Add("_itemTemplate", &UIScrollableList::_itemTemplate);
    fields.Add("_beginPrewarmSize", &UIScrollableList::_beginPrewarmSize);
    fields.Add("_endPrewarmSize", &UIScrollableList::_endPrewarmSize);
}

void UIScrollableList::OnCreate() {
    if (_itemTemplate) _itemTemplate->gameObject()->SetActive(false);
}

void UIScrollableList::SetItemNum(int itemNum) { SetContentProperty(_itemNum, std::max(itemNum, 0)); }

void UIScrollableList::Increase() {
    // At the largest int the count stays put instead of overflowing. Only the scroll state is
    // marked below, as marking the content would clear the ring and fill every item again.
    if (_itemNum < std::numeric_limits<int>::max()) ++_itemNum;
    _scrollDirty = true;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void UIScrollableList::SetBeginPrewarmSize(float size) {
    // A negative size is stored as given, and the getter reads it as 0.
    _beginPrewarmSize = size;
    _scrollDirty = true;
}

void UIScrollableList::SetEndPrewarmSize(float size) {
    _endPrewarmSize = size;
    _scrollDirty = true;
}

const UIScrollableList::ListItem* UIScrollableList::GetListItemByIndex(int itemIndex) const {
    const ListItem* front = _visibleItems.GetFront();
    // Shown indices are consecutive, so the distance from the front is the slot: with 40 in front,
    // item 43 is in slot 3.
    return front && itemIndex >= front->index ? _visibleItems[itemIndex - front->index] : nullptr;
}

Ref<RectTransform> UIScrollableList::GetItemTransform(int itemIndex) const {
    const ListItem* item = GetListItemByIndex(itemIndex);
    return item ? item->trans : nullptr;
}

float UIScrollableList::GetItemScrollSize(int index) const {
    const ListItem* item = GetListItemByIndex(index);
    return item ? item->scrollSize : 0;
}

float UIScrollableList::GetItemOffsetInScrollContent(int index) const {
    const ListItem* item = GetListItemByIndex(index);
    return item ? item->offsetInScrollContent : 0;
}

double UIScrollableList::GetElasticedDeltaScrollPosition(double deltaScrollPosition) const {
    // While items are still missing on that side, the view is not at a real end, so the drag is
    // followed in full.
    if (HasMoreToward(deltaScrollPosition)) return deltaScrollPosition;
    return UIScrollableBase::GetElasticedDeltaScrollPosition(deltaScrollPosition);
}

std::string_view UIScrollableList::FindFault() const { return _itemTemplate ? "" : "it has no item template"; }

void UIScrollableList::UpdateContentDirty() {
    ClearVisibleItems();
    // The list's preferred size goes by its content.
    if (IsAlive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void UIScrollableList::UpdateScrollDirty() {
    const std::string_view fault = _itemNum > 0 ? FindFault() : "";
    // A fault is logged when it changes, not on each refresh. The field keeps only a view of the
    // text, so FindFault must return text that outlives the list, such as a literal.
    if (Change(_reportedFault, fault) && !fault.empty()) {
        Log::Error("{} {} shows no items: {}", TypeName(typeid(*this)), name(), fault);
    }
    if (!fault.empty()) return UpdateContentDirty();
    RefreshVisibleItems();
    if (IsAlive()) AlignVisibleItems();
}

// Hiding comes before showing, so that the ring has room and the copies can be used again. Going
// from 10..19 to a window of 12 to 22 hides 10 and 11 and fills only 20 and 21. A window with no
// overlap empties the ring, and filling starts at `begin`.
void UIScrollableList::ShowWindow(int begin, int end) {
    _visibleBeginIndex = begin;
    _visibleEndIndex = end;
    // When the window is more than the ring holds, it is the far end that goes without.
    const int64_t held = std::min<int64_t>(end, int64_t(begin) + kMaxShownItems);
    while (!_visibleItems.Empty() && _visibleItems.GetFront()->index < begin) HideItem(Side::Front);
    while (!_visibleItems.Empty() && _visibleItems.GetBack()->index >= held) HideItem(Side::Back);

    while (!_visibleItems.Empty() && _visibleItems.GetFront()->index > begin) {
        // Null can mean that the callback destroyed the list, so nothing more is touched.
        if (!ShowItem(_visibleItems.GetFront()->index - 1, Side::Front)) return;
    }
    for (int index = _visibleItems.Empty() ? begin : _visibleItems.GetBack()->index + 1; index < end; ++index) {
        if (!ShowItem(index, Side::Back)) return;
    }
}

UIScrollableList::ListItem* UIScrollableList::ShowItem(int index, Side side) {
    // A callback may have lowered the count, or destroyed what items are made of.
    const int dataIndex = DataIndexOf(index);
    if (!IsAlive() || !_itemTemplate || dataIndex < 0 || dataIndex >= _itemNum) return nullptr;

    ListItem& item = AllocItem(index);
    // The item is in the ring before it is filled, so the callback can already look it up by
    // index.
    if (!(side == Side::Front ? _visibleItems.PushFront(&item) : _visibleItems.PushBack(&item))) {
        FreeItem(item);
        return nullptr;
    }
    OnItemVisible(item, dataIndex);
    return IsAlive() ? &item : nullptr;
}

void UIScrollableList::HideItem(Side side) {
    // The ring must not be empty here, as the popped pointer is dereferenced at once.
    FreeItem(*(side == Side::Front ? _visibleItems.PopFront() : _visibleItems.PopBack()));
}

void UIScrollableList::ClearVisibleItems() {
    while (!_visibleItems.Empty()) HideItem(Side::Back);
}

UIScrollableList::ListItem& UIScrollableList::AllocItem(int index) {
    // A deque keeps its elements in place as it grows at the end, which the pointers in the ring
    // and the cache rely on.
    if (_cacheList.empty()) _cacheList.push_back(&_items.emplace_back());
    ListItem& item = *_cacheList.back();
    // True for a new entry, and for a cached one whose copy a script has destroyed.
    if (!item.trans)
        item.trans = Instantiate(*_itemTemplate->gameObject(), transform())->transform().As<RectTransform>();
    _cacheList.pop_back();
    item.index = index;
    InitItemSize(item);
    return item;
}

void UIScrollableList::FreeItem(ListItem& item) {
    _cacheList.push_back(&item);
    if (item.trans) item.trans->gameObject()->SetActive(false);
}

void UIScrollableList::OnItemVisible(const ListItem& item, int index) {
    Guarded([&] { itemVisibleCallback(item.trans, index); });
    // Checked after the callback, which may have destroyed the copy.
    if (item.trans) item.trans->gameObject()->SetActive(true);
}

}  // namespace Tavlo
