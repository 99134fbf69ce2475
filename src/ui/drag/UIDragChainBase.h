#pragma once

#include <optional>

#include "engine/canvas/UIBehaviour.h"
#include "engine/input/EventHandlers.h"

namespace Tavlo {

/// A drag handler that offers what it cannot use to the nearest such handler above it, at the start of a gesture or in
/// its middle, and takes the gesture back when that one declines a step.
///
/// BeginDragSelf runs before any DragSelf, and EndDragSelf exactly once for each BeginDragSelf. A handler follows
/// one pointer at a time.
class UIDragChainBase : public Morvex::UIBehaviour,
                        public Morvex::IBeginDragHandler,
                        public Morvex::IDragHandler,
                        public Morvex::IEndDragHandler {
public:
    /// How much of a step beyond its range a handler follows.
    static constexpr float SCROLL_ELASTIC_SCALE = 0.3f;
    /// An animated value this close to its goal has arrived.
    static constexpr float SCROLL_MIN_DELTA_SIZE = 0.01f;

    static void Describe(Morvex::Fields<UIDragChainBase>& fields);

    void OnBeginDrag(Morvex::PointerEventData& eventData) final;
    void OnDrag(Morvex::PointerEventData& eventData) final;
    void OnEndDrag(Morvex::PointerEventData& eventData) final;

    bool dragEnabled() const { return _dragEnabled; }
    /// Switching it on starts a running gesture over, from this handler.
    void SetDragEnabled(bool enabled);
    Morvex::Ref<UIDragChainBase> GetParentDragHandler() const;

    Morvex::Callback<void(Morvex::Ref<UIDragChainBase>)> onBeginDragSelf;
    Morvex::Callback<void(Morvex::Ref<UIDragChainBase>)> onDragSelf;
    Morvex::Callback<void(Morvex::Ref<UIDragChainBase>)> onEndDragSelf;

protected:
    virtual bool IsBeginDragValid(const Morvex::PointerEventData&) { return true; }
    /// For derived handlers to ask; the chain does not.
    virtual bool IsEndDragValid(const Morvex::PointerEventData&) { return true; }
    /// Whether it uses the step without offering it upward.
    virtual bool IsInRangeDragValid(const Morvex::PointerEventData&) { return true; }
    /// Whether it still uses a step that is out of its range and that no ancestor took.
    virtual bool IsOutRangeDragValid(const Morvex::PointerEventData&) { return true; }
    virtual void BeginDragSelf(const Morvex::PointerEventData&) {}
    virtual void DragSelf(const Morvex::PointerEventData&) {}
    virtual void EndDragSelf(const Morvex::PointerEventData&) {}

    void OnDisable() override;

    /// 1 when the event moves more up or down than sideways, else 0.
    static int AxisOf(const Morvex::PointerEventData& eventData);
    /// One frame of `value` easing to `goal`, on which it lands once it is near.
    static double Approach(double value, double goal, float factor);

    bool _dragingSelf = false;

private:
    bool ProcessBeginDragEvent(const Morvex::PointerEventData& eventData);
    bool ProcessDragEvent(const Morvex::PointerEventData& eventData);
    void ProcessEndDragEvent(const Morvex::PointerEventData& eventData);
    bool OfferToParent(const Morvex::PointerEventData& eventData);
    bool IsBusyWithOther(const Morvex::PointerEventData& eventData) const;
    void EndGesture();

    bool _dragEnabled = true;
    bool _dragingParent = false;
    /// The ancestor whose begin step this handler caused, and so owes an end step, even after it declined a step.
    Morvex::Ref<UIDragChainBase> _begunParent;
    /// Set while the event system, and not a handler below, feeds this one a gesture.
    std::optional<Morvex::PointerEventData> _lastEventData;
    /// The last event that came either way.
    Morvex::PointerEventData _lastStep;
    bool _restarting = false;
};

}  // namespace Tavlo
