/*
 * Fits a root canvas to the screen or to its camera, and answers for a nested canvas by climbing
 * to the one that decides. Changes of mode, camera, scale or reference pixels pass through
 * AnnounceChange, which refits the rectangle and then broadcasts from the game object. Sorting
 * setters only store their value. CanvasSystem knows a canvas from OnEnable to OnDisable, while
 * the pointer that Above reads is set in OnCreate and cleared in OnDestroy.
 */
#include "engine/canvas/Canvas.h"

#include "engine/base/Service.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

constexpr float kSmallestScale = 0.01f;

/// Writes only what differs, so that a canvas at rest is not batched again.
void Place(RectTransform& rect, Vector3 position, Quaternion rotation, float scale) {
    Vector3 localScale(scale);
    if (const Ref<Transform>& parent = rect.parent()) {
        rotation = Math::Inverse(parent->rotation()) * rotation;
        // With a parent of scale 2, a wanted world scale of 1 becomes a local 0.5. The floor
        // avoids dividing by zero under a flattened parent.
        localScale /= glm::max(glm::abs(parent->lossyScale()), Vector3(1e-9f));
    }
    if (Math::Normalized(rotation) != rect.localRotation()) rect.SetLocalRotation(rotation);
    rect.SetLocalScale(localScale);
    rect.SetPosition(position);
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::_renderMode);
    fields.Add("worldCamera", &Canvas::_worldCamera);
    fields.Add("planeDistance", &Canvas::_planeDistance);
    fields.Add("overrideSorting", &Canvas::_overrideSorting);
    fields.Add("sortingOrder", &Canvas::_sortingOrder);
    fields.Add("sortingLayerName", &Canvas::_sortingLayerName);
}

Canvas::Canvas() : _batches(std::make_unique<CanvasBatches>()) {}
// Defined here because the header only declares CanvasBatches, and unique_ptr needs the whole type
// to delete it.
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::Above(const Transform& transform) {
    for (const Transform* node = &transform; node; node = node->parent().get()) {
        if (Canvas* canvas = RectTransform::PartsOf(*node).canvas; canvas && canvas->IsActive()) return canvas;
    }
    return nullptr;
}

void Canvas::ForceUpdateCanvases() { Service<CanvasSystem>().Rebuild(); }
Event<>& Canvas::willRenderCanvases() { return Service<CanvasSystem>().willRender; }

Ref<Canvas> Canvas::parentCanvas() const {
    const Ref<Transform>& parent = transform()->parent();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

Ref<Canvas> Canvas::rootCanvas() const {
    const Ref<Canvas> parent = parentCanvas();
    return parent ? parent->rootCanvas() : const_cast<Canvas*>(this);
}

Ref<Canvas> Canvas::sortingCanvas() const {
    // An override ends the climb: below a root A and an overriding B, a plain C gets B.
    const Ref<Canvas> parent = _overrideSorting ? nullptr : parentCanvas();
    return parent ? parent->sortingCanvas() : const_cast<Canvas*>(this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (Change(_renderMode, mode)) AnnounceChange();
}

Ref<Camera> Canvas::worldCamera() const {
    const Canvas& root = *rootCanvas();
    return root._renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root._worldCamera;
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    // A nested canvas keeps its own camera here, but worldCamera() reads the root's.
    if (Change(_worldCamera, camera)) AnnounceChange();
}

void Canvas::SetPlaneDistance(float distance) {
    if (Change(_planeDistance, distance)) FitToScreen();
}

Rect Canvas::pixelRect() const {
    const Ref<Camera> camera = worldCamera();
    return camera ? camera->pixelRect() : Rect::FromMinMax({}, Screen::size());
}

void Canvas::SetScaleFactor(float factor) {
    // NaN and infinity are ignored, and zero or less becomes 0.01, since FitToScreen divides by
    // this factor.
    if (std::isfinite(factor) && Change(_scaleFactor, std::max(factor, kSmallestScale))) AnnounceChange();
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
    if (pixels > 0 && Change(_referencePixelsPerUnit, pixels)) AnnounceChange();
}

int Canvas::sortingLayerID() const { return SortingLayer::NameToID(_sortingLayerName); }
void Canvas::SetSortingLayerID(int id) { _sortingLayerName = SortingLayer::IDToName(id); }
int Canvas::batchCount() const { return _batches->count(); }

void Canvas::OnCreate() { rectTransform()->parts.canvas = this; }

void Canvas::OnEnable() {
    Service<CanvasSystem>().Add(*this);
    AnnounceChange();
}

void Canvas::OnDisable() {
    Service<CanvasSystem>().Remove(*this);
    AnnounceChange();
}

void Canvas::OnDestroy() {
    // Another canvas may have taken the slot since, and its pointer must stay.
    if (Canvas*& canvas = rectTransform()->parts.canvas; canvas == this) canvas = nullptr;
    _batches->Release();
}

// A canvas moved out from under another becomes a root, and has to size itself from then on.
void Canvas::OnTransformParentChanged() { FitToScreen(); }

void Canvas::FitToScreen() {
    if (!IsActive() || _renderMode == RenderMode::WorldSpace || parentCanvas()) return;
    RectTransform& rect = *rectTransform();
    const Rect pixels = pixelRect();
    // The minimum of one pixel keeps size.y above zero for the division at the end. A screen of
    // 1920 by 1080 at factor 2 gives 960 by 540 units.
    const Vector2 size = glm::max(pixels.size(), Vector2(1)) / _scaleFactor;
    rect.SetAnchors({}, {});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    if (!IsAlive()) return;

    const Ref<Camera> camera = worldCamera();
    if (!camera) return Place(rect, {pixels.center(), 0}, {}, _scaleFactor);
    const Transform& eye = *camera->transform();
    const float halfHeight = camera->orthographic ? camera->orthographicSize
                                                  : _planeDistance * std::tan(camera->fieldOfView * Math::kDeg2Rad / 2);
    // The height in units times this scale fills the camera's view at the plane distance: an
    // orthographic size of 5 and 540 units give 10 / 540, about 0.0185.
    Place(rect, eye.position() + eye.forward() * _planeDistance, eye.rotation(), 2 * halfHeight / size.y);
}

void Canvas::AnnounceChange() {
    // Fitting comes first, so that listeners find the new size.
    FitToScreen();
    if (IsAlive()) Broadcast(*gameObject(), &UIBehaviour::OnCanvasHierarchyChanged);
}

}  // namespace Morvex
