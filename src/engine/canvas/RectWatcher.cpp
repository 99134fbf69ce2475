/*
 * Compares the rectangle's size with the last one seen on each late update and raises the event on
 * a difference, so several changes in between arrive as one.
 */
#include "engine/canvas/RectWatcher.h"

#include "engine/canvas/UIBehaviour.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

Event<Vector2>& RectWatcher::SizeChangedOf(RectTransform& rect) {
    const Ref<RectWatcher> watcher = rect.GetComponent<RectWatcher>();
    return (watcher ? watcher : rect.gameObject()->AddComponent<RectWatcher>())->_sizeChanged;
}

void RectWatcher::OnLateUpdate() {
    if (Change(_size, CurrentSize())) _sizeChanged.Invoke(_size);
}

Vector2 RectWatcher::CurrentSize() const {
    const Ref<RectTransform> rect = RectTransform::Of(*this);
    return rect ? rect->rect().size() : Vector2();
}

}  // namespace Morvex
