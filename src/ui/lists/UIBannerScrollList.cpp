/*
 * Scrolls along a line on which item k is centred at k times the pitch, and settles on such
 * points. The focus setters turn an index into a position, while the end of a drag and a change of
 * content round a position to an item first. DoSetCurScrollPosition derives the focus from the
 * position and reports changes. RefreshVisibleItems picks the window of indices around the
 * position, and AlignVisibleItems places them by their distance from the middle.
 */
#include "ui/lists/UIBannerScrollList.h"

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// Into (-period / 2, period / 2].
double WrapAroundZero(double value, double period) {
    if (!(period > 0)) return value;
    // fmod keeps the sign of the value, hence the added period: -350 with a period of 300 gives
    // -50, then 250, which is over half and ends as -50.
    const double wrapped = std::fmod(period + std::fmod(value, period), period);
    return wrapped > period / 2 ? wrapped - period : wrapped;
}

}  // namespace

void UIBannerScrollList::Describe(Fields<UIBannerScrollList>& fields) {
    fields.Inherit<UIScrollableList>();
    fields.Add("_spacing", &UIBannerScrollList::_spacing);
    fields.Add("_loop", &UIBannerScrollList::_loop);
}

// An open list has a content size of zero with one item and below zero with none; the floor keeps
// the total positive.
double UIBannerScrollList::totalScrollSize() const { return std::max(0.01, scrollContentSize()); }

int UIBannerScrollList::ItemIndexToMod(int index) const {
    if (_itemNum <= 0) return -1;
    const int remainder = index % _itemNum;
    return remainder < 0 ? remainder + _itemNum : remainder;
}

double UIBannerScrollList::GetItemCenterOffsetToContainerCenterByItemIndex(int itemIndex) const {
    const double offset = GetScrollPositionWhenFocusItem(itemIndex) - _curScrollPosition;
    return _loop ? WrapAroundZero(offset, scrollContentSize()) : offset;
}

double UIBannerScrollList::TargetFocusIndexToMostFitScrollPosition(int focusIndex) const {
    const double position = GetScrollPositionWhenFocusItem(ItemIndexToMod(focusIndex));
    const double period = scrollContentSize();
    if (!_loop || !(period > 0)) return position;
    // Takes the item's copy in the current round, then the one a round away if that is nearer.
    // With five items, a pitch of 100 and a position of 450, item 0 lies at 0, 450 back, so 500 is
    // returned.
    const double inThisRound = position + std::floor(_curScrollPosition / period) * period;
    const double way = inThisRound - _curScrollPosition;
    return std::abs(way) > period / 2 ? inThisRound - std::copysign(period, way) : inThisRound;
}

void UIBannerScrollList::SetCurFocusItemIndex(int focusIndex) {
    if (_itemNum > 0) SetCurScrollPosition(TargetFocusIndexToMostFitScrollPosition(focusIndex));
}

void UIBannerScrollList::SetTargetFocusItemIndex(int focusIndex) {
    if (_itemNum > 0) SetTargetScrollPosition(TargetFocusIndexToMostFitScrollPosition(focusIndex));
}

void UIBannerScrollList::EnsureItemVisible(int index) {
    SetTargetFocusItemIndex(index);
    SetCurFocusItemIndex(index);
}

double UIBannerScrollList::ValidateScrollPosition(double scrollPosition) const {
    return _loop ? scrollPosition : UIScrollableList::ValidateScrollPosition(scrollPosition);
}

void UIBannerScrollList::DoSetCurScrollPosition(double scrollPosition) {
    UIScrollableList::DoSetCurScrollPosition(scrollPosition);
    if (!IsAlive()) return;
    // An open list can be pulled past its ends, and the clamped position keeps the focus on an
    // item there. In a loop the stored focus is unwrapped, so a jump by a whole round also counts
    // as a change.
    const int focus = GetNearestFocusItemIndex(_loop ? _curScrollPosition : curClampedScrollPosition());
    if (!Change(_curFocusItemIndex, focus)) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());  // a paged list is as high as its focus
    Guarded([&] { focusIndexChangedCallback(this, curFocusItemIndex()); });
}

bool UIBannerScrollList::IsInRangeDragValid(const PointerEventData& eventData) {
    return _loop || UIScrollableList::IsInRangeDragValid(eventData);
}

int UIBannerScrollList::GetMostFitTargetFocusItemIndex(double position, float direction) const {
    return RoundToward(position / pitch(), direction);
}

