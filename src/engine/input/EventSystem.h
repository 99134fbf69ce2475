#pragma once

#include <vector>

#include "engine/input/PointerEventData.h"

/// Turns the input of each frame into the events of EventHandlers.h, and keeps the selection. There is always one: no
/// scene needs to hold anything for it but raycasters.
namespace Morvex::EventSystem {

/// All that lies under the point, front first.
std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
/// Whether a raycaster found anything under the finger with this id, or the mouse pointer, in this frame.
bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseId);

Ref<GameObject> currentSelectedGameObject();
/// Deselects the old one first. A press clears the selection unless it lands on the selected object.
void SetSelectedGameObject(const Ref<GameObject>& selected);

/// How far a pressed pointer moves before it drags; 10 at first.
int pixelDragThreshold();
void SetPixelDragThreshold(int pixels);

/// Switching it off ends the presses under way, without a click, and sends nothing more.
bool enabled();
void SetEnabled(bool enabled);

}  // namespace Morvex::EventSystem
