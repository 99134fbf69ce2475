/*
 * Exposes the scrolling containers and item lists to Lua. BindUILists walks down the class tree,
 * so each base registered here comes before the classes that derive from it, and a derived entry
 * adds just what its base lacks. UIScrollableBase carries the shared scrolling and layout members,
 * UIScrollableList adds items, and the grid, banner and flexible branches add their own sizing.
 * UIItemList stands apart from that tree and derives directly from Behaviour.
 */
#include "bindings/Binding.h"
#include "ui/lists/UIBannerScrollList.h"
#include "ui/lists/UIFlexibleScrollList.h"
#include "ui/lists/UIGridScrollList.h"
#include "ui/lists/UIItemList.h"
#include "ui/lists/UIScrollLayoutGroup.h"
#include "ui/lists/UIScrollRectValueSetter.h"
#include "ui/panels/CustomTweenExtensions.h"

namespace Tavlo {

// A new list type belongs after its base in this sequence. Property takes a getter and, where
// scripts may write, a setter; leaving the setter out is what keeps a derived value such as
// visibleEndIndex from being assigned.
void BindUILists(const Modules& modules) {
    // Its own base, UIDragChainBase, is registered in BindUIPanels, not here. Position and value
    // each come as a cur and a target pair, and all four can be written. The sizes and paddings
    // with a scroll prefix or suffix are read without setters, so a script changes padding through
    // paddingTopLeft and paddingBottomRight. curClampedScrollPosition is likewise for reading; a
    // script that wants to move the content writes curScrollPosition or targetScrollPosition.
    modules.tavlo.Class<UIScrollableBase, UIDragChainBase>("UIScrollableBase")
        .Property("inertia", &UIScrollableBase::inertia, &UIScrollableBase::SetInertia)
        .Property("deceleration", &UIScrollableBase::deceleration, &UIScrollableBase::SetDeceleration)
        .Property("scrollType", &UIScrollableBase::scrollType, &UIScrollableBase::SetScrollType)
        .Property("movementType", &UIScrollableBase::movementType, &UIScrollableBase::SetMovementType)
        .Property("paddingTopLeft", &UIScrollableBase::paddingTopLeft, &UIScrollableBase::SetPaddingTopLeft)
        .Property("paddingBottomRight", &UIScrollableBase::paddingBottomRight, &UIScrollableBase::SetPaddingBottomRight)
        .Property("rightToLeft", &UIScrollableBase::rightToLeft, &UIScrollableBase::SetRightToLeft)
        .Property("maxContainerSize", &UIScrollableBase::maxContainerSize, &UIScrollableBase::SetMaxContainerSize)
        .Property("curScrollPosition", &UIScrollableBase::curScrollPosition, &UIScrollableBase::SetCurScrollPosition)
        .Property("targetScrollPosition", &UIScrollableBase::targetScrollPosition,
                  &UIScrollableBase::SetTargetScrollPosition)
        .Property("curScrollValue", &UIScrollableBase::curScrollValue, &UIScrollableBase::SetCurScrollValue)
        .Property("targetScrollValue", &UIScrollableBase::targetScrollValue, &UIScrollableBase::SetTargetScrollValue)
        .Property("rectTransform", &UIScrollableBase::rectTransform)
        .Property("containerWidth", &UIScrollableBase::containerWidth)
        .Property("containerHeight", &UIScrollableBase::containerHeight)
        .Property("scrollContainerSize", &UIScrollableBase::scrollContainerSize)
        .Property("scrollContentSize", &UIScrollableBase::scrollContentSize)
        .Property("scrollSpacing", &UIScrollableBase::scrollSpacing)
        .Property("beginScrollPadding", &UIScrollableBase::beginScrollPadding)
        .Property("endScrollPadding", &UIScrollableBase::endScrollPadding)
        .Property("totalScrollPadding", &UIScrollableBase::totalScrollPadding)
        .Property("totalScrollSize", &UIScrollableBase::totalScrollSize)
        .Property("curClampedScrollPosition", &UIScrollableBase::curClampedScrollPosition)
        .Field("scrollPositionChangedCallback", &UIScrollableBase::scrollPositionChangedCallback)
        .Method("Scroll", &UIScrollableBase::Scroll)
        .Method("OnInitializePotentialDrag", &UIScrollableBase::OnInitializePotentialDrag)
        .Method("OnScroll", &UIScrollableBase::OnScroll)
        .Property("minWidth", &UIScrollableBase::minWidth)
        .Property("preferredWidth", &UIScrollableBase::preferredWidth)
        .Property("flexibleWidth", &UIScrollableBase::flexibleWidth)
        .Property("minHeight", &UIScrollableBase::minHeight)
        .Property("preferredHeight", &UIScrollableBase::preferredHeight)
        .Property("flexibleHeight", &UIScrollableBase::flexibleHeight)
        .Property("layoutPriority", &UIScrollableBase::layoutPriority)
        .Method("CalculateLayoutInputHorizontal", &UIScrollableBase::CalculateLayoutInputHorizontal)
        .Method("CalculateLayoutInputVertical", &UIScrollableBase::CalculateLayoutInputVertical)
        .Method("SetLayoutHorizontal", &UIScrollableBase::SetLayoutHorizontal)
        .Method("SetLayoutVertical", &UIScrollableBase::SetLayoutVertical);
    // The enum sits beneath UIScrollableBase, as it does in C++, so a script reaches Vertical
    // through the class entry. These are the values scrollType reads and writes.
    modules.tavlo.Sub("UIScrollableBase")
        .Enum<UIScrollableBase::ScrollType>("ScrollType", {{"Vertical", UIScrollableBase::ScrollType::Vertical},
                                                           {"Horizontal", UIScrollableBase::ScrollType::Horizontal}});
    // Kept in a separate statement with a fresh Sub call, so the two enums do not depend on what
    // Enum returns. No Accepts argument is given, unlike for ScreenOffsetDirection in
    // BindUIPanels, so the default rule for numbers applies.
    modules.tavlo.Sub("UIScrollableBase")
        .Enum<UIScrollableBase::MovementType>("MovementType", {{"Elastic", UIScrollableBase::MovementType::Elastic},
                                                               {"Clamped", UIScrollableBase::MovementType::Clamped}});

    // Derives from Behaviour, not from UIScrollableBase, so none of the scroll members above apply
    // to it. Both values are written through setters and not as raw fields.
    modules.tavlo.Class<UIScrollRectValueSetter, Behaviour>("UIScrollRectValueSetter")
        .Property("valueV", &UIScrollRectValueSetter::valueV, &UIScrollRectValueSetter::SetValueV)
        .Property("valueH", &UIScrollRectValueSetter::valueH, &UIScrollRectValueSetter::SetValueH);

    // spacing and contentSize are shorter names for the scrollSpacing and scrollContentSize
    // getters. The base offers scrollSpacing without a setter; spacing adds one here, because
    // SetSpacing belongs to the concrete container.
    modules.tavlo.Class<UIScrollLayoutGroup, UIScrollableBase>("UIScrollLayoutGroup")
        .Property("spacing", &UIScrollLayoutGroup::scrollSpacing, &UIScrollLayoutGroup::SetSpacing)
        .Property("contentSize", &UIScrollLayoutGroup::scrollContentSize);

    // itemNum has no setter, so the count is changed by calling SetItemNum or Increase. The
    // visible index range can also only be read, while the two prewarm sizes can be set.
    // itemVisibleCallback is a plain field, so assigning it replaces the callback and runs no
    // setter. DOScroll is not a member of the list: it comes from CustomTweenExtensions and is
    // registered as a method so that a script can call it on the list like the others.
    modules.tavlo.Class<UIScrollableList, UIScrollableBase>("UIScrollableList")
        .Field("itemVisibleCallback", &UIScrollableList::itemVisibleCallback)
        .Property("itemNum", &UIScrollableList::itemNum)
        .Property("visibleBeginIndex", &UIScrollableList::visibleBeginIndex)
        .Property("visibleEndIndex", &UIScrollableList::visibleEndIndex)
        .Property("beginPrewarmSize", &UIScrollableList::beginPrewarmSize, &UIScrollableList::SetBeginPrewarmSize)
        .Property("endPrewarmSize", &UIScrollableList::endPrewarmSize, &UIScrollableList::SetEndPrewarmSize)
        .Method("SetItemNum", &UIScrollableList::SetItemNum)
        .Method("Increase", &UIScrollableList::Increase)
        .Method("ScrollToEnd", &UIScrollableList::ScrollToEnd)
        .Method("EnsureItemVisible", &UIScrollableList::EnsureItemVisible)
        .Method("GetItemTransform", &UIScrollableList::GetItemTransform)
        .Method("GetItemScrollSize", &UIScrollableList::GetItemScrollSize)
        .Method("GetItemOffsetInScrollContent", &UIScrollableList::GetItemOffsetInScrollContent)
        .Method("DOScroll", &CustomTweenExtensions::DOScroll);

    modules.tavlo.Class<UIGridScrollList, UIScrollableList>("UIGridScrollList")
        .Property("cellSize", &UIGridScrollList::cellSize, &UIGridScrollList::SetCellSize)
        .Property("spacing", &UIGridScrollList::spacing, &UIGridScrollList::SetSpacing)
        .Property("itemNumPerLine", &UIGridScrollList::itemNumPerLine, &UIGridScrollList::SetItemNumPerLine)
        .Property("autoAline", &UIGridScrollList::autoAline, &UIGridScrollList::SetAutoAline)
        .Property("cellWidth", &UIGridScrollList::cellWidth)
        .Property("cellHeight", &UIGridScrollList::cellHeight)
        .Property("scrollCellSize", &UIGridScrollList::scrollCellSize)
        .Property("scrollLineCount", &UIGridScrollList::scrollLineCount)
        .Method("ItemIndexToScrollPosition", &UIGridScrollList::ItemIndexToScrollPosition)
        .Method("LineIndexToScrollPosition", &UIGridScrollList::LineIndexToScrollPosition)
        .Method("ItemIndexToAlineScrollValue", &UIGridScrollList::ItemIndexToAlineScrollValue)
        .Method("LineIndexToAlineScrollValue", &UIGridScrollList::LineIndexToAlineScrollValue)
        .Method("ScrollValueToAlineLineIndex", &UIGridScrollList::ScrollValueToAlineLineIndex);
    // Adds no members, but the entry gives scripts the concrete type under its own name, with
    // UIGridScrollList as its base.
    modules.tavlo.Class<UIScrollList, UIGridScrollList>("UIScrollList");

    // The two focus setters are bound twice, as property setters and as methods, so a change to
    // either signature affects both ways of calling it. The cell measures have no setters at this
    // level, because how a cell gets its size is left to the derived banners.
    modules.tavlo.Class<UIBannerScrollList, UIScrollableList>("UIBannerScrollList")
        .Property("spacing", &UIBannerScrollList::scrollSpacing, &UIBannerScrollList::SetSpacing)
        .Property("loop", &UIBannerScrollList::loop, &UIBannerScrollList::SetLoop)
        .Property("curFocusItemIndex", &UIBannerScrollList::curFocusItemIndex,
                  &UIBannerScrollList::SetCurFocusItemIndex)
        .Property("targetFocusItemIndex", &UIBannerScrollList::targetFocusItemIndex,
                  &UIBannerScrollList::SetTargetFocusItemIndex)
        .Property("cellWidth", &UIBannerScrollList::cellWidth)
        .Property("cellHeight", &UIBannerScrollList::cellHeight)
        .Property("scrollCellSize", &UIBannerScrollList::scrollCellSize)
        .Field("focusIndexChangedCallback", &UIBannerScrollList::focusIndexChangedCallback)
        .Method("SetCurFocusItemIndex", &UIBannerScrollList::SetCurFocusItemIndex)
        .Method("SetTargetFocusItemIndex", &UIBannerScrollList::SetTargetFocusItemIndex)
        .Method("GetNearestFocusItemIndex", &UIBannerScrollList::GetNearestFocusItemIndex)
        .Method("GetScrollPositionWhenFocusItem", &UIBannerScrollList::GetScrollPositionWhenFocusItem)
        .Method("GetItemCenterOffsetToContainerCenterByItemIndex",
                &UIBannerScrollList::GetItemCenterOffsetToContainerCenterByItemIndex);
    // This is the banner branch where scripts can choose the cell size; the paged branch below
    // registers no such property.
    modules.tavlo.Class<UIFixedBannerScrollList, UIBannerScrollList>("UIFixedBannerScrollList")
        .Property("cellSize", &UIFixedBannerScrollList::cellSize, &UIFixedBannerScrollList::SetCellSize);
    modules.tavlo.Class<UIBannerList, UIFixedBannerScrollList>("UIBannerList");
    // Derives from UIBannerScrollList and not from the fixed variant, so cellSize is not among its
    // registered members, although cellWidth and cellHeight still come from the base.
    modules.tavlo.Class<UIPagedBannerScrollList, UIBannerScrollList>("UIPagedBannerScrollList");
    modules.tavlo.Class<UIPageList, UIPagedBannerScrollList>("UIPageList");

    // Items here have no common cell size to set, only minItemSize. As in UIScrollLayoutGroup,
    // spacing and contentSize are further names for scrollSpacing and scrollContentSize, and
    // contentSize has no setter.
    modules.tavlo.Class<UIFlexibleScrollList, UIScrollableList>("UIFlexibleScrollList")
        .Property("spacing", &UIFlexibleScrollList::scrollSpacing, &UIFlexibleScrollList::SetSpacing)
        .Property("minItemSize", &UIFlexibleScrollList::minItemSize, &UIFlexibleScrollList::SetMinItemSize)
        .Property("autoScrollToEnd", &UIFlexibleScrollList::autoScrollToEnd, &UIFlexibleScrollList::SetAutoScrollToEnd)
        .Property("contentSize", &UIFlexibleScrollList::scrollContentSize);
    modules.tavlo.Class<UIFlexibleList, UIFlexibleScrollList>("UIFlexibleList");

    // Shares names such as SetItemNum and GetItemTransform with UIScrollableList but is no
    // relation of it, so it cannot be passed where a scrollable list is expected. It also
    // registers ways to remove items, Decrease, PopFront and RemoveItemAt, which UIScrollableList
    // does not.
    modules.tavlo.Class<UIItemList, Behaviour>("UIItemList")
        .Property("itemNum", &UIItemList::itemNum)
        .Field("itemVisibleCallback", &UIItemList::itemVisibleCallback)
        .Method("SetItemNum", &UIItemList::SetItemNum)
        .Method("Increase", &UIItemList::Increase)
        .Method("Decrease", &UIItemList::Decrease)
        .Method("PopFront", &UIItemList::PopFront)
        .Method("RemoveItemAt", &UIItemList::RemoveItemAt)
        .Method("GetItemTransform", &UIItemList::GetItemTransform);
}

}  // namespace Tavlo
