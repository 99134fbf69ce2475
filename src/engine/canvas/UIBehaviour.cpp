/*
 * Gives the object a UI rectangle and calls a hook throughout an active subtree.
 */
#include "engine/canvas/UIBehaviour.h"

#include "engine/scene/GameObject.h"

namespace Morvex {

void UIBehaviour::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<RectTransform>(); }

void UIBehaviour::Broadcast(const GameObject& object, void (UIBehaviour::*hook)()) {
    if (!object.activeInHierarchy()) return;
    for (const Ref<UIBehaviour>& behaviour : object.GetComponentsInChildren<UIBehaviour>()) {
        // Checked right before each call, since an earlier hook may have destroyed or disabled
        // this behaviour.
        if (behaviour && behaviour->IsActive()) Guarded([&] { (*behaviour.*hook)(); });
    }
}

}  // namespace Morvex
