/*
 * Lets a scroll view on another object take part in the drag chain. The base class decides who
 * gets each step, and this handler replays its own begin, drag and end steps to the view's object
 * as ordinary drag events.
 */
#include "ui/drag/UIScrollRectDragChainPartner.h"

#include "engine/canvas/controls/ScrollRect.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// The event is taken by value because handlers want one they can change, while the chain hands out
// const ones.
template <class Handler>
void Send(const Ref<ScrollRect>& view, void (Handler::*event)(PointerEventData&), PointerEventData eventData) {
    if (view) ExecuteEvents::Execute(view->gameObject(), event, eventData);
}

}  // namespace

void UIScrollRectDragChainPartner::Describe(Fields<UIScrollRectDragChainPartner>& fields) {
    fields.Inherit<UIDragChainBase>();
    fields.Add("_scrollRect", &UIScrollRectDragChainPartner::_scrollRect);
}

bool UIScrollRectDragChainPartner::IsBeginDragValid(const PointerEventData&) {
    // Refusing here makes the chain offer the gesture to an ancestor.
    if (!_scrollRect || !_scrollRect->enabled()) return false;
    // Events are sent to an object, not to one component, so on a shared object they could come
    // straight back here.
    if (_scrollRect->gameObject() != gameObject()) return true;
    Log::Error("UIScrollRectDragChainPartner may not be on the same object as its scroll view: {}", name());
    return false;
}

void UIScrollRectDragChainPartner::BeginDragSelf(const PointerEventData& eventData) {
    Send(_scrollRect, &IBeginDragHandler::OnBeginDrag, eventData);
}

void UIScrollRectDragChainPartner::DragSelf(const PointerEventData& eventData) {
    Send(_scrollRect, &IDragHandler::OnDrag, eventData);
}

void UIScrollRectDragChainPartner::EndDragSelf(const PointerEventData& eventData) {
    Send(_scrollRect, &IEndDragHandler::OnEndDrag, eventData);
}

}  // namespace Tavlo
