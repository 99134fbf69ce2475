/*
 * Turns drags, wheel turns, scroll bar changes and leftover speed into moves of the content's
 * anchored position. Input handlers move the content at once; the late update then rebuilds marked
 * layouts, coasts or springs back, refreshes the bars and raises the change event. Limits come
 * from ContentArea and Overshoot, both in the viewport's space. A drag feeds the velocity, which
 * coasting uses up after release.
 */
#include "engine/canvas/controls/ScrollRect.h"

#include "engine/base/Time.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Fields.h"

namespace Morvex {
namespace {

constexpr float kRestSpeed = 1;         // units per second
constexpr float kRestDistance = 0.01f;  // units
constexpr float kDragResistance = 0.5f;
constexpr float kVelocitySmoothingSeconds = 0.05f;

/// How much of a pull beyond the end the content follows: less and less, and never a whole view.
float Stretch(float pull, float viewSize) {
    const float eased = pull * kDragResistance;
    // Tends towards viewSize as the pull grows: a pull of 100 in a view of 200 is eased to 50 and
    // gives 50 * 200 / 250 = 40.
    return viewSize > 0 ? eased * viewSize / (std::abs(eased) + viewSize) : 0;
}

bool IsFirstButton(const PointerEventData& event) { return event.button == PointerEventData::InputButton::Left; }

}  // namespace

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::content);
    fields.Add("horizontal", &ScrollRect::horizontal);
    fields.Add("vertical", &ScrollRect::vertical);
    fields.Add("movementType", &ScrollRect::movementType);
    fields.Add("elasticity", &ScrollRect::elasticity);
    fields.Add("inertia", &ScrollRect::inertia);
    fields.Add("decelerationRate", &ScrollRect::decelerationRate);
    fields.Add("scrollSensitivity", &ScrollRect::scrollSensitivity);
    fields.Add("viewport", &ScrollRect::_viewport);
    fields.Add("horizontalScrollbar", &ScrollRect::_horizontalScrollbar);
    fields.Add("verticalScrollbar", &ScrollRect::_verticalScrollbar);
}

void ScrollRect::SetHorizontalScrollbar(const Ref<Scrollbar>& bar) {
    _horizontalScrollbar = bar;
    if (IsActive()) ListenToBars();
}

void ScrollRect::SetVerticalScrollbar(const Ref<Scrollbar>& bar) {
    _verticalScrollbar = bar;
    if (IsActive()) ListenToBars();
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return {};
    const Rect view = viewport()->rect(), area = ContentArea();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = area.size()[axis] - view.size()[axis];
        // With the view at 0 to 100 and the area at -50 to 250, 200 is hidden and the position is
        // 50 / 200 = 0.25.
        if (hidden > kRestDistance) position[axis] = (view.min() - area.min())[axis] / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    if (IsFirstButton(event)) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!IsFirstButton(event) || !content) return;
    const auto point = PointerInView(event);
    _dragging = point.has_value();
    _dragStartPointer = point.value_or(Vector2());
    _dragStartPosition = _lastPosition = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    const auto point = _dragging && content && IsFirstButton(event) ? PointerInView(event) : std::nullopt;
    if (!point) return;
    // Measured from the start of the drag, not from the last event, so what the limits take away
    // does not add up over the drag.
    Vector2 shift = _dragStartPosition + (*point - _dragStartPointer) - content->anchoredPosition();
    const Vector2 overshoot = Overshoot(shift), viewSize = viewport()->rect().size();
    // First back to the limit, then, when Elastic, out again by the stretched part. Clamped
    // content stays at the limit.
    shift += overshoot;
    if (movementType == MovementType::Elastic) {
        shift -= Vector2(Stretch(overshoot.x, viewSize.x), Stretch(overshoot.y, viewSize.y));
    }
    MoveContent(shift);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (IsFirstButton(event)) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content) return;
    Vector2 shift = -event.scrollDelta * scrollSensitivity;
    if (!vertical && shift.x == 0) shift.x = -shift.y;  // most wheels turn one way only
    StopMovement();
    MoveContent(shift + Overshoot(shift));
}

void ScrollRect::OnDisable() {
    _barListeners = {};
    _dragging = false;
    StopMovement();
}

void ScrollRect::OnLateUpdate() {
    if (!content) return;
    LayoutRebuilder::RebuildMarked();  // the limits are those of this frame's content
    // The rebuild may run code that removes the content or this object, so both are checked after
    // it.
    if (!content || !IsAlive()) return;

    if (const float seconds = Time::unscaledDeltaTime(); seconds > 0 && !_dragging) {
        Coast(seconds);
    } else if (seconds > 0 && inertia) {
        const Vector2 present = (content->anchoredPosition() - _lastPosition) / seconds;
        // Smooths the samples: at 0.01 seconds a frame, the speed goes a fifth of the way to the
        // newest one.
        velocity = Math::Lerp(velocity, present, seconds / kVelocitySmoothingSeconds);
    }
    UpdateBars();
    // Must follow the speed sample, which needs the old position. Kept out of the condition below
    // so that both stored values are updated.
    const bool moved = Change(_lastPosition, content->anchoredPosition());
    if (Change(_lastNormalized, normalizedPosition()) || moved) onValueChanged.Invoke(_lastNormalized);
}

