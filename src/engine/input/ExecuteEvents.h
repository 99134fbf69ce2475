#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/GameObject.h"

/// Sends events by hand: `ExecuteEvents::Execute(object, &IDragHandler::OnDrag, eventData)`. A none gets nothing.
namespace Morvex::ExecuteEvents {

/// False when the object has no such handler.
template <class Handler, class... Data>
bool Execute(const Ref<GameObject>& target, void (Handler::*event)(Data&...), Data&... data) {
    return target && target->Send<Handler>([&](Handler& handler) { (handler.*event)(data...); });
}

/// The nearest object, from `start` upward, that has an active and enabled Handler.
template <class Handler>
Ref<GameObject> GetEventHandler(const Ref<GameObject>& start) {
    for (Transform* node = start ? start->transform().get() : nullptr; node; node = node->parent().get()) {
        if (node->gameObject()->Send<Handler>([](Handler&) {})) return node->gameObject();
    }
    return nullptr;
}

/// Hands the event to that nearest object, and tells which it was.
template <class Handler, class... Data>
Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& start, void (Handler::*event)(Data&...), Data&... data) {
    const Ref<GameObject> target = GetEventHandler<Handler>(start);
    Execute(target, event, data...);
    return target;
}

}  // namespace Morvex::ExecuteEvents
