#include "ui/lists/UIGridScrollList.h"

#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void UIGridScrollList::Describe(Fields<UIGridScrollList>& fields) {
    fields.Inherit<UIScrollableList>();
    fields.Add("_cellSize", &UIGridScrollList::_cellSize);
    fields.Add("_itemNumPerLine", &UIGridScrollList::_itemNumPerLine);
    fields.Add("_spacing", &UIGridScrollList::_spacing);
    fields.Add("_autoAline", &UIGridScrollList::_autoAline);
}

void UIGridScrollList::SetItemNumPerLine(int count) {
    _itemNumPerLine = count;
    _scrollDirty = true;
}

float UIGridScrollList::PreferredSize(int along) const {
    const double length = LengthOf(along == axis() ? scrollLineCount() : _itemNumPerLine, along);
    return std::min(static_cast<float>(length), maxContainerSize());
}

double UIGridScrollList::LineIndexToScrollPosition(int line) const {
    return Math::Clamp(beginScrollPadding() + Pitch(axis()) * line, 0.0, totalScrollSize());
}

double UIGridScrollList::LineIndexToAlineScrollValue(int line) const {
    return GetMostFitAlinedScrollPosition(LineIndexToScrollPosition(line), 0) / totalScrollSize();
}

int UIGridScrollList::ScrollValueToAlineLineIndex(double value) const {
    return GetMostFitAlinedLineIndex(totalScrollSize() * value, 0);
}

int UIGridScrollList::GetMostFitAlinedLineIndex(double position, float direction) const {
    const int line = RoundToward((position - beginScrollPadding()) / Pitch(axis()), direction);
    return Math::Clamp(line, 0, std::max(scrollLineCount() - 1, 0));
}

double UIGridScrollList::GetMostFitAlinedScrollPosition(double position, float direction) const {
    return LineIndexToScrollPosition(GetMostFitAlinedLineIndex(position, direction));
}

void UIGridScrollList::DoSetTargetScrollPosition(double scrollPosition) {
    UIScrollableList::DoSetTargetScrollPosition(scrollPosition);
    if (!_autoAline) return;
    UIScrollableList::DoSetTargetScrollPosition(GetMostFitAlinedScrollPosition(_targetScrollPosition, 0));
}

void UIGridScrollList::EndDragSelf(const PointerEventData& eventData) {
    UIScrollableList::EndDragSelf(eventData);
    if (!_autoAline) return;
    SettleAt(GetMostFitAlinedScrollPosition(_curScrollPosition, PointerEventDataToDeltaScrollPosition(eventData)));
}

std::string_view UIGridScrollList::FindFault() const {
    if (_itemNumPerLine <= 0) return "it needs at least one item per line";
    if (!(Pitch(axis()) > 0)) return "cell size and spacing must add up to more than zero";
    return UIScrollableList::FindFault();
}

void UIGridScrollList::InitItemSize(ListItem& item) {
    for (const int along : {0, 1}) Resize(*item.trans, along, _cellSize[along]);
}

void UIGridScrollList::RefreshVisibleItems() {
    Revalidate();
    if (!IsAlive()) return;
    const auto firstOfLine = [this](double line) {
        return Math::Clamp(Math::TruncateToInt(line * _itemNumPerLine), 0, _itemNum);
    };
    const double start = curClampedScrollPosition() - beginScrollPadding();
    const double firstLine = std::floor((start + scrollSpacing() - beginPrewarmSize()) / Pitch(axis()));
    const double endLine = std::ceil((start + scrollContainerSize() + endPrewarmSize()) / Pitch(axis()));
    ShowWindow(scrollContentSize() <= scrollContainerSize() ? 0 : firstOfLine(firstLine), firstOfLine(endLine));
}

void UIGridScrollList::AlignVisibleItems() {
    const int along = axis(), across = 1 - along;
    for (int i = 0; i < _visibleItems.Size(); ++i) {
        const ListItem& item = *_visibleItems[i];
        if (!item.trans) continue;
        const int line = LineOf(item.index);
        const int column = item.index - line * std::max(_itemNumPerLine, 1);
        Place(*item.trans, along, LeadingPadding(along) + line * Pitch(along) - _curScrollPosition, _cellSize[along]);
        Place(*item.trans, across, LeadingPadding(across) + column * Pitch(across), _cellSize[across]);
    }
}

}  // namespace Tavlo
