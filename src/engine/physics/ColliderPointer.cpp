/*
 * Carries the pointer to colliders by casting rays through the cameras. ColliderPointer polls the
 * mouse in the pointer phase and sends drag and release to the object that was hit when the button
 * went down. PhysicsRaycaster answers raycasts for the camera beside it alone. Both use the same
 * test of what a camera shows at a screen position.
 */
#include "engine/physics/ColliderPointer.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Frame.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

/// Nearest first.
std::vector<RaycastHit> HitsShownAt(const Camera& camera, Vector2 screenPosition, int layerMask) {
    // A camera that renders into a texture shows nothing on the screen itself.
    if (camera.targetTexture || !camera.pixelRect().Contains(screenPosition)) return {};
    // The cast is as long as the gap between the clip planes, 100 for planes at 1 and 101, and a
    // layer must be in both masks.
    return Physics::RaycastAll(camera.ScreenPointToRay(screenPosition), camera.farClipPlane - camera.nearClipPlane,
                               camera.cullingMask & layerMask);
}

Ref<GameObject> ColliderShownAt(Vector2 screenPosition) {
    Ref<GameObject> front;
    for (const Ref<Camera>& camera : Camera::allCameras()) {
        const std::vector<RaycastHit> hits = HitsShownAt(*camera, screenPosition, Layers::kEverything);
        // A later camera's hit replaces an earlier one's, whatever their distances.
        if (!hits.empty()) front = hits[0].collider->gameObject();
    }
    return front;
}

}  // namespace

ColliderPointer::ColliderPointer() : _eachFrame(Frame::On(FramePhase::PointerEvents).Subscribe([this] { Update(); })) {}

void ColliderPointer::Update() {
    const bool goesDown = Input::GetMouseButtonDown(0);
    // A new press also ends a hold that is still open, so the old object hears its release before
    // another is chosen.
    if (_pressed && (goesDown || !Input::GetMouseButton(0))) {
        // The member is emptied before the message goes out, so the hold is already over while the
        // listeners run.
        std::exchange(_pressed, nullptr)->Send<IColliderPointerListener>([](auto& listener) { listener.OnMouseUp(); });
    }
    // Comes after the release and before the drag, so the first frame of a hold sends a drag too.
    // A press on nothing leaves no object to notify.
    if (goesDown) _pressed = ColliderShownAt(Input::mousePosition());
    if (_pressed) _pressed->Send<IColliderPointerListener>([](auto& listener) { listener.OnMouseDrag(); });
}

void PhysicsRaycaster::Describe(Fields<PhysicsRaycaster>& fields) {
    fields.Add("eventMask", &PhysicsRaycaster::eventMask);
}

void PhysicsRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    for (const RaycastHit& hit : HitsShownAt(*camera, screenPosition, eventMask)) {
        results.push_back({.gameObject = hit.collider->gameObject(),
                           .camera = camera,
                           .cameraDepth = camera->depth,
                           .distance = hit.distance,
                           .worldPosition = hit.point,
                           .worldNormal = hit.normal});
    }
}

}  // namespace Morvex
