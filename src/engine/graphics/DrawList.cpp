/*
 * Gathers the draw calls of one camera and returns them in drawing order. Begin must come first,
 * as Add measures distances with the view stored there. The pointers from Sort lead into _items,
 * so they hold only until the next Add or Begin.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/Camera.h"

namespace Morvex {

void DrawList::Begin(Camera& camera) {
    _camera = &camera;
    _view = camera.worldToCameraMatrix();
    _orthographic = camera.orthographic;
    _items.clear();
}

void DrawList::Add(const DrawCall& call, const DrawOrder& order) {
    if (!call.mesh || !call.material) return;
    const Vector3 seen = Math::MultiplyPoint(_view, order.position);
    const float distance = _orthographic ? -seen.z : glm::length(seen);
    // A NaN distance would break the consistent ordering that the sort relies on.
    _items.push_back({call, order.sortingLayerID, order.sortingOrder,
                      order.queue >= 0 ? order.queue : call.material->renderQueue(),
                      std::isnan(distance) ? 0 : distance});
}

std::span<const DrawList::Item* const> DrawList::Sort() {
    _sorted.clear();
    for (const Item& item : _items) _sorted.push_back(&item);
    std::ranges::sort(_sorted, {}, [](const Item* item) {
        const bool blended = item->queue > RenderQueue::kGeometryLast;
        // Blended distances 5 and 9 compare as -5 and -9, so the farther goes first. Addresses
        // within the vector rise in the order of adding and settle ties.
        return std::tuple(blended, item->sortingLayer, item->sortingOrder, item->queue,
                          blended ? -item->distance : item->distance, item);
    });
    return _sorted;
}

}  // namespace Morvex
