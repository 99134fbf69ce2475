/*
 * Drives sliders and scroll bars from one stored value. A pointer position becomes a fraction of
 * the track, MoveHandleTo turns that into a value, and Set limits it, lays out the parts by
 * anchors and then notifies. Subclasses supply the limit, the layout and the conversion between
 * value and handle position. Fractions run in the control's direction; only PointerFraction and
 * Span deal with reversal.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

Ref<RectTransform> ParentOf(const Ref<RectTransform>& rect) {
    return rect ? rect->parent().As<RectTransform>() : nullptr;
}

}  // namespace

void TrackControl::Describe(Fields<TrackControl>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("value", &TrackControl::_value);
    fields.Add("direction", &TrackControl::_direction);
    fields.Add("handleRect", &TrackControl::_handleRect);
}

void TrackControl::SetDirection(Direction direction) {
    if (Change(_direction, direction)) ShowValue();
}

void TrackControl::SetHandleRect(const Ref<RectTransform>& handle) {
    if (Change(_handleRect, handle)) ShowValue();
}

void TrackControl::OnPointerDown(PointerEventData& event) {
    if (!Accepts(event)) return;
    Selectable::OnPointerDown(event);
    const auto fraction = PointerFraction(event);
    if (!fraction) return;
    const bool onHandle = _handleRect && RectTransformUtility::RectangleContainsScreenPoint(
                                             *_handleRect, event.position, event.pressEventCamera());
    // Keeps the handle from jumping to the pointer: grabbed at 0.53 with its middle at 0.5, the
    // offset is 0.03, and a drag to 0.63 puts the middle at 0.6.
    _grabOffset = onHandle ? *fraction - HandleFraction() : 0;
    if (!onHandle) MoveHandleTo(*fraction);
}

// Without the threshold, the handle follows even small movements.
void TrackControl::OnInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void TrackControl::OnDrag(PointerEventData& event) {
    const auto fraction = Accepts(event) ? PointerFraction(event) : std::nullopt;
    if (fraction) MoveHandleTo(*fraction - _grabOffset);
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    // The described fields bypass Limit and ShowValue, so the stored value is limited and shown
    // here, without an event.
    SetValueWithoutNotify(_value);
}

Ref<RectTransform> TrackControl::track() const { return ParentOf(_handleRect); }

void TrackControl::Span(RectTransform& part, float from, float to) const {
    Vector2 min(0), max(1);
    // Reversal mirrors the stretch and swaps its ends: 0.2 to 0.5 becomes 0.5 to 0.8. The other
    // axis spans the whole track.
    min[axis()] = reversed() ? 1 - to : from;
    max[axis()] = reversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

std::optional<float> TrackControl::PointerFraction(const PointerEventData& event) const {
    const Ref<RectTransform> along = track();
    if (!along || !(along->rect().size()[axis()] > 0)) return std::nullopt;
    const auto point =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*along, event.position, event.pressEventCamera());
    if (!point) return std::nullopt;
    // Not clamped: a pointer past the ends gives less than 0 or more than 1, and Limit has the
    // last word.
    const float fraction = (*point - along->rect().min())[axis()] / along->rect().size()[axis()];
    return reversed() ? 1 - fraction : fraction;
}

void TrackControl::Set(float value, bool notify) {
    const bool changed = !std::isnan(value) && Change(_value, Limit(value));
    // Runs even when the value stays, because the range may have changed: raising a slider's
    // maximum from 1 to 2 at value 0.5 moves the handle from 0.5 to 0.25. NaN keeps the old value.
    ShowValue();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<TrackControl>();
    fields.Add("minValue", &Slider::_minValue);
    fields.Add("maxValue", &Slider::_maxValue);
    fields.Add("wholeNumbers", &Slider::_wholeNumbers);
    fields.Add("fillRect", &Slider::_fillRect);
}

void Slider::SetMinValue(float min) {
    // Setting the value again applies the new limit and may notify: a minimum of 3 lifts a value
    // of 1 to 3.
    if (Change(_minValue, min)) SetValue(value());
}

void Slider::SetMaxValue(float max) {
    if (Change(_maxValue, max)) SetValue(value());
}

void Slider::SetWholeNumbers(bool whole) {
    if (Change(_wholeNumbers, whole)) SetValue(value());
}

void Slider::SetFillRect(const Ref<RectTransform>& fill) {
    if (Change(_fillRect, fill)) ShowValue();
}

float Slider::Limit(float value) const {
    // Clamping comes last, so the range wins over rounding: with a maximum of 2.5, 2.8 rounds to 3
    // and becomes 2.5.
    return Math::Clamp(_wholeNumbers ? std::nearbyint(value) : value, _minValue, _maxValue);
}

void Slider::ShowValue() {
    const float fraction = normalizedValue();
    if (handleRect()) Span(*handleRect(), fraction, fraction);
    if (!_fillRect) return;
    const auto image = _fillRect->GetComponent<Image>();
    const bool filled = image && image->type() == Image::Type::Filled;
    if (filled) image->SetFillAmount(fraction);
    // A filled image covers the whole track, as shortening it too would apply the fraction twice.
    Span(*_fillRect, 0, filled ? 1 : fraction);
}

// Lets a slider without a handle still follow the pointer, along the fill's parent.
Ref<RectTransform> Slider::track() const { return ParentOf(handleRect() ? handleRect() : _fillRect); }

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Inherit<TrackControl>();
    fields.Add("size", &Scrollbar::_size);
    fields.Add("numberOfSteps", &Scrollbar::_numberOfSteps);
}

void Scrollbar::SetSize(float size) {
    if (Change(_size, Math::Clamp01(size))) ShowValue();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    if (Change(_numberOfSteps, steps)) SetValue(value());
}

float Scrollbar::Limit(float value) const {
    if (_numberOfSteps < 2) return Math::Clamp01(value);
    const auto gaps = static_cast<float>(_numberOfSteps - 1);
    // With 5 steps there are 4 gaps: 0.3 * 4 = 1.2 rounds to 1 and gives 0.25.
    return std::nearbyint(Math::Clamp01(value) * gaps) / gaps;
}

void Scrollbar::ShowValue() {
    const float start = value() * (1 - _size);
    if (handleRect()) Span(*handleRect(), start, start + _size);
}

void Scrollbar::MoveHandleTo(float fraction) {
    // The inverse of HandleFraction: with size 0.2, a middle at 0.5 gives 0.4 / 0.8 = 0.5. A
    // full-size handle has no room to move, and the division would be by zero.
    if (_size < 1) SetValue((fraction - _size / 2) / (1 - _size));
}

}  // namespace Morvex
