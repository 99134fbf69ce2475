/*
 * Carries a floating copy of a rectangle from drag begin to drag end and reports the item under
 * the pointer. The begin callback supplies the rectangle or refuses; _draging is set only when it
 * supplies one, and the later events do nothing without it. Every way out goes through
 * StopDragging, which destroys the copy.
 */
#include "ui/drag/UIDragItem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Hierarchy.h"

namespace Tavlo {

using namespace Morvex;

namespace {

Ref<UIDragItem> ItemUnder(const PointerEventData& eventData) {
    return eventData.pointerEnter ? eventData.pointerEnter->GetComponent<UIDragItem>() : nullptr;
}

}  // namespace

void UIDragItem::Describe(Fields<UIDragItem>& fields) {
    fields.Add("_dragType", &UIDragItem::_dragType);
    fields.Add("_dragIndex", &UIDragItem::_dragIndex);
}

void UIDragItem::OnBeginDrag(PointerEventData& eventData) {
    // Removes the copy of a drag whose end never came, before _dragCursor is overwritten.
    StopDragging();
    const Ref<RectTransform> original = dragBeginCallback(this);
    // The callback may have switched this item off; a copy made now would come after OnDisable had
    // cleaned up.
    if (!original || !isActiveAndEnabled()) return;
    CreateCursor(*original, GetComponentInParent<Canvas>()->transform());
    _draging = true;
    PlaceCursor(eventData);
}

void UIDragItem::OnDrag(PointerEventData& eventData) {
    if (!_draging) return;
    PlaceCursor(eventData);
    dragingCallback(this, ItemUnder(eventData));
}

void UIDragItem::OnEndDrag(PointerEventData& eventData) {
    if (!_draging) return;
    // The copy is given up before the callback runs, so a handler that disables this item finds
    // nothing more to stop.
    StopDragging();
    dragEndCallback(this, ItemUnder(eventData));
}

void UIDragItem::CreateCursor(const RectTransform& original, const Ref<Transform>& canvas) {
    const Vector2 half = original.rect().size() / 2.f;
    const Vector2 centre(0.5f);
    _dragCursor = Instantiate(*original.gameObject(), canvas)->transform().As<RectTransform>();
    _dragCursor->SetAnchors(centre, centre);
    _dragCursor->SetPivot(centre);
    // With anchors and pivot centred, the offsets alone set the size: an 80 by 40 original gets
    // (-40, -20) to (40, 20), however it was anchored.
    _dragCursor->SetOffsets(-half, half);
    // Otherwise the copy, lying under the pointer, would hide the target from pointerEnter.
    // Inactive children are included, as they may be shown later.
    for (const auto& graphic : _dragCursor->GetComponentsInChildren<Graphic>(true)) graphic->SetRaycastTarget(false);
}

void UIDragItem::PlaceCursor(const PointerEventData& eventData) {
    const Ref<RectTransform> canvas = _dragCursor ? _dragCursor->parent().As<RectTransform>() : nullptr;
    if (!canvas) return;
    const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, eventData.position,
                                                                                eventData.pressEventCamera());
    if (point) _dragCursor->SetLocalPosition({*point, 0});
}

void UIDragItem::StopDragging() {
    _draging = false;
    if (const auto cursor = std::exchange(_dragCursor, nullptr)) Destroy(cursor->gameObject());
}

}  // namespace Tavlo
