#include "ui/lists/UIFlexibleScrollList.h"

#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void UIFlexibleScrollList::Describe(Fields<UIFlexibleScrollList>& fields) {
    fields.Inherit<UIScrollableList>();
    fields.Add("_spacing", &UIFlexibleScrollList::_spacing);
    fields.Add("_minItemSize", &UIFlexibleScrollList::_minItemSize);
    fields.Add("_autoScrollToEnd", &UIFlexibleScrollList::_autoScrollToEnd);
}

void UIFlexibleScrollList::SetItemNum(int itemNum) {
    UIScrollableList::SetItemNum(itemNum);
    if (_autoScrollToEnd) return ScrollToEnd();
    if (_visibleBeginIndex >= _itemNum) RestartWindowAt(std::max(0, _itemNum - 1));
}

void UIFlexibleScrollList::Increase() {
    if (FollowsEndFrom(_curScrollPosition)) _scrollToEndDirty = true;
    UIScrollableList::Increase();
}

void UIFlexibleScrollList::ScrollToEnd() {
    RestartWindowAt(_itemNum);
    _scrollToEndDirty = true;
}

void UIFlexibleScrollList::EnsureItemVisible(int index) {
    if (index < 0 || index >= _itemNum) return;
    RestartWindowAt(index);
    _scrollToEndDirty = false;
}

void UIFlexibleScrollList::RestartWindowAt(int index) {
    _visibleBeginIndex = _visibleEndIndex = index;
    _curScrollPosition = _targetScrollPosition = 0;
    _contentDirty = _scrollDirty = true;
}

bool UIFlexibleScrollList::FollowsEndFrom(double position) const {
    return _autoScrollToEnd && _visibleEndIndex >= _itemNum && position + 0.01 >= totalScrollSize();
}

void UIFlexibleScrollList::OnRectTransformDimensionsChange() {
    const Rect rect = rectTransform()->rect();
    const Vector2 growth = rect.size() - std::exchange(_lastRect, rect).size();
    _scrollDirty = true;
    if (std::abs(growth[1 - axis()]) > SCROLL_MIN_DELTA_SIZE) _contentDirty = true;
    if (FollowsEndFrom(_curScrollPosition - growth[axis()])) _scrollToEndDirty = true;
}

bool UIFlexibleScrollList::IsInRangeDragValid(const PointerEventData& eventData) {
    // The view can rest exactly on an end of the window, which is no end of the list.
    return HasMoreToward(PointerEventDataToDeltaScrollPosition(eventData)) ||
           UIScrollableList::IsInRangeDragValid(eventData);
}

double UIFlexibleScrollList::ValidateScrollPosition(double scrollPosition) const {
    if (movementType() == MovementType::Clamped && HasMoreToward(scrollPosition)) return scrollPosition;
    return UIScrollableList::ValidateScrollPosition(scrollPosition);
}

void UIFlexibleScrollList::UpdateContentDirty() {
    UIScrollableList::UpdateContentDirty();
    _visibleEndIndex = _visibleBeginIndex;
    _contentSize = totalScrollPadding();
    _cachedItemSizeDic.clear();
}

void UIFlexibleScrollList::InitItemSize(ListItem& item) {
    RectTransform& rect = *item.trans;
    const int across = 1 - axis();
    const Vector2 lowerPadding(paddingTopLeft().x, paddingBottomRight().y);
    const Vector2 upperPadding = totalPadding() - lowerPadding;
    Vector2 min = rect.offsetMin(), max = rect.offsetMax();
    min[across] = (lowerPadding - rect.anchorMin() * containerSize())[across];
    max[across] = (containerSize() * (1.f - rect.anchorMax()) - upperPadding)[across];
    rect.SetOffsets(min, max);
    item.scrollSize = static_cast<float>(_minItemSize);
}

void UIFlexibleScrollList::RefreshVisibleItems() {
    const bool resting =
        _scrollToEndDirty || std::abs(_targetScrollPosition - _curScrollPosition) < SCROLL_MIN_DELTA_SIZE;
    _growing = true;
    bool grown = false;
    Guarded([&] { grown = GrowWindow(); });
    _growing = false;
    if (!grown) return;

    const double trimmed = TrimWindow();
    if (!IsAlive()) return;
    if (resting) DoSetTargetScrollPosition(_curScrollPosition - trimmed);
    DoSetCurScrollPosition(_curScrollPosition - trimmed);
}

