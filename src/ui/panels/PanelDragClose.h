#pragma once

#include "ui/drag/UIDragChainBase.h"
#include "ui/panels/PanelAnimation.h"

namespace Tavlo {

/// Lets a finger push a slide-in panel back toward its edge. It only reports the outcome: the scripts close the panel
/// or reset its animation. A reverse drag, inward from the other side, moves nothing and has its own report.
class PanelDragClose final : public UIDragChainBase {
public:
    /// In fractions of the screen's width: a horizontal drag begins outside these.
    static constexpr float LEFT_EDGE = 0.3f;
    static constexpr float RIGHT_EDGE = 0.7f;

    static void Describe(Morvex::Fields<PanelDragClose>& fields);

    /// Both are those of its own object, unless others were authored.
    Morvex::Ref<PanelBehaviour> panelBehaviour() const;
    Morvex::Ref<PanelScreenOffsetAnimation> screenOffsetAnimation() const;
    bool enableReverseDrag() const { return _enableReverseDrag; }
    void SetEnableReverseDrag(bool enable) { _enableReverseDrag = enable; }

    Morvex::Callback<void()> onDragClose;
    Morvex::Callback<void()> onDragCloseCancel;
    Morvex::Callback<void()> onReverseDragEnd;

private:
    /// The event seen along the panel's way out: positive is toward closed.
    struct Motion {
        int axis;
        float sign;
        float offset;  // of the panel, in fractions of the screen
        float delta;   // of the pointer, in pixels
    };

    bool IsBeginDragValid(const Morvex::PointerEventData& eventData) override;
    bool IsInRangeDragValid(const Morvex::PointerEventData& eventData) override;
    bool IsOutRangeDragValid(const Morvex::PointerEventData& eventData) override;
    void BeginDragSelf(const Morvex::PointerEventData& eventData) override;
    void DragSelf(const Morvex::PointerEventData& eventData) override;
    void EndDragSelf(const Morvex::PointerEventData& eventData) override;
    void OnDisable() override;

    /// None without a panel, its animation or that animation's edge.
    std::optional<Motion> MotionOf(const Morvex::PointerEventData& eventData) const;
    bool IsDragCloseValid(const Morvex::PointerEventData& eventData) const;
    bool IsReverseDragValid(const Morvex::PointerEventData& eventData) const;

    Morvex::Ref<PanelBehaviour> _panelBehaviour;
    Morvex::Ref<PanelScreenOffsetAnimation> _screenOffsetAnimation;
    bool _enableReverseDrag = false;
    bool _reverseDraging = false;
};

}  // namespace Tavlo
