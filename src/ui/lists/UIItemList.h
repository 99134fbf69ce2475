#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// A short list whose items all exist, as copies of a template under its object. It fills and activates them, keeps
/// those that are no longer needed as spares, and leaves placing them to a layout group.
class UIItemList : public Morvex::Behaviour {
public:
    /// More than this is a script's mistake, which would take the process's memory.
    static constexpr int kMaxItems = 100'000;

    static void Describe(Morvex::Fields<UIItemList>& fields);

    int itemNum() const { return _itemNum; }
    /// Fills every item anew, at once.
    void SetItemNum(int num);
    void Increase();
    void Decrease();
    /// With these two the later items keep their content and move one index down.
    void PopFront();
    void RemoveItemAt(int index);
    /// Spares count too; none beyond them.
    Morvex::Ref<Morvex::Transform> GetItemTransform(int index) const;

    Morvex::Callback<void(Morvex::Ref<Morvex::Transform> item, int index)> itemVisibleCallback;

private:
    void OnCreate() override;

    /// False, with a logged error, when that many items cannot be had.
    bool CanHold(int num) const;
    void OnItemVisible(int index);
    void Hide(int index) const;

    Morvex::Ref<Morvex::GameObject> _template;
    int _itemNum = 0;
    std::vector<Morvex::Ref<Morvex::Transform>> _itemList;
};

/// Further names for it, which authored content uses.
class UISlider3D final : public UIItemList {};
class UIWhirligig3D final : public UIItemList {};

}  // namespace Tavlo
