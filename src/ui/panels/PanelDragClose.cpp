/*
 * Translates pointer events into the panel's screen offset and, at release, into callbacks.
 * MotionOf first turns each event so that positive means toward closed, and the other methods work
 * only with that view. BeginDragSelf settles whether the drag is a reverse one; that flag then
 * steers the range checks and DragSelf until EndDragSelf takes it back.
 */
#include "ui/panels/PanelDragClose.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kFlick = 1;  // pixels in the last frame

/// Whether the pointer is in the band at the left (-1) or right (1) edge of the screen.
bool IsInBand(const PointerEventData& eventData, float side) {
    const float x = eventData.position.x / static_cast<float>(Screen::width());
    return side < 0 ? x < PanelDragClose::LEFT_EDGE : x > PanelDragClose::RIGHT_EDGE;
}

}  // namespace

void PanelDragClose::Describe(Fields<PanelDragClose>& fields) {
    fields.Inherit<UIDragChainBase>();
    fields.Add("_panelBehaviour", &PanelDragClose::_panelBehaviour);
    fields.Add("_screenOffsetAnimation", &PanelDragClose::_screenOffsetAnimation);
    fields.Add("_enableReverseDrag", &PanelDragClose::_enableReverseDrag);
}

// The fallback is looked up on each call and not stored, so a component added later is still
// found.
Ref<PanelBehaviour> PanelDragClose::panelBehaviour() const {
    return _panelBehaviour ? _panelBehaviour : GetComponent<PanelBehaviour>();
}

Ref<PanelScreenOffsetAnimation> PanelDragClose::screenOffsetAnimation() const {
    return _screenOffsetAnimation ? _screenOffsetAnimation : GetComponent<PanelScreenOffsetAnimation>();
}

std::optional<PanelDragClose::Motion> PanelDragClose::MotionOf(const PointerEventData& eventData) const {
    const auto edge = screenOffsetAnimation() ? screenOffsetAnimation()->closedEdge() : std::nullopt;
    if (!panelBehaviour() || !edge) return std::nullopt;
    const auto [axis, sign] = *edge;
    return Motion{axis, sign, panelBehaviour()->screenOffset()[axis] * sign, eventData.delta[axis] * sign};
}

bool PanelDragClose::IsBeginDragValid(const PointerEventData& eventData) {
    // With no edge to slide from, any drag may begin; it never moves the panel and ends as a cancel.
    if (screenOffsetAnimation() && !screenOffsetAnimation()->closedEdge()) return true;
    const auto motion = MotionOf(eventData);
    if (!motion || motion->axis != AxisOf(eventData)) return false;
    // A horizontal closing drag has to start at the side opposite the closed edge: with sign 1 on
    // a screen 1000 pixels wide, left of x = 300. A vertical one may start anywhere. A delta of
    // zero fails this test and the next.
    if (motion->delta > 0) return motion->axis == 1 || IsInBand(eventData, -motion->sign);
    return motion->delta < 0 && motion->axis == 0 && _enableReverseDrag && IsInBand(eventData, motion->sign);
}

void PanelDragClose::BeginDragSelf(const PointerEventData& eventData) {
    const auto motion = MotionOf(eventData);
    // The band alone decides, since closing and reverse drags start at opposite sides. Without a
    // motion the flag is false.
    _reverseDraging = motion && motion->axis == 0 && IsInBand(eventData, motion->sign);
}

bool PanelDragClose::IsInRangeDragValid(const PointerEventData& eventData) {
    const auto motion = MotionOf(eventData);
    // A panel fully in place refuses a pull further inward, but one already pushed out may be
    // pulled back.
    return motion && !_reverseDraging && (motion->offset != 0 || motion->delta >= 0);
}

bool PanelDragClose::IsOutRangeDragValid(const PointerEventData& eventData) {
    const auto motion = MotionOf(eventData);
    return motion && _reverseDraging && motion->delta < 0;
}

void PanelDragClose::DragSelf(const PointerEventData& eventData) {
    const auto motion = MotionOf(eventData);
    if (!motion || _reverseDraging) return;
    const Vector2 screen = Screen::size();
    Vector2 offset = panelBehaviour()->screenOffset();
    // From 0.25, a delta of 108 pixels on a screen 1080 wide gives 0.35. The second multiplication
    // by the sign returns to the panel's own direction, and the offset on the other axis is kept.
    offset[motion->axis] = Math::Clamp01(motion->offset + motion->delta / screen[motion->axis]) * motion->sign;
    panelBehaviour()->SetScreenOffset(offset);
}

void PanelDragClose::EndDragSelf(const PointerEventData& eventData) {
    if (!std::exchange(_reverseDraging, false))
        return IsDragCloseValid(eventData) ? onDragClose() : onDragCloseCancel();
    // Taken before the reset and the callbacks, as these may alter what MotionOf reads. A reverse
    // drag reports a cancel in either case, and a flick adds its own report after that.
    const bool flicked = IsReverseDragValid(eventData);
    if (const auto animation = screenOffsetAnimation()) animation->ResetAnimation(false);
    onDragCloseCancel();
    if (flicked) onReverseDragEnd();
}

bool PanelDragClose::IsDragCloseValid(const PointerEventData& eventData) const {
    const auto motion = MotionOf(eventData);
    // Either is enough: an offset of 0.2 closes with a last delta of 5 pixels, while exactly 0.5
    // with the pointer at rest cancels.
    return motion && (motion->offset > 0.5f || motion->delta > kFlick);
}

bool PanelDragClose::IsReverseDragValid(const PointerEventData& eventData) const {
    const auto motion = MotionOf(eventData);
    return motion && motion->delta < -kFlick;
}

void PanelDragClose::OnDisable() {
    UIDragChainBase::OnDisable();
    if (IsAlive()) Tweens::Kill(panelBehaviour());
}

}  // namespace Tavlo
