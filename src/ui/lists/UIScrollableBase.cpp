#include "ui/lists/UIScrollableBase.h"

#include "core/utility/Display.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kEaseRate = 10;  // a second
constexpr double kMinScrollSize = 0.01;

}  // namespace

int RoundToward(double value, float direction) {
    return Math::TruncateToInt(direction > 0   ? std::ceil(value)
                               : direction < 0 ? std::floor(value)
                                               : std::nearbyint(value));
}

void UIScrollableBase::Describe(Fields<UIScrollableBase>& fields) {
    fields.Inherit<UIDragChainBase>();
    fields.Add("_inertia", &UIScrollableBase::_inertia);
    fields.Add("_deceleration", &UIScrollableBase::_deceleration);
    fields.Add("_scrollType", &UIScrollableBase::_scrollType);
    fields.Add("_movementType", &UIScrollableBase::_movementType);
    fields.Add("_paddingTopLeft", &UIScrollableBase::_paddingTopLeft);
    fields.Add("_paddingBottomRight", &UIScrollableBase::_paddingBottomRight);
    fields.Add("_rightToLeft", &UIScrollableBase::_rightToLeft);
    fields.Add("_maxContainerSize", &UIScrollableBase::_maxContainerSize);
}

void UIScrollableBase::SetInertia(bool inertia) {
    _inertia = inertia;
    if (!inertia) _inertiaSpeed = 0;
}

void UIScrollableBase::SetRightToLeft(bool rightToLeft) {
    _rightToLeft = rightToLeft;
    _scrollDirty = true;
}

double UIScrollableBase::totalScrollSize() const {
    return std::max(kMinScrollSize, scrollContentSize() - scrollContainerSize());
}

double UIScrollableBase::curClampedScrollPosition() const {
    return Math::Clamp(_curScrollPosition, 0.0, totalScrollSize());
}

float UIScrollableBase::LeadingPadding(int axis) const {
    return axis == 0 && _rightToLeft ? _paddingBottomRight.x : _paddingTopLeft[axis];
}

void UIScrollableBase::Place(RectTransform& child, int axis, double offset, float length) const {
    const Rect own = rectTransform()->rect();
    const float pivot = child.pivot()[axis];
    const bool descends = axis == 1 || _rightToLeft;
    Vector3 position = child.localPosition();
    position[axis] = static_cast<float>(descends ? own.max()[axis] - offset - (1 - pivot) * length
                                                 : own.min()[axis] + offset + pivot * length);
    child.SetLocalPosition(position);
}

void UIScrollableBase::Resize(RectTransform& child, int axis, float length) {
    child.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), length);
}

double UIScrollableBase::ValidateScrollPosition(double scrollPosition) const {
    if (_movementType == MovementType::Elastic) return scrollPosition;
    return _movementType == MovementType::Clamped ? Math::Clamp(scrollPosition, 0.0, totalScrollSize()) : 0;
}

void UIScrollableBase::DoSetCurScrollPosition(double scrollPosition) {
    const double position = ValidateScrollPosition(scrollPosition);
    if (!std::isfinite(position) || !Change(_curScrollPosition, position)) return;
    Guarded([&] { scrollPositionChangedCallback(this, position, totalScrollSize()); });
}

void UIScrollableBase::DoSetTargetScrollPosition(double scrollPosition) {
    const double position = ValidateScrollPosition(scrollPosition);
    if (std::isfinite(position)) _targetScrollPosition = position;
}

void UIScrollableBase::SetCurScrollPosition(double position) {
    _scrollDirty = true;
    DoSetCurScrollPosition(position);
}

void UIScrollableBase::JumpTo(double position) {
    // The target first: the callback of the other may set a new one, or destroy the view.
    DoSetTargetScrollPosition(position);
    SetCurScrollPosition(position);
}

void UIScrollableBase::Scroll(double deltaScrollPosition) {
    JumpTo(_curScrollPosition + GetElasticedDeltaScrollPosition(deltaScrollPosition));
}

void UIScrollableBase::SettleAt(double position) {
    _inertiaSpeed = 0;
    DoSetTargetScrollPosition(position);
}

void UIScrollableBase::Revalidate() {
    _targetScrollPosition = ValidateScrollPosition(_targetScrollPosition);
    DoSetCurScrollPosition(_curScrollPosition);
}

double UIScrollableBase::GetElasticedDeltaScrollPosition(double deltaScrollPosition) const {
    const double position = _curScrollPosition + deltaScrollPosition;
    const bool beyond = deltaScrollPosition < 0 ? position <= 0 : position >= totalScrollSize();
    return CanElastic() && beyond ? deltaScrollPosition * SCROLL_ELASTIC_SCALE : deltaScrollPosition;
}

float UIScrollableBase::PointerEventDataToDeltaScrollPosition(const PointerEventData& eventData) const {
    const float sign = axis() == 0 && !_rightToLeft ? -1 : 1;
    return eventData.delta[axis()] * sign * Utility::CalcScreenToUI();
}

void UIScrollableBase::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
    _inertiaSpeed = 0;
}

bool UIScrollableBase::IsInRangeDragValid(const PointerEventData& eventData) {
    const float delta = PointerEventDataToDeltaScrollPosition(eventData);
    return !(delta < 0 && _curScrollPosition <= 0) && !(delta > 0 && _curScrollPosition >= totalScrollSize());
}

void UIScrollableBase::DragSelf(const PointerEventData& eventData) {
    const float delta = PointerEventDataToDeltaScrollPosition(eventData);
    if (_inertia && Time::unscaledDeltaTime() > 0) _inertiaSpeed = delta / Time::unscaledDeltaTime();
    Scroll(delta);
}

void UIScrollableBase::EndDragSelf(const PointerEventData& eventData) {
    if (PointerEventDataToDeltaScrollPosition(eventData) == 0) _inertiaSpeed = 0;
}

void UIScrollableBase::OnUpdate() {
    if (_dragingSelf) return;
    if (std::abs(_targetScrollPosition - _curScrollPosition) > SCROLL_MIN_DELTA_SIZE) {
        UpdateToTargetScrollPosition();
    } else if (CanElastic() && std::abs(curClampedScrollPosition() - _curScrollPosition) > SCROLL_MIN_DELTA_SIZE) {
        UpdateElastic();
    } else if (_inertia && std::abs(_inertiaSpeed) > SCROLL_MIN_DELTA_SIZE) {
        UpdateInertia();
    }
}

void UIScrollableBase::UpdateToTargetScrollPosition() {
    _inertiaSpeed = 0;
    SetCurScrollPosition(Approach(_curScrollPosition, _targetScrollPosition, Time::unscaledDeltaTime() * kEaseRate));
}

void UIScrollableBase::UpdateElastic() {
    _inertiaSpeed = 0;
    JumpTo(Approach(_curScrollPosition, curClampedScrollPosition(), Time::unscaledDeltaTime() * kEaseRate));
}

void UIScrollableBase::UpdateInertia() {
    const float seconds = Time::unscaledDeltaTime();
    const double step = _inertiaSpeed * seconds;
    const bool moves = std::abs(step) > SCROLL_MIN_DELTA_SIZE;
    _inertiaSpeed = moves ? Math::Lerp(_inertiaSpeed, 0.0, seconds * _deceleration) : 0;
    if (moves) Scroll(step);
}

void UIScrollableBase::OnLateUpdate() {
    if (std::exchange(_contentDirty, false)) UpdateContentDirty();
    if (IsAlive() && std::exchange(_scrollDirty, false)) UpdateScrollDirty();
}

}  // namespace Tavlo