std::optional<Vector2> ScrollRect::PointerInView(const PointerEventData& event) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), event.position,
                                                                    event.pressEventCamera());
}

Rect ScrollRect::ContentArea() const {
    const Rect area = RectTransformUtility::RectIn(*viewport(), *content);
    const Vector2 lack = glm::max(viewport()->rect().size() - area.size(), Vector2());
    // The pivot splits the growth: content 60 wide in a view of 100 lacks 40, which goes to the
    // right with pivot 0, or 20 to each side with pivot 0.5.
    return Rect::FromMinMax(area.min() - lack * content->pivot(), area.max() + lack * (1.f - content->pivot()));
}

Vector2 ScrollRect::Overshoot(Vector2 shift) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Rect view = viewport()->rect(), area = ContentArea();
    const Vector2 back = view.min() - (area.min() + shift), forth = view.max() - (area.max() + shift);
    // At most one term is nonzero on an axis, as the area is no smaller than the view. An area of
    // 0 to 300 shifted by 20 in a view of 0 to 100 gives -20.
    return glm::min(back, Vector2()) + glm::max(forth, Vector2());
}

void ScrollRect::MoveContent(Vector2 shift) {
    content->SetAnchoredPosition(content->anchoredPosition() +
                                 Vector2(horizontal ? shift.x : 0, vertical ? shift.y : 0));
}

void ScrollRect::ScrollTo(int axis, float position) {
    LayoutRebuilder::RebuildMarked();
    if (!content || !IsAlive() || !std::isfinite(position)) return;
    const Rect view = viewport()->rect(), area = ContentArea();
    Vector2 place = content->anchoredPosition();
    // The inverse of normalizedPosition: 0.25 with 200 hidden puts the area's lower edge 50 below
    // the view's. Positions outside 0 to 1 are not clamped here.
    place[axis] += (view.min() - (area.size() - view.size()) * position - area.min())[axis];
    content->SetAnchoredPosition(place);
    velocity[axis] = 0;
}

void ScrollRect::Coast(float seconds) {
    const Vector2 overshoot = Overshoot();
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        if (movementType == MovementType::Elastic && std::abs(overshoot[axis]) > kRestDistance) {
            // Damps from 0 towards the overshoot, so the result is this frame's step; the speed is
            // updated in place. This works without inertia too.
            shift[axis] = Math::SmoothDamp(0, overshoot[axis], speed, elasticity, seconds);
            continue;
        }
        // The power makes slowing independent of the frame rate: two half seconds at about 0.367
        // each leave the same 0.135 as one second.
        speed *= std::pow(Math::Clamp01(decelerationRate), seconds);
        // The negated comparison also stops a speed that is NaN.
        if (!inertia || !(std::abs(speed) >= kRestSpeed)) speed = 0;
        shift[axis] = speed * seconds;
    }
    if (movementType == MovementType::Clamped) {
        const Vector2 excess = Overshoot(shift);
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(excess[axis]) <= kRestDistance) continue;
            shift[axis] += excess[axis];
            velocity[axis] = 0;
        }
    }
    // MoveContent drops the shift of a locked axis, so its speed must not build up either.
    if (!horizontal) velocity.x = 0;
    if (!vertical) velocity.y = 0;
    MoveContent(shift);
}

void ScrollRect::ListenToBars() {
    for (int axis = 0; axis < 2; ++axis) {
        const Ref<Scrollbar>& bar = axis == 0 ? _horizontalScrollbar : _verticalScrollbar;
        // Assigning replaces the former bar's subscription. The callback captures a plain this, so
        // OnDisable has to drop it.
        _barListeners[axis] =
            bar ? bar->onValueChanged.Subscribe([this, axis](float value) { ScrollTo(axis, value); }) : Subscription();
    }
}

void ScrollRect::UpdateBars() {
    for (int axis = 0; axis < 2; ++axis) {
        const Ref<Scrollbar>& bar = axis == 0 ? _horizontalScrollbar : _verticalScrollbar;
        if (!bar) continue;
        const float whole = ContentArea().size()[axis];
        // Overshoot shortens the handle: a view of 100 pulled 20 past the end of a content of 400
        // gives 80 / 400 = 0.2, not 0.25.
        const float seen = viewport()->rect().size()[axis] - std::abs(Overshoot()[axis]);
        bar->SetSize(whole > 0 ? seen / whole : 1);
        // Notifying would come back through ListenToBars to ScrollTo and end the coasting.
        bar->SetValueWithoutNotify(normalizedPosition()[axis]);
    }
}

}  // namespace Morvex
