/*
 * Keeps a panel's root, canvas scaler and canvas in step with the screen offset, the safe area and
 * the sorting order. SetScreenOffset only records the offset and raises its event; OnLateUpdate
 * moves the root later, so several changes in one frame cost one move. Sorting changes go to the
 * canvas at once and then to the registered sub-renderers. The coordinate conversions at the end
 * need a Canvas on the same object, as they use its camera.
 */
#include "ui/panels/PanelBehaviour.h"

#include "core/AppConst.h"
#include "core/utility/Display.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "ui/panels/PanelSubRenderer.h"

namespace Tavlo {

using namespace Morvex;
using namespace RectTransformUtility;

void PanelBehaviour::Describe(Fields<PanelBehaviour>& fields) {
    fields.Add("_screenOffset", &PanelBehaviour::_screenOffset);
}

// The root is stretched before the offset is applied, because the offset is measured in root
// sizes. Storing the safe area here gives UpdateSafeArea something to compare with.
void PanelBehaviour::OnCreate() {
    InitPanelRoot();
    _safeArea = Utility::GetSafeArea();
    FitScreen();
    UpdateScreenOffset();
}

void PanelBehaviour::OnLateUpdate() {
    UpdateScreenOffset();
    UpdateSafeArea();
}

Ref<Canvas> PanelBehaviour::canvas() const { return GetComponent<Canvas>(); }

// The child named "Root" is looked up until it is found and then kept. While it is missing, each
// call searches again and logs the error.
Ref<RectTransform> PanelBehaviour::root() {
    if (!_root) _root = FindChild("Root").As<RectTransform>();
    if (!_root) Log::Error("PanelBehaviour:Can Not Find Root Node!!!!! panel = {}", name());
    return _root;
}

Ref<Camera> PanelBehaviour::worldCamera() const { return canvas()->worldCamera(); }
void PanelBehaviour::SetWorldCamera(const Ref<Camera>& camera) { canvas()->SetWorldCamera(camera); }

void PanelBehaviour::InitPanelRoot() {
    if (!root()) return;
    _root->SetPivot({0.5f, 0.5f});
    _root->Stretch();
}

void PanelBehaviour::FitScreen() {
    const Vector2 portrait(AppConst::Get().ReferenceScreenWidth, AppConst::Get().ReferenceScreenHeight);
    Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    if (!scaler) {
        scaler = gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);  // or it would ignore what follows
    }
    // The reference size is given for portrait and is swapped for landscape: 1080 by 1920 would
    // become 1920 by 1080. A square screen counts as landscape.
    scaler->SetReferenceResolution(Screen::width() < Screen::height() ? portrait : Vector2(portrait.y, portrait.x));
    scaler->SetMatchWidthOrHeight(Utility::GetScreenMatchRatio());
}

void PanelBehaviour::UpdateSafeArea() {
    if (Change(_safeArea, Utility::GetSafeArea())) FitScreen();
}

// By the time the event is raised, _screenOffset already holds the new value and the old one
// survives only as the first argument. The root itself has not moved yet.
void PanelBehaviour::SetScreenOffset(Vector2 offset) {
    _screenOffsetDirty = true;
    onScreenOffsetChanged(std::exchange(_screenOffset, offset), offset);
}

void PanelBehaviour::UpdateScreenOffset() {
    // The flag is tested and cleared before root() is asked, so a panel without a root logs that
    // once per change and not in every frame.
    if (!std::exchange(_screenOffsetDirty, false) || !root()) return;
    // An offset of 1 is one full root size: -0.5 on a root 1000 wide puts x at -500. The z
    // position is kept.
    _root->SetLocalPosition({_screenOffset * _root->rect().size(), _root->localPosition().z});
    if (const Ref<Image> backdrop = GetComponent<Image>()) {
        // The backdrop fades with the larger of the two distances: an offset of (0.25, 0) gives an
        // alpha of 0.75, and from 1 on in either direction it is 0. Any alpha set on the image by
        // other means is replaced.
        const float away = std::max(std::abs(_screenOffset.x), std::abs(_screenOffset.y));
        backdrop->SetColor(backdrop->color().WithAlpha(Math::Clamp01(1 - away)));
    }
}

