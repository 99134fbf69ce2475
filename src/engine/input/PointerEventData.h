#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace Morvex {

class Camera;
class GameObject;

/// Something that lies under a pointer. The five keys after `camera` decide, in their order, which hit is in front.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Camera> camera;  // none for what is drawn over the screen

    float cameraDepth = 0;  // higher is in front; Math::kInfinity for what is drawn over the screen
    int sortingLayer = 0;   // the layer's place in the drawing order
    int sortingOrder = 0;
    float distance = 0;  // lower is in front; all hits on one root canvas must give the same
    int depth = 0;       // the place in a canvas's drawing order

    Vector3 worldPosition;
    Vector3 worldNormal;
};

/// One finger or mouse button, as the handlers of its events see it. A handler that keeps it keeps a copy.
struct PointerEventData {
    enum class InputButton { Left, Right, Middle };
    /// The id of the left mouse button; -2 and -3 are the other two, and fingers count from 0.
    static constexpr int kMouseId = -1;

    const Ref<Camera>& pressEventCamera() const { return pointerPressRaycast.camera; }
    const Ref<Camera>& enterEventCamera() const { return pointerCurrentRaycast.camera; }

    int pointerId = kMouseId;
    InputButton button = InputButton::Left;
    Vector2 position;  // screen pixels
    Vector2 delta;     // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;  // under the pointer
    Ref<GameObject> pointerPress;  // gets the release
    Ref<GameObject> pointerClick;  // gets the click, if the pointer is released over it
    Ref<GameObject> pointerDrag;   // gets the drag events

    int clickCount = 0;  // presses on one object in quick succession
    bool eligibleForClick = false;
    bool dragging = false;
    /// A potential-drag handler clears it to have the drag begin with the first pixel of movement.
    bool useDragThreshold = true;
};

}  // namespace Morvex
