/*
 * A thin front for the PointerDispatcher service, which holds the raycasters, the selection, the
 * drag threshold and the switch. Raycasters join its list when enabled and leave it when disabled.
 * The functions keep no state of their own.
 */
#include "engine/input/EventSystem.h"

#include "engine/base/Service.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

PointerDispatcher& Dispatcher() { return Service<PointerDispatcher>(); }

}  // namespace

// A subclass that overrides OnEnable or OnDisable must call these too, or it is missing from the
// list or stays in it while disabled.
void BaseRaycaster::OnEnable() { Dispatcher().raycasters.push_back(this); }
void BaseRaycaster::OnDisable() { std::erase(Dispatcher().raycasters, Ref(this)); }

namespace EventSystem {

std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) {
    std::vector<RaycastResult> results;
    Dispatcher().RaycastAll(screenPosition, results);
    return results;
}

bool IsPointerOverGameObject(int pointerId) { return Dispatcher().IsPointerOverGameObject(pointerId); }

Ref<GameObject> currentSelectedGameObject() { return Dispatcher().selected(); }
void SetSelectedGameObject(const Ref<GameObject>& selected) { Dispatcher().Select(selected); }

int pixelDragThreshold() { return Dispatcher().dragThreshold; }
void SetPixelDragThreshold(int pixels) { Dispatcher().dragThreshold = pixels; }

bool enabled() { return Dispatcher().enabled; }
void SetEnabled(bool enabled) { Dispatcher().enabled = enabled; }

}  // namespace EventSystem
}  // namespace Morvex
