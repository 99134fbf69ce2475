#pragma once

#include "ui/drag/UIDragChainBase.h"

namespace Morvex {
class ScrollRect;
}

namespace Tavlo {

/// A link of the drag chain that passes every drag on to one of the engine's scroll views, on another object.
class UIScrollRectDragChainPartner final : public UIDragChainBase {
public:
    static void Describe(Morvex::Fields<UIScrollRectDragChainPartner>& fields);

private:
    bool IsBeginDragValid(const Morvex::PointerEventData& eventData) override;
    void BeginDragSelf(const Morvex::PointerEventData& eventData) override;
    void DragSelf(const Morvex::PointerEventData& eventData) override;
    void EndDragSelf(const Morvex::PointerEventData& eventData) override;

    Morvex::Ref<Morvex::ScrollRect> _scrollRect;
};

}  // namespace Tavlo
