#include "ui/controls/ClipHole.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/graphics/Material.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kHoleScale = 1.2f;

/// Anywhere among the hits, however covered. A hit on a child does not count.
bool IsUnder(const PointerEventData& pointer, const RectTransform& rect) {
    const auto hits = EventSystem::RaycastAll(pointer.position);
    return std::ranges::any_of(hits, [&](const RaycastResult& hit) { return hit.gameObject == rect.gameObject(); });
}

}  // namespace

void ClipImage::Describe(Fields<ClipImage>& fields) {
    fields.Inherit<Image>();
    fields.Add("_Center", &ClipImage::_Center);
    fields.Add("_Size", &ClipImage::_Size);
}

void ClipImage::SetClipUV(Vector2 center, Vector2 size) {
    _Center = center;
    _Size = size;
    if (!_ownMaterial) return;
    Material& values = *material();
    values.SetFloat("_CenterX", center.x);
    values.SetFloat("_CenterY", center.y);
    values.SetFloat("_ClipWidth", size.x);
    values.SetFloat("_ClipHeight", size.y);
}

bool ClipImage::IsInClipRect(Vector2 uvPos) const {
    const Vector2 distance = glm::abs(uvPos - _Center);
    return distance.x <= _Size.x / 2 && distance.y <= _Size.y / 2;
}

void ClipImage::OnCreate() {
    _ownMaterial = material() == defaultGraphicMaterial() ? Material::New("Tavlo/UI/UIClipHole") : material()->Clone();
    SetMaterial(_ownMaterial);
    SetClipUV(_Center, _Size);
}

void ClipImage::OnDestroy() { Destroy(_ownMaterial); }

// The shader finds its place in the overlay here, whatever part of an atlas the sprite is.
void ClipImage::OnPopulateMesh(VertexList& mesh) {
    Image::OnPopulateMesh(mesh);
    const Rect area = GetPixelAdjustedRect();
    const Vector2 size = glm::max(area.size(), Vector2(1));
    for (UIVertex& vertex : mesh.vertices) vertex.uv1 = {(Vector2(vertex.position) - area.min()) / size, size};
}

void ClipHole::Describe(Fields<ClipHole>& fields) {
    fields.Add("_targetRect", &ClipHole::_targetRect);
    fields.Add("eatClickEvents", &ClipHole::eatClickEvents);
}

Ref<ClipImage> ClipHole::image() const { return GetComponent<ClipImage>(); }

void ClipHole::OnClipTarget(const Target& target, OnClickClipHoleCallback callback, LuaValue caller) {
    SetDragTarget(target, nullptr, std::move(callback), std::move(caller));
}

void ClipHole::SetDragTarget(const Target& srcRect, const Target& dragRect, OnClickClipHoleCallback callback,
                             LuaValue caller) {
    _targetRect = srcRect;
    _dragRect = dragRect;
    _onClickCallback = std::move(callback);
    _onClickCaller = std::move(caller);
}

void ClipHole::OffClipTarget() { OnClipTarget(nullptr, nullptr, {}); }

void ClipHole::UpdateClip() {
    if (const Ref<ClipImage> overlay = image(); overlay && !ReCalculateUV(*overlay)) overlay->SetClipUV({}, {});
}

bool ClipHole::ReCalculateUV(ClipImage& overlay) const {
    const Ref<Canvas> canvas = overlay.canvas();
    const Vector2 whole = overlay.rectTransform()->rect().size();
    if (!_targetRect || !canvas || !(whole.x > 0 && whole.y > 0)) return false;

    const Rect target = _targetRect->rect();
    const auto onScreen = [&](Vector3 point) {
        return RectTransformUtility::WorldToScreenPoint(canvas->worldCamera(), point);
    };
    const Vector2 pivot = onScreen(_targetRect->position()) - onScreen(overlay.rectTransform()->GetWorldCorners()[0]);
    overlay.SetClipUV((target.center() + pivot / canvas->scaleFactor()) / whole, target.size() * kHoleScale / whole);
    return true;
}

template <class Handler>
void ClipHole::ExecuteOnTarget(PointerEventData& data, void (Handler::*function)(PointerEventData&)) {
    // Two overlays that target each other would hand the event back and forth for ever.
    if (std::exchange(_passing, true)) return;
    Guarded([&] { ExecuteEvents::Execute(_targetRect->gameObject(), function, data); });
    _passing = false;
}

template <class Handler>
bool ClipHole::PassTargetEvent(PointerEventData& data, void (Handler::*function)(PointerEventData&)) {
    if (!_targetRect || !IsUnder(data, *_targetRect)) return false;
    if (!eatClickEvents) ExecuteOnTarget(data, function);
    return true;
}

bool ClipHole::OnEvent(PassEventEnum eventType, PointerEventData& eventData) {
    // The overlay as its own target would hand the event to itself for ever.
    if (!_targetRect || _targetRect == transform()) return true;
    if (_dragRect) return false;
    if (eventType == PassEventEnum::Down) return PassTargetEvent(eventData, &IPointerDownHandler::OnPointerDown);
    if (eventType == PassEventEnum::Click) return PassTargetEvent(eventData, &IPointerClickHandler::OnPointerClick);
    if (PassTargetEvent(eventData, &IPointerUpHandler::OnPointerUp)) return true;
    // A press that began on the target gets its release wherever that is.
    if (_targetIsDowning) ExecuteOnTarget(eventData, &IPointerUpHandler::OnPointerUp);
    return _targetIsDowning;
}

void ClipHole::OnPointerClick(PointerEventData& event) {
    // The release of a drag is a click on the overlay too, which would report a miss just before the drop is reported.
    if (!IsDraggingTarget()) Report(OnEvent(PassEventEnum::Click, event));
}

void ClipHole::OnPointerDown(PointerEventData& event) { _targetIsDowning = OnEvent(PassEventEnum::Down, event); }
void ClipHole::OnPointerUp(PointerEventData& event) { OnEvent(PassEventEnum::Up, event); }

void ClipHole::OnBeginDrag(PointerEventData& event) {
    _isDraging = _dragRect && _targetRect != transform() && PassTargetEvent(event, &IBeginDragHandler::OnBeginDrag);
}

void ClipHole::OnDrag(PointerEventData& event) {
    if (IsDraggingTarget()) ExecuteOnTarget(event, &IDragHandler::OnDrag);
}

void ClipHole::OnEndDrag(PointerEventData& event) {
    const bool dropped = IsDraggingTarget();
    _isDraging = false;  // also when the target was taken away meanwhile
    if (dropped) Report(PassDragEndEvent(event));
}

bool ClipHole::PassDragEndEvent(PointerEventData& data) {
    const bool arrived = IsUnder(data, *_dragRect);
    if (arrived) data.pointerEnter = _dragRect->gameObject();
    ExecuteOnTarget(data, &IEndDragHandler::OnEndDrag);
    return arrived;
}

void ClipHole::Report(bool inTarget) const {
    // Copies, since the callback usually goes on to the guide's next step.
    if (_onClickCaller) _onClickCallback(LuaValue(_onClickCaller), Target(_targetRect), inTarget);
}

}  // namespace Tavlo
