/*
 * Routes one pointer's drag through a chain of nested handlers. Events enter by the On methods,
 * and the Process methods pass them from handler to ancestor; the bool they return says whether
 * the step was used. Each step goes first to an ancestor that holds the gesture and falls back to
 * this handler when declined. _dragingSelf and _begunParent record who has begun and is owed an
 * end, and both can be set at once.
 */
#include "ui/drag/UIDragChainBase.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void UIDragChainBase::Describe(Fields<UIDragChainBase>& fields) {
    fields.Add("_dragEnabled", &UIDragChainBase::_dragEnabled);
}

void UIDragChainBase::OnBeginDrag(PointerEventData& eventData) {
    if (IsBusyWithOther(eventData)) return;
    EndGesture();  // one whose end never came
    ProcessBeginDragEvent(eventData);
    // Asked after the processing, because a callback may have disabled this handler, and storing
    // the event would bring back what OnDisable cleared.
    if (IsActive()) _lastEventData = eventData;
}

void UIDragChainBase::OnDrag(PointerEventData& eventData) {
    if (IsBusyWithOther(eventData)) return;
    ProcessDragEvent(eventData);
    if (IsActive()) _lastEventData = eventData;
}

void UIDragChainBase::OnEndDrag(PointerEventData& eventData) {
    if (IsBusyWithOther(eventData)) return;
    // Cleared first, so that an end callback that calls SetDragEnabled(true) does not restart the
    // gesture.
    _lastEventData.reset();
    ProcessEndDragEvent(eventData);
}

void UIDragChainBase::OnDisable() { EndGesture(); }

void UIDragChainBase::EndGesture() {
    _lastEventData.reset();
    // Passes a copy, since callbacks may overwrite _lastStep. With nothing begun this does
    // nothing.
    ProcessEndDragEvent(PointerEventData(_lastStep));
}

void UIDragChainBase::SetDragEnabled(bool enabled) {
    _dragEnabled = enabled;
    // A callback of the restart may call this again; the flag then stops a second restart inside
    // the first.
    if (!enabled || !_lastEventData || std::exchange(_restarting, true)) return;
    // A copy, because ending the gesture can disable this handler and reset the optional.
    const PointerEventData eventData = *_lastEventData;
    ProcessEndDragEvent(eventData);
    if (IsActive()) ProcessBeginDragEvent(eventData);
    _restarting = false;
}

Ref<UIDragChainBase> UIDragChainBase::GetParentDragHandler() const {
    const Ref<Transform> parent = IsAlive() ? transform()->parent() : nullptr;
    return parent ? parent->GetComponentInParent<UIDragChainBase>() : nullptr;
}

// Another pointer is refused only while the remembered one is still down; if that one was lifted
// without an end event, the newcomer may take over.
bool UIDragChainBase::IsBusyWithOther(const PointerEventData& eventData) const {
    const int pointer = _lastStep.pointerId;
    if ((!_dragingSelf && !_begunParent) || pointer == eventData.pointerId) return false;
    // Mouse buttons count down from kMouseId: that id itself is button 0, and one less is button
    // 1.
    if (pointer < 0) return Input::GetMouseButton(PointerEventData::kMouseId - pointer);
    return std::ranges::count(Input::touches(), pointer, &Touch::fingerId) > 0;
}

bool UIDragChainBase::ProcessBeginDragEvent(const PointerEventData& eventData) {
    if (IsBusyWithOther(eventData)) return false;
    _lastStep = eventData;
    if (!_dragEnabled || !enabled() || !IsBeginDragValid(eventData)) return OfferToParent(eventData);
    // It may have the gesture still, from an earlier offer that it took and then declined a step of.
    if (!std::exchange(_dragingSelf, true)) {
        Guarded([&] { BeginDragSelf(eventData); });
        Guarded([&] { onBeginDragSelf(this); });
    }
    return true;
}

bool UIDragChainBase::OfferToParent(const PointerEventData& eventData) {
    // Stays with the ancestor already begun, even if the hierarchy has changed, so that the one
    // that got the begin gets the end.
    const Ref<UIDragChainBase> parent = _begunParent ? _begunParent : GetParentDragHandler();
    _dragingParent = parent && parent->ProcessBeginDragEvent(eventData);
    if (!_dragingParent) return false;
    _begunParent = parent;
    // A callback up there may have switched this handler off, and then no end event would come.
    if (!IsAlive() || !gameObject()->activeInHierarchy()) EndGesture();
    return true;
}

bool UIDragChainBase::ProcessDragEvent(const PointerEventData& eventData) {
    _lastStep = eventData;
    if (_dragingParent) {
        const Ref<UIDragChainBase> parent = _begunParent;
        if (parent && parent->ProcessDragEvent(eventData)) return true;
        // _begunParent is kept for the end step, and this same step is now tried here.
        _dragingParent = false;
    }
    if (!_dragingSelf || !_dragEnabled) return false;
    if (!IsInRangeDragValid(eventData)) {
        // Out of range, the ancestors come first; only when they refuse may this handler stretch
        // beyond its limit.
        if (IsBeginDragValid(eventData) && OfferToParent(eventData)) return true;
        if (!IsOutRangeDragValid(eventData)) return false;
    }
    Guarded([&] { DragSelf(eventData); });
    Guarded([&] { onDragSelf(this); });
    return true;
}

void UIDragChainBase::ProcessEndDragEvent(const PointerEventData& eventData) {
    // For an ancestor that has given the gesture back, the finger is at rest: the flick is not meant for it.
    PointerEventData forParent = eventData;
    if (!std::exchange(_dragingParent, false)) forParent.delta = {};
    // Each mark is cleared before the call it guards, so a callback that ends the gesture again
    // finds nothing left and no end is sent twice.
    if (const auto parent = std::exchange(_begunParent, nullptr)) parent->ProcessEndDragEvent(forParent);
    if (!std::exchange(_dragingSelf, false)) return;
    Guarded([&] { EndDragSelf(eventData); });
    Guarded([&] { onEndDragSelf(this); });
}

int UIDragChainBase::AxisOf(const PointerEventData& eventData) {
    // A tie counts as sideways: (3, -5) gives 1, (4, 4) gives 0.
    return std::abs(eventData.delta.x) < std::abs(eventData.delta.y) ? 1 : 0;
}

double UIDragChainBase::Approach(double value, double goal, float factor) {
    const double next = Math::Lerp(value, goal, factor);
    // Lerp alone would keep closing in: from 99.99 towards 100 at factor 0.5 it gives 99.995,
    // which is returned as 100.
    return std::abs(next - goal) <= SCROLL_MIN_DELTA_SIZE ? goal : next;
}

}  // namespace Tavlo