void PanelBehaviour::SetSortingLayerName(std::string name) {
    _sortingLayerName = std::move(name);
    OnSortingOrderChanged();
}

void PanelBehaviour::SetSortingOrder(int order) {
    _sortingOrder = order;
    OnSortingOrderChanged();
}

void PanelBehaviour::OnSortingOrderChanged() {
    if (const Ref<Canvas> own = canvas()) {
        own->SetSortingLayerName(_sortingLayerName);
        own->SetSortingOrder(_sortingOrder);
    }
    NotifySubRenderers();
}

void PanelBehaviour::NotifySubRenderers() {
    for (int i = 0; i < _subRenderers.Size(); ++i) {
        if (const auto subRenderer = _subRenderers.GetAt(i))
            Guarded([&] { subRenderer->OnPanelSortingOrderChanged(); });
    }
}

void PanelBehaviour::Activate() {
    // The flag is set before the object is activated, so a sub-renderer that registers during
    // SetActive already finds the panel active and is told its sorting at once.
    if (std::exchange(_active, true)) return;
    gameObject()->SetActive(true);
    NotifySubRenderers();
}

void PanelBehaviour::Deactivate() {
    _active = false;
    gameObject()->SetActive(false);
}

// On an inactive panel the newcomer is not told yet; Activate notifies all registered
// sub-renderers.
void PanelBehaviour::RegisterPanelSubRenderer(PanelSubRenderer& subRenderer) {
    _subRenderers.Add(&subRenderer);
    if (_active) subRenderer.OnPanelSortingOrderChanged();
}

void PanelBehaviour::UnregisterPanelSubRenderer(const PanelSubRenderer& subRenderer) {
    for (int i = 0; i < _subRenderers.Size(); ++i) {
        if (_subRenderers.GetAt(i) == &subRenderer) return _subRenderers.RemoveAt(i);
    }
}

Vector2 PanelBehaviour::ScreenPosToUIPos(Vector2 screenPos) const {
    return ScreenPosToUIPos(screenPos, *canvas()->rectTransform());
}

Vector2 PanelBehaviour::ScreenPosToUIPos(Vector2 screenPos, const RectTransform& rectTrans) const {
    // A conversion that fails gives the zero vector, which cannot be told from a hit at the local
    // origin.
    return ScreenPointToLocalPointInRectangle(rectTrans, screenPos, worldCamera()).value_or(Vector2());
}

Vector3 PanelBehaviour::ScreenPosToWorldPos(Vector2 screenPos) const {
    return ScreenPointToWorldPointInRectangle(*canvas()->rectTransform(), screenPos, worldCamera()).value_or(Vector3());
}

Vector2 PanelBehaviour::WorldPosToScreenPos(Vector3 worldPos) const {
    return WorldToScreenPoint(worldCamera(), worldPos);
}

Vector2 PanelBehaviour::GetSizeDelta() const { return RectTransform::Of(*this)->sizeDelta(); }

// Gives the upright box around the four projected corners, so a rotated rectangle yields a box
// larger than itself. Dividing by the screen size makes 1 the full width or height: x = 540 on a
// screen 1080 wide becomes 0.5. Parts off the screen fall outside 0 to 1, as nothing is clamped.
Rect PanelBehaviour::ToViewport(const RectTransform& rectTrans) const {
    // Starting from the opposite infinities lets the first corner replace both bounds, whatever
    // its sign.
    Vector2 min(Math::kInfinity), max(-Math::kInfinity);
    for (const Vector3 corner : rectTrans.GetWorldCorners()) {
        const Vector2 point = WorldPosToScreenPos(corner) / Screen::size();
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace Tavlo