void UIBannerScrollList::EndDragSelf(const PointerEventData& eventData) {
    UIScrollableList::EndDragSelf(eventData);
    const double coasted = _curScrollPosition + _inertiaSpeed * Time::unscaledDeltaTime();
    // Looks one frame ahead and rounds in the direction of the drag, so a short flick moves on to
    // the next item: with a pitch of 100, a forward drag that coasts to 130 settles at 200.
    const int focus = GetMostFitTargetFocusItemIndex(coasted, PointerEventDataToDeltaScrollPosition(eventData));
    SettleAt(GetScrollPositionWhenFocusItem(_loop ? focus : Math::Clamp(focus, 0, std::max(_itemNum - 1, 0))));
}

void UIBannerScrollList::UpdateContentDirty() {
    UIScrollableList::UpdateContentDirty();
    if (!IsAlive()) return;
    // The pitch may have changed, which would leave the old target between two items.
    SetTargetScrollPosition(GetScrollPositionWhenFocusItem(GetNearestFocusItemIndex(_targetScrollPosition)));
}

const UIScrollableList::ListItem* UIBannerScrollList::GetListItemByIndex(int itemIndex) const {
    // Without items ItemIndexToMod gives -1 for both sides, and they would match; hence the test
    // of _itemNum.
    for (int i = 0; _itemNum > 0 && i < _visibleItems.Size(); ++i) {
        if (ItemIndexToMod(_visibleItems[i]->index) == ItemIndexToMod(itemIndex)) return _visibleItems[i];
    }
    return nullptr;
}

std::string_view UIBannerScrollList::FindFault() const {
    // The pitch is a divisor throughout this class, so it must be above zero.
    return pitch() > 0 ? UIScrollableList::FindFault() : "cell size and spacing must add up to more than zero";
}

double UIBannerScrollList::reach() const {
    // A short loop is held to less than a round, or one item would be shown on both sides.
    const double limit = _loop ? pitch() * (_itemNum - 1) + 2 * _spacing : Math::kInfinity;
    // Half the view plus half a cell, beyond which an item is out of sight. Three looped cells of
    // 100 without spacing in a view of 300 have a limit of 200 and so a reach of 150, which spans
    // three items instead of four.
    return (std::min<double>(limit, scrollContainerSize()) + scrollCellSize()) / 2;
}

int UIBannerScrollList::CalcVisibleBeginIndex() const {
    const int begin = RoundToward((_curScrollPosition - reach()) / pitch(), 1);
    return _loop ? begin : std::max(begin, 0);
}

int UIBannerScrollList::CalcVisibleEndIndex() const {
    // The end is exclusive, so an open list may go up to _itemNum itself.
    const int end = RoundToward((_curScrollPosition + reach()) / pitch(), 1);
    return _loop ? end : std::min(end, _itemNum);
}

void UIBannerScrollList::InitItemSize(ListItem& item) {
    for (const int along : {0, 1}) Resize(*item.trans, along, cellSize()[along]);
}

void UIBannerScrollList::RefreshVisibleItems() {
    Revalidate();
    if (!IsAlive()) return;
    _itemNum > 0 ? ShowWindow(CalcVisibleBeginIndex(), CalcVisibleEndIndex()) : ShowWindow(0, 0);
}

void UIBannerScrollList::AlignVisibleItems() {
    for (int i = 0; i < _visibleItems.Size(); ++i) {
        const ListItem& item = *_visibleItems[i];
        if (!item.trans) continue;
        const Vector2 size = item.trans->rect().size();
        Vector2 offset = (containerSize() - size) / 2.f;
        // In a loop this offset is wrapped, which lets a paged list, whose window stays at 0 to
        // _itemNum, show its first page after its last.
        offset[axis()] += static_cast<float>(GetItemCenterOffsetToContainerCenterByItemIndex(item.index));
        for (const int along : {0, 1}) Place(*item.trans, along, offset[along], size[along]);
    }
}

void UIFixedBannerScrollList::Describe(Fields<UIFixedBannerScrollList>& fields) {
    fields.Inherit<UIBannerScrollList>();
    fields.Add("_cellSize", &UIFixedBannerScrollList::_cellSize);
}

void UIPagedBannerScrollList::OnRectTransformDimensionsChange() {
    _scrollDirty = true;
    // A call that leaves the size as it was does not mark the content as changed.
    if (Change(_pageSize, containerSize())) _contentDirty = true;
}

float UIPagedBannerScrollList::preferredHeight() const {
    const Ref<RectTransform> page = GetItemTransform(curFocusItemIndex());
    const Ref<ILayoutElement> element = page ? page->GetComponent<ILayoutElement>() : nullptr;
    return element ? element->preferredHeight() : 0;
}

}  // namespace Tavlo
