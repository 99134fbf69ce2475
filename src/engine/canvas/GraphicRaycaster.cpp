/*
 * Turns a screen position into hits on the graphics below one canvas. Raycast fills in what all
 * hits share (camera, camera depth and distance) and hands it to a Search, which walks the
 * transforms depth first and appends a filled-in copy for each object that is hit. Results are
 * appended in the order of the walk, parents before children, and are not sorted here; each
 * carries its sorting layer, order and depth so that they can be compared.
 */
#include "engine/canvas/GraphicRaycaster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

struct Search {
    void Visit(const Transform& node, const Canvas* sorting) const {
        const RectTransform::Parts parts = RectTransform::PartsOf(node);
        // The starting canvas must be let through, since the raycaster on its own object would end
        // the search at once.
        if (parts.canvas && parts.canvas != canvas) {
            // Leaves out the whole branch. A raycaster found there answers for its own graphics,
            // which would otherwise be reported twice.
            if (!parts.canvas->IsActive() || node.GetComponent<GraphicRaycaster>()) return;
            // The parameter is a copy, so the new sorting canvas holds for this branch and not for
            // the siblings.
            if (parts.canvas->overrideSorting()) sorting = parts.canvas;
        }
        for (Graphic* graphic = parts.graphic; graphic; graphic = graphic->nextOnObject()) {
            // One hit stands for the object, however many graphics it has; its children are still
            // searched.
            if (Test(*graphic, *sorting)) break;
        }
        for (size_t i = 0; i < node.children().size(); ++i) {
            const Transform& child = *node.children()[i];
            if (child.gameObject()->activeInHierarchy()) Visit(child, sorting);
        }
    }

    bool Test(Graphic& graphic, const Canvas& sorting) const {
        if (!graphic.raycastTarget() || graphic.depth() < 0) return false;
        const RectTransform& rect = *graphic.rectTransform();
        if (!RectTransformUtility::RectangleContainsScreenPoint(rect, point, common.camera)) return false;
        if (!graphic.Raycast(point, common.camera)) return false;

        RaycastResult& hit = results.emplace_back(common);
        hit.gameObject = graphic.gameObject();
        hit.sortingLayer = sorting.sortingLayerID();
        hit.sortingOrder = sorting.sortingOrder();
        hit.depth = graphic.depth();
        hit.worldPosition =
            RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, point, common.camera).value_or(Vector3());
        hit.worldNormal = -rect.forward();
        return true;
    }

    const Canvas* canvas;
    Vector2 point;
    RaycastResult common;
    std::vector<RaycastResult>& results;
};

// Starts at the canvas's own node, so a disabled canvas hides itself as well as those below it.
bool IsShown(const Canvas& canvas) {
    for (const Transform* node = canvas.transform().get(); node; node = node->parent().get()) {
        if (const Canvas* above = RectTransform::PartsOf(*node).canvas; above && !above->IsActive()) return false;
    }
    return true;
}

}  // namespace

Ref<Camera> GraphicRaycaster::eventCamera() const {
    const auto canvas = GetComponent<Canvas>();
    if (!canvas || canvas->isOverlay()) return nullptr;
    return canvas->worldCamera() ? canvas->worldCamera() : Camera::main();
}

void GraphicRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    const auto canvas = GetComponent<Canvas>();
    if (!canvas || !IsShown(*canvas)) return;

    RaycastResult common;
    // An overlay canvas keeps this value and has no camera, which ranks it above any finite camera
    // depth.
    common.cameraDepth = Math::kInfinity;
    if (!canvas->isOverlay()) {
        common.camera = eventCamera();
        if (!common.camera || !common.camera->pixelRect().Contains(screenPosition)) return;
        const Transform& eye = *common.camera->transform();
        common.cameraDepth = common.camera->depth;
        // Measured along the view direction to the root canvas's position, so all hits of one call
        // share it: a root 10 units ahead and 3 to the side gives 10.
        common.distance = glm::dot(canvas->rootCanvas()->transform()->position() - eye.position(), eye.forward());
    }
    Search{canvas.get(), screenPosition, common, results}.Visit(*transform(), canvas->sortingCanvas().get());
}

void GraphicRaycaster::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<Canvas>(); }

}  // namespace Morvex
