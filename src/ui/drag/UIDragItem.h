#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// A source and a target of drag and drop. While it is dragged, a copy that it owns floats under the pointer.
class UIDragItem final : public Morvex::Behaviour,
                         public Morvex::IBeginDragHandler,
                         public Morvex::IDragHandler,
                         public Morvex::IEndDragHandler {
public:
    /// Gives the rectangle to copy, or none to refuse the drag.
    using DragBeginCallback = Morvex::Callback<Morvex::Ref<Morvex::RectTransform>(Morvex::Ref<UIDragItem> dragItem)>;
    /// The target is the item on the very object under the pointer, if any.
    using DragingCallback =
        Morvex::Callback<void(Morvex::Ref<UIDragItem> dragItem, Morvex::Ref<UIDragItem> targetDragItem)>;
    using DragEndCallback = DragingCallback;

    static void Describe(Morvex::Fields<UIDragItem>& fields);

    void OnBeginDrag(Morvex::PointerEventData& eventData) override;
    void OnDrag(Morvex::PointerEventData& eventData) override;
    void OnEndDrag(Morvex::PointerEventData& eventData) override;

    /// Both mean whatever the scripts want.
    int dragType() const { return _dragType; }
    void SetDragType(int type) { _dragType = type; }
    int dragIndex() const { return _dragIndex; }
    void SetDragIndex(int index) { _dragIndex = index; }

    DragBeginCallback dragBeginCallback;
    DragingCallback dragingCallback;
    DragEndCallback dragEndCallback;

private:
    /// No end event reaches an item that is switched off, and its copy would stay on the screen.
    void OnDisable() override { StopDragging(); }

    void CreateCursor(const Morvex::RectTransform& original, const Morvex::Ref<Morvex::Transform>& canvas);
    void PlaceCursor(const Morvex::PointerEventData& eventData);
    void StopDragging();

    int _dragType = -1;
    int _dragIndex = -1;
    Morvex::Ref<Morvex::RectTransform> _dragCursor;
    bool _draging = false;
};

/// Passes raw drags to the scripts.
class UIDragListener final : public Morvex::Behaviour,
                             public Morvex::IBeginDragHandler,
                             public Morvex::IDragHandler,
                             public Morvex::IEndDragHandler {
public:
    /// In screen pixels.
    using DragCallback = Morvex::Callback<void(float deltaX, float deltaY, float x, float y)>;

    void OnBeginDrag(Morvex::PointerEventData& eventData) override { Report(beginDragCallback, eventData); }
    void OnDrag(Morvex::PointerEventData& eventData) override { Report(dragCallback, eventData); }
    void OnEndDrag(Morvex::PointerEventData& eventData) override { Report(endDragCallback, eventData); }

    DragCallback beginDragCallback;
    DragCallback dragCallback;
    DragCallback endDragCallback;

private:
    static void Report(const DragCallback& callback, const Morvex::PointerEventData& eventData) {
        callback(eventData.delta.x, eventData.delta.y, eventData.position.x, eventData.position.y);
    }
};

}  // namespace Tavlo
