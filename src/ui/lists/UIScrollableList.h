#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/containers/RingBuffer.h"
#include "ui/lists/UIScrollableBase.h"

namespace Tavlo {

/// A list of which only a window of items exists, as copies of a template that are used again and again. The scripts
/// keep the data: they give the count, and fill an item just before it is shown.
class UIScrollableList : public UIScrollableBase {
public:
    static constexpr int kMaxShownItems = 200;

    static void Describe(Morvex::Fields<UIScrollableList>& fields);

    int itemNum() const { return _itemNum; }
    /// Every shown item is filled anew, in the late step.
    virtual void SetItemNum(int itemNum);
    /// Leaves the shown items as they are.
    virtual void Increase();
    virtual void ScrollToEnd() { JumpTo(totalScrollSize()); }
    virtual void EnsureItemVisible(int index) = 0;

    /// The window, without its end.
    int visibleBeginIndex() const { return _visibleBeginIndex; }
    int visibleEndIndex() const { return _visibleEndIndex; }
    /// How far the window reaches beyond the view, before it and after it.
    float beginPrewarmSize() const { return std::max(0.f, _beginPrewarmSize); }
    void SetBeginPrewarmSize(float size);
    float endPrewarmSize() const { return std::max(0.f, _endPrewarmSize); }
    void SetEndPrewarmSize(float size);

    /// None or 0 for an item that is not shown. Only a flexible list keeps the last two.
    Morvex::Ref<Morvex::RectTransform> GetItemTransform(int itemIndex) const;
    float GetItemScrollSize(int index) const;
    float GetItemOffsetInScrollContent(int index) const;

    /// The item is inactive during the call, and still shows what it showed last.
    Morvex::Callback<void(Morvex::Ref<Morvex::Transform> item, int index)> itemVisibleCallback;

protected:
    struct ListItem {
        int index = 0;
        Morvex::Ref<Morvex::RectTransform> trans;  // none once a script has destroyed it
        float scrollSize = 0;
        float offsetInScrollContent = 0;
    };

    enum class Side { Front, Back };

    /// The index that the scripts know an item by.
    virtual int DataIndexOf(int index) const { return index; }
    virtual const ListItem* GetListItemByIndex(int itemIndex) const;
    virtual void InitItemSize(ListItem& item) = 0;
    virtual void RefreshVisibleItems() = 0;
    virtual void AlignVisibleItems() = 0;
    /// What keeps the list from showing items; empty when nothing does.
    virtual std::string_view FindFault() const;

    void OnCreate() override;
    void UpdateContentDirty() override;
    void UpdateScrollDirty() override;
    double GetElasticedDeltaScrollPosition(double deltaScrollPosition) const override;

    /// Whether the window lacks items on the side that a negative or a positive `direction` points to.
    bool HasMoreToward(double direction) const {
        return direction < 0 ? _visibleBeginIndex > 0 : _visibleEndIndex < _itemNum;
    }
    /// Adds an item to the ring and has it filled. Null when the ring is full or the callback destroyed the list.
    ListItem* ShowItem(int index, Side side);
    void HideItem(Side side);
    /// Makes these the shown items, touching only those that come or go.
    void ShowWindow(int begin, int end);

    int _itemNum = 0;
    int _visibleBeginIndex = 0;
    int _visibleEndIndex = 0;
    /// In ascending order; they point into _items, as does the cache.
    RingBuffer<ListItem*> _visibleItems{kMaxShownItems};

private:
    ListItem& AllocItem(int index);
    void FreeItem(ListItem& item);
    void OnItemVisible(const ListItem& item, int index);
    void ClearVisibleItems();

    Morvex::Ref<Morvex::RectTransform> _itemTemplate;
    float _beginPrewarmSize = 0;
    float _endPrewarmSize = 0;
    std::deque<ListItem> _items;
    std::vector<ListItem*> _cacheList;
    std::string_view _reportedFault;
};

}  // namespace Tavlo
