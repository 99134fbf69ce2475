#pragma once

#include "ui/lists/UIScrollableList.h"

namespace Tavlo {

/// A carousel: a virtual list that comes to rest with one item, the focus, in its middle. Item k is there at position k
/// times the pitch. In a loop, positions and indices run on without bounds, and the scripts see the indices wrapped.
class UIBannerScrollList : public UIScrollableList {
public:
    static void Describe(Morvex::Fields<UIBannerScrollList>& fields);

    void SetSpacing(float spacing) { SetContentProperty(_spacing, spacing); }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { SetContentProperty(_loop, loop); }

    /// Both are -1 without items. In a loop the setters take the short way round.
    int curFocusItemIndex() const { return ItemIndexToMod(_curFocusItemIndex); }
    void SetCurFocusItemIndex(int focusIndex);
    int targetFocusItemIndex() const { return ItemIndexToMod(GetNearestFocusItemIndex(_targetScrollPosition)); }
    void SetTargetFocusItemIndex(int focusIndex);
    void EnsureItemVisible(int index) override;

    /// Not wrapped.
    int GetNearestFocusItemIndex(double scrollPosition) const { return RoundToward(scrollPosition / pitch(), 0); }
    double GetScrollPositionWhenFocusItem(int index) const { return pitch() * index; }
    double GetItemCenterOffsetToContainerCenterByItemIndex(int itemIndex) const;

    virtual Morvex::Vector2 cellSize() const = 0;
    float cellWidth() const { return cellSize().x; }
    float cellHeight() const { return cellSize().y; }
    float scrollCellSize() const { return cellSize()[axis()]; }
    float scrollSpacing() const override { return _spacing; }
    double scrollContentSize() const override { return pitch() * (_loop ? _itemNum : _itemNum - 1); }
    double totalScrollSize() const override;

    Morvex::Callback<void(Morvex::Ref<UIBannerScrollList>, int focusIndex)> focusIndexChangedCallback;

protected:
    virtual int CalcVisibleBeginIndex() const;
    virtual int CalcVisibleEndIndex() const;

private:
    void DoSetCurScrollPosition(double scrollPosition) override;
    double ValidateScrollPosition(double scrollPosition) const override;
    bool CanElastic() const override { return UIScrollableList::CanElastic() && !_loop; }
    bool IsInRangeDragValid(const Morvex::PointerEventData& eventData) override;
    void EndDragSelf(const Morvex::PointerEventData& eventData) override;

    void UpdateContentDirty() override;
    int DataIndexOf(int index) const override { return _loop ? ItemIndexToMod(index) : index; }
    const ListItem* GetListItemByIndex(int itemIndex) const override;
    void InitItemSize(ListItem& item) override;
    void RefreshVisibleItems() override;
    void AlignVisibleItems() override;
    std::string_view FindFault() const override;

    double pitch() const { return scrollCellSize() + _spacing; }
    /// From the middle of the view to the middle of the farthest item that is shown.
    double reach() const;
    int ItemIndexToMod(int index) const;
    int GetMostFitTargetFocusItemIndex(double position, float direction) const;
    double TargetFocusIndexToMostFitScrollPosition(int focusIndex) const;

    float _spacing = 0;
    bool _loop = true;
    int _curFocusItemIndex = 0;
};

/// A carousel of cells of one size.
class UIFixedBannerScrollList : public UIBannerScrollList {
public:
    static void Describe(Morvex::Fields<UIFixedBannerScrollList>& fields);

    Morvex::Vector2 cellSize() const override { return _cellSize; }
    void SetCellSize(Morvex::Vector2 size) { SetContentProperty(_cellSize, size); }

private:
    Morvex::Vector2 _cellSize{100, 100};
};

/// A carousel of pages as large as itself. All of them exist at once, and so keep their state while out of view.
class UIPagedBannerScrollList : public UIBannerScrollList {
public:
    Morvex::Vector2 cellSize() const override { return containerSize(); }
    /// That of the page in focus.
    float preferredHeight() const override;

private:
    int CalcVisibleBeginIndex() const override { return 0; }
    int CalcVisibleEndIndex() const override { return _itemNum; }
    void OnRectTransformDimensionsChange() override;

    Morvex::Vector2 _pageSize;  // at which the pages were made
};

/// The names under which the scripts use the two.
class UIBannerList final : public UIFixedBannerScrollList {};
class UIPageList final : public UIPagedBannerScrollList {};

}  // namespace Tavlo
