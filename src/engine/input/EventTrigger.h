/*
 * Turns the handler interfaces of pointer events into events that listeners can join at run time,
 * without a behaviour class of their own. Each override looks up the event of its type through On,
 * the same call that listeners use, and invokes it with the data it was given. The events live in
 * a map that fills as types are first asked for.
 */
#pragma once

#include <map>

#include "engine/base/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

// clang-format off
enum class EventTriggerType {
    // A new type needs an enumerator here, its handler interface among the bases and an override
    // that invokes it.
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, InitializePotentialDrag,
    BeginDrag, EndDrag,
};
// clang-format on

/// Offers every pointer event of its object to listeners. It handles them all, so none goes further up.
class EventTrigger final : public Behaviour,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IDragHandler,
                           public IDropHandler,
                           public IScrollHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IEndDragHandler {
public:
    // Makes the event on first use, so there is no unknown type to handle. The reference stays
    // good while other types are added, because a map does not move its entries.
    Event<const PointerEventData&>& On(EventTriggerType type) { return _events[type]; }

private:
    using enum EventTriggerType;

    // The handlers are private: they are reached through their interfaces, while listeners go
    // through On. Listeners get the data as const, though the handler itself may change it.
    void OnPointerEnter(PointerEventData& data) override { On(PointerEnter).Invoke(data); }
    void OnPointerExit(PointerEventData& data) override { On(PointerExit).Invoke(data); }
    void OnPointerDown(PointerEventData& data) override { On(PointerDown).Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { On(PointerUp).Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { On(PointerClick).Invoke(data); }
    void OnDrag(PointerEventData& data) override { On(Drag).Invoke(data); }
    void OnDrop(PointerEventData& data) override { On(Drop).Invoke(data); }
    void OnScroll(PointerEventData& data) override { On(Scroll).Invoke(data); }
    void OnInitializePotentialDrag(PointerEventData& data) override { On(InitializePotentialDrag).Invoke(data); }
    void OnBeginDrag(PointerEventData& data) override { On(BeginDrag).Invoke(data); }
    void OnEndDrag(PointerEventData& data) override { On(EndDrag).Invoke(data); }

    std::map<EventTriggerType, Event<const PointerEventData&>> _events;
};

}  // namespace Morvex
