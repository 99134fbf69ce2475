#include "character/input/ScreenPicking.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kRayLength = 1000;
constexpr float kStillAxis = 0.01f;

}  // namespace

int ScreenRayCaster::Compare(const RaycastHit& x, const RaycastHit& y) const {
    return (x.distance > y.distance) - (x.distance < y.distance);
}

std::span<const RaycastHit> ScreenRayCaster::Cast(const Camera& camera, Vector2 screenPos, int layerMask) {
    const int count =
        Physics::RaycastNonAlloc(camera.ScreenPointToRay(screenPos), _allRaycastHit, kRayLength, layerMask);
    const std::span hits = std::span(_allRaycastHit).first(count);
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return hits;
}

void ScreenPickListener::OnPick(Vector3 point) {
    Log::Info("{}:OnPick:({:.2f}, {:.2f}, {:.2f})", name(), point.x, point.y, point.z);
    onPickCallback(point);
}

void ScreenPickManager::Describe(Fields<ScreenPickManager>& fields) {
    fields.Add("_mainCamera", &ScreenPickManager::_mainCamera);
}

void ScreenPickManager::OnUpdate() { Input::touchCount() > 0 ? WatchTouch() : WatchMouse(); }

void ScreenPickManager::WatchTouch() {
    const Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began: _pickBegined = !EventSystem::IsPointerOverGameObject(touch.fingerId); break;
        case TouchPhase::Ended: Release(touch.position); break;
        case TouchPhase::Moved:
        case TouchPhase::Canceled: _pickBegined = false; break;
        case TouchPhase::Stationary: break;
    }
}

void ScreenPickManager::WatchMouse() {
    if (Input::GetMouseButtonDown(0)) {
        _pickBegined = !EventSystem::IsPointerOverGameObject();
    } else if (Input::GetMouseButtonUp(0)) {
        Release(Input::mousePosition());
    } else if (std::abs(Input::GetAxis("Mouse X")) > kStillAxis || std::abs(Input::GetAxis("Mouse Y")) > kStillAxis) {
        _pickBegined = false;
    }
}

void ScreenPickManager::Release(Vector2 position) {
    const bool picks = std::exchange(_pickBegined, false);
    onClickScreenCallback(position, !picks, picks ? TryScreenPick(position) : 0);
}

int ScreenPickManager::TryScreenPick(Vector2 pos) {
    if (!_mainCamera) _mainCamera = GetComponent<Camera>();
    Physics::SyncTransforms();
    const auto hits = Cast(*_mainCamera, pos, Layers::GetMask({"Actor", "Player", "NPC", "Pet", "HUD"}));
    if (hits.empty()) return 0;
    if (const auto listener = hits[0].collider->GetComponent<ScreenPickListener>()) listener->OnPick(hits[0].point);
    return static_cast<int>(hits.size());
}

void ScreenDragListener::OnMouseDrag() {
    const Vector3 last = std::exchange(_lastMousePos, Input::mousePosition());
    if (!std::exchange(_draging, true)) return onMouseDragBeginCallback();
    if (glm::distance(last, _lastMousePos) <= 1) return;
    onMouseDragCallback();
    Physics::SyncTransforms();
}

void ScreenDragListener::OnMouseUp() {
    if (std::exchange(_draging, false)) onMouseDragEndCallback();
}

// The release will not reach a disabled listener.
void ScreenDragListener::OnDisable() { OnMouseUp(); }

void NavMeshProjector::Describe(Fields<NavMeshProjector>& fields) {
    fields.Add("_layerName", &NavMeshProjector::_layerName);
}

Vector3 NavMeshProjector::Project(Vector3 screenPos) {
    const auto hits = Cast(*Camera::main(), screenPos, Layers::GetMask({_layerName}));
    return hits.empty() ? screenPos : hits[0].point;
}

}  // namespace Tavlo
