#pragma once

#include <unordered_map>

#include "ui/lists/UIScrollableList.h"

namespace Tavlo {

/// A virtual list whose items are as long as their layout asks for, such as a chat. Only the window is ever measured,
/// so the content size is the window's and positions count from its start: they shift as it grows and is trimmed.
///
/// An item is measured right after its callback, which therefore leaves it complete.
class UIFlexibleScrollList : public UIScrollableList {
public:
    static void Describe(Morvex::Fields<UIFlexibleScrollList>& fields);

    void SetSpacing(float spacing) { SetContentProperty(_spacing, spacing); }
    int minItemSize() const { return _minItemSize; }
    void SetMinItemSize(int size) { SetContentProperty(_minItemSize, size); }
    /// A view that is at the end stays there when items come or sizes change.
    bool autoScrollToEnd() const { return _autoScrollToEnd; }
    void SetAutoScrollToEnd(bool follows) { _autoScrollToEnd = follows; }
    float scrollSpacing() const override { return _spacing; }
    double scrollContentSize() const override { return _contentSize; }

    void SetItemNum(int itemNum) override;
    void Increase() override;
    void ScrollToEnd() override;
    /// Starts the view at that item.
    void EnsureItemVisible(int index) override;

    void CalculateLayoutInputHorizontal() override { Remeasure(0); }
    void CalculateLayoutInputVertical() override { Remeasure(1); }
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }
    float preferredWidth() const override { return PreferredSize(0); }
    float preferredHeight() const override { return PreferredSize(1); }

private:
    void OnRectTransformDimensionsChange() override;
    bool IsInRangeDragValid(const Morvex::PointerEventData& eventData) override;
    double ValidateScrollPosition(double scrollPosition) const override;
    void UpdateContentDirty() override;
    void InitItemSize(ListItem& item) override;
    void RefreshVisibleItems() override;
    void AlignVisibleItems() override;

    void RestartWindowAt(int index);
    /// False when the refresh was overtaken by what a callback did.
    bool GrowWindow();
    bool AddSingleItem(Side side);
    /// Gives the length that went from the front.
    double TrimWindow();
    double wantedLength() const { return scrollContainerSize() + beginPrewarmSize() + endPrewarmSize(); }
    bool FollowsEndFrom(double position) const;

    void Measure(ListItem& item);
    void Remeasure(int along);
    void Arrange(int along);
    float PreferredSize(int along) const;

    float _spacing = 0;
    int _minItemSize = 100;
    bool _autoScrollToEnd = true;
    double _contentSize = 0;
    Morvex::Rect _lastRect;
    bool _scrollToEndDirty = false;
    bool _growing = false;  // the window's sizes do not add up meanwhile
    std::unordered_map<int, float> _cachedItemSizeDic;
};

/// The name under which the scripts use it.
class UIFlexibleList final : public UIFlexibleScrollList {};

/// Figures that an authored item may carry; no list reads them.
class UIFlexibleListItemTag final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UIFlexibleListItemTag>& fields);

    int index = 0;
    float initSize = 0;
    float adjustSize = 0;
};

}  // namespace Tavlo
