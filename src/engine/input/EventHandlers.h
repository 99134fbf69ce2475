#pragma once

#include "engine/input/PointerEventData.h"

/// What a behaviour implements to get the event system's events. Each reaches only active and enabled behaviours.
namespace Morvex {

/// Enter and exit reach the object under the pointer and each of its ancestors.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

/// Down, click, drag and scroll reach the nearest object with such a handler, from the one under the pointer upward.
class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Reaches the object that took the press, wherever the pointer is; early if another object begins a drag.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// This and the next two reach the object that is chosen, at the press, for its IDragHandler.
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

/// A drag ended over this object.
class IDropHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;

protected:
    ~IDropHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;

protected:
    ~IScrollHandler() = default;
};

class ISelectHandler {
public:
    virtual void OnSelect() = 0;

protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void OnDeselect() = 0;

protected:
    ~IDeselectHandler() = default;
};

/// Each frame, for the selected object.
class IUpdateSelectedHandler {
public:
    virtual void OnUpdateSelected() = 0;

protected:
    ~IUpdateSelectedHandler() = default;
};

/// The return key, for the selected object. Not sent while text is being entered, nor is the next.
class ISubmitHandler {
public:
    virtual void OnSubmit() = 0;

protected:
    ~ISubmitHandler() = default;
};

/// The escape key, for the selected object.
class ICancelHandler {
public:
    virtual void OnCancel() = 0;

protected:
    ~ICancelHandler() = default;
};

}  // namespace Morvex
