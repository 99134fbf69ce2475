#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Morvex {

/// What a slider and a scroll bar share: a handle that is dragged along its parent's rectangle.
class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Fields<TrackControl>& fields);

    Event<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    const Ref<RectTransform>& handleRect() const { return _handleRect; }
    void SetHandleRect(const Ref<RectTransform>& handle);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void OnEnable() override;

    /// The nearest value that the control allows.
    virtual float Limit(float value) const = 0;
    virtual void ShowValue() = 0;
    /// The rectangle along which the pointer is measured.
    virtual Ref<RectTransform> track() const;
    /// Where the handle's middle is and should go, as fractions of the track from its start.
    virtual float HandleFraction() const = 0;
    virtual void MoveHandleTo(float fraction) = 0;

    int axis() const { return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom; }
    /// Anchors `part` to that stretch of the track.
    void Span(RectTransform& part, float from, float to) const;

private:
    bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    std::optional<float> PointerFraction(const PointerEventData& event) const;
    void Set(float value, bool notify);

    float _value = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _handleRect;
    float _grabOffset = 0;  // from the handle's middle to the pointer
};

/// Picks a number from a range. The fill is stretched to the value, or filled to it when it is a filled image.
class Slider : public TrackControl {
public:
    static void Describe(Fields<Slider>& fields);

    float minValue() const { return _minValue; }
    void SetMinValue(float min);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float normalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, value()); }
    void SetNormalizedValue(float fraction) { SetValue(Math::Lerp(_minValue, _maxValue, fraction)); }
    const Ref<RectTransform>& fillRect() const { return _fillRect; }
    void SetFillRect(const Ref<RectTransform>& fill);

private:
    float Limit(float value) const override;
    void ShowValue() override;
    Ref<RectTransform> track() const override;
    float HandleFraction() const override { return normalizedValue(); }
    void MoveHandleTo(float fraction) override { SetNormalizedValue(fraction); }

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fillRect;
};

/// A value from 0 to 1, with a handle as long as the share of the content that is in view.
class Scrollbar : public TrackControl {
public:
    static void Describe(Fields<Scrollbar>& fields);

    float size() const { return _size; }
    void SetSize(float size);
    /// Fewer than 2 allows any value.
    int numberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);

private:
    float Limit(float value) const override;
    void ShowValue() override;
    float HandleFraction() const override { return value() * (1 - _size) + _size / 2; }
    void MoveHandleTo(float fraction) override;

    float _size = 0.2f;
    int _numberOfSteps = 0;
};

}  // namespace Morvex