bool UIFlexibleScrollList::GrowWindow() {
    const auto overtaken = [this] { return !IsAlive() || _contentDirty; };
    const auto shortAtEnd = [this] {
        return _contentSize - _curScrollPosition - endScrollPadding() < scrollContainerSize() + endPrewarmSize() ||
               _contentSize < wantedLength();
    };
    const auto shortAtFront = [this] {
        return _curScrollPosition - beginScrollPadding() < beginPrewarmSize() || _contentSize < wantedLength();
    };

    const bool toEnd = std::exchange(_scrollToEndDirty, false);
    if (toEnd && _itemNum - _visibleEndIndex > kMaxShownItems - _visibleItems.Size()) {
        // More came than the ring holds, so the window cannot get there by growing.
        _visibleBeginIndex = _itemNum;
        UpdateContentDirty();
    }
    while (!overtaken() && _visibleEndIndex < _itemNum && (toEnd || shortAtEnd()) && AddSingleItem(Side::Back)) {
    }
    if (overtaken()) return false;
    if (toEnd) _curScrollPosition = totalScrollSize();

    while (!overtaken() && _visibleBeginIndex > 0 && shortAtFront() && AddSingleItem(Side::Front)) {
        _curScrollPosition += _visibleItems.GetFront()->scrollSize + _spacing;
        if (toEnd) _curScrollPosition = totalScrollSize();
    }
    return !overtaken();
}

bool UIFlexibleScrollList::AddSingleItem(Side side) {
    ListItem* item = ShowItem(side == Side::Front ? _visibleBeginIndex - 1 : _visibleEndIndex, side);
    if (!item || _contentDirty) return false;
    side == Side::Front ? --_visibleBeginIndex : ++_visibleEndIndex;

    if (const auto cached = _cachedItemSizeDic.find(item->index);
        cached != _cachedItemSizeDic.end() && cached->second > 0) {
        item->scrollSize = cached->second;
    } else {
        LayoutRebuilder::ForceRebuildLayoutImmediate(item->trans);
        Measure(*item);
    }
    _contentSize += item->scrollSize + _spacing;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    return true;
}

double UIFlexibleScrollList::TrimWindow() {
    const double position = curClampedScrollPosition();
    const double viewEnd = position + scrollContainerSize() + endPrewarmSize() + endScrollPadding();
    const double viewStart = position - beginPrewarmSize() - beginScrollPadding();
    const double wanted = wantedLength();

    while (const ListItem* back = _visibleItems.GetBack()) {
        const double remaining = _contentSize - back->scrollSize - _spacing;
        if (_contentDirty || remaining <= viewEnd || remaining < wanted) break;
        _contentSize = remaining;
        --_visibleEndIndex;
        HideItem(Side::Back);
    }
    double trimmed = 0;
    while (const ListItem* front = _visibleItems.GetFront()) {
        const double length = front->scrollSize + _spacing;
        if (_contentDirty || trimmed + length >= viewStart || _contentSize - length < wanted) break;
        _contentSize -= length;
        trimmed += length;
        ++_visibleBeginIndex;
        HideItem(Side::Front);
    }
    return trimmed;
}

void UIFlexibleScrollList::AlignVisibleItems() {
    float offset = beginScrollPadding();
    for (int i = 0; i < _visibleItems.Size(); ++i) {
        ListItem& item = *_visibleItems[i];
        item.offsetInScrollContent = offset;
        if (item.trans) Place(*item.trans, axis(), offset - _curScrollPosition, item.scrollSize);
        offset += item.scrollSize + _spacing;
    }
}

void UIFlexibleScrollList::Measure(ListItem& item) {
    const float preferred = item.trans ? LayoutUtility::GetPreferredSize(*item.trans, axis()) : 0;
    _cachedItemSizeDic[item.index] = item.scrollSize = std::max(static_cast<float>(_minItemSize), preferred);
}

void UIFlexibleScrollList::Remeasure(int along) {
    if (along != axis() || _growing || _contentDirty) return;
    const bool pinned = FollowsEndFrom(_curScrollPosition);
    _contentSize = totalScrollPadding();
    for (int i = 0; i < _visibleItems.Size(); ++i) {
        const float before = _visibleItems[i]->scrollSize;
        Measure(*_visibleItems[i]);
        _contentSize += _visibleItems[i]->scrollSize + _spacing;
        if (_visibleItems[i]->scrollSize != before) _scrollDirty = true;  // the window may be too short now
    }
    if (!pinned) return;
    DoSetTargetScrollPosition(totalScrollSize());
    DoSetCurScrollPosition(totalScrollSize());
}

void UIFlexibleScrollList::Arrange(int along) {
    if (along != axis() || _growing) return;
    for (int i = 0; i < _visibleItems.Size(); ++i) {
        if (const ListItem& item = *_visibleItems[i]; item.trans) Resize(*item.trans, along, item.scrollSize);
    }
    AlignVisibleItems();
}

float UIFlexibleScrollList::PreferredSize(int along) const {
    return along == axis() ? std::min(maxContainerSize(), static_cast<float>(_contentSize)) : -1;
}

void UIFlexibleListItemTag::Describe(Fields<UIFlexibleListItemTag>& fields) {
    fields.Add("index", &UIFlexibleListItemTag::index);
    fields.Add("initSize", &UIFlexibleListItemTag::initSize);
    fields.Add("adjustSize", &UIFlexibleListItemTag::adjustSize);
}

}  // namespace Tavlo
