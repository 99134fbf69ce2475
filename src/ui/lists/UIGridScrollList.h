#pragma once

#include "ui/lists/UIScrollableList.h"

namespace Tavlo {

/// A virtual list of equal cells, in lines across the scroll axis. It can snap to whole lines.
class UIGridScrollList : public UIScrollableList {
public:
    static void Describe(Morvex::Fields<UIGridScrollList>& fields);

    Morvex::Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Morvex::Vector2 size) { SetContentProperty(_cellSize, size); }
    Morvex::Vector2 spacing() const { return _spacing; }
    void SetSpacing(Morvex::Vector2 spacing) { SetContentProperty(_spacing, spacing); }
    int itemNumPerLine() const { return _itemNumPerLine; }
    void SetItemNumPerLine(int count);
    bool autoAline() const { return _autoAline; }
    void SetAutoAline(bool snaps) { _autoAline = snaps; }

    float cellWidth() const { return _cellSize.x; }
    float cellHeight() const { return _cellSize.y; }
    float scrollCellSize() const { return _cellSize[axis()]; }
    float scrollSpacing() const override { return _spacing[axis()]; }
    int scrollLineCount() const { return _itemNum > 0 ? LineOf(_itemNum - 1) + 1 : 0; }
    double scrollContentSize() const override { return LengthOf(scrollLineCount(), axis()); }
    float preferredWidth() const override { return PreferredSize(0); }
    float preferredHeight() const override { return PreferredSize(1); }

    double ItemIndexToScrollPosition(int index) const { return LineIndexToScrollPosition(LineOf(index)); }
    double LineIndexToScrollPosition(int line) const;
    /// Values are snapped positions as fractions of the range.
    double ItemIndexToAlineScrollValue(int index) const { return LineIndexToAlineScrollValue(LineOf(index)); }
    double LineIndexToAlineScrollValue(int line) const;
    int ScrollValueToAlineLineIndex(double value) const;
    /// Jumps to the item's line.
    void EnsureItemVisible(int index) override { JumpTo(ItemIndexToScrollPosition(index)); }

private:
    void DoSetTargetScrollPosition(double scrollPosition) override;
    void EndDragSelf(const Morvex::PointerEventData& eventData) override;
    void InitItemSize(ListItem& item) override;
    void RefreshVisibleItems() override;
    void AlignVisibleItems() override;
    std::string_view FindFault() const override;

    int LineOf(int index) const { return index / std::max(_itemNumPerLine, 1); }
    double Pitch(int axis) const { return _cellSize[axis] + _spacing[axis]; }
    /// Of that many cells, with their gaps and the paddings.
    double LengthOf(int cells, int axis) const { return cells * Pitch(axis) - _spacing[axis] + totalPadding()[axis]; }
    float PreferredSize(int axis) const;
    int GetMostFitAlinedLineIndex(double position, float direction) const;
    double GetMostFitAlinedScrollPosition(double position, float direction) const;

    Morvex::Vector2 _cellSize{100, 100};
    int _itemNumPerLine = 1;
    Morvex::Vector2 _spacing{1, 1};
    bool _autoAline = false;
};

/// The name under which the scripts use it.
class UIScrollList final : public UIGridScrollList {};

}  // namespace Tavlo
