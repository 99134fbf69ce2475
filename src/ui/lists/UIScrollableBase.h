#pragma once

#include <limits>

#include "engine/canvas/layout/Layout.h"
#include "ui/drag/UIDragChainBase.h"

namespace Tavlo {

/// The physics of the framework's scroll views: one position along one axis, which follows a drag, eases to a target,
/// springs back or coasts. Derived classes place their children from it, once a frame in the late step.
///
/// Positions are UI units from the start of the content, as doubles: a million lines down, a float moves in jumps.
class UIScrollableBase : public UIDragChainBase,
                         public Morvex::IInitializePotentialDragHandler,
                         public Morvex::IScrollHandler,
                         public Morvex::ILayoutElement,
                         public Morvex::ILayoutGroup {
public:
    enum class ScrollType { Vertical, Horizontal };
    enum class MovementType { Elastic, Clamped };

    static void Describe(Morvex::Fields<UIScrollableBase>& fields);

    bool inertia() const { return _inertia; }
    void SetInertia(bool inertia);
    float deceleration() const { return _deceleration; }
    void SetDeceleration(float rate) { _deceleration = rate; }
    ScrollType scrollType() const { return _scrollType; }
    void SetScrollType(ScrollType type) { SetContentProperty(_scrollType, type); }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { SetContentProperty(_movementType, type); }
    /// x is the left padding and y the top one; of the next, right and bottom.
    Morvex::Vector2 paddingTopLeft() const { return _paddingTopLeft; }
    void SetPaddingTopLeft(Morvex::Vector2 padding) { SetContentProperty(_paddingTopLeft, padding); }
    Morvex::Vector2 paddingBottomRight() const { return _paddingBottomRight; }
    void SetPaddingBottomRight(Morvex::Vector2 padding) { SetContentProperty(_paddingBottomRight, padding); }
    bool rightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool rightToLeft);
    /// The most that a list asks an enclosing layout for.
    float maxContainerSize() const { return _maxContainerSize; }
    void SetMaxContainerSize(float size) { _maxContainerSize = size; }

    float containerWidth() const { return containerSize().x; }
    float containerHeight() const { return containerSize().y; }
    float scrollContainerSize() const { return containerSize()[axis()]; }
    float beginScrollPadding() const { return LeadingPadding(axis()); }
    float endScrollPadding() const { return totalScrollPadding() - beginScrollPadding(); }
    float totalScrollPadding() const { return totalPadding()[axis()]; }
    virtual double scrollContentSize() const { return 0; }
    virtual float scrollSpacing() const { return 0; }
    /// The range of positions; never 0.
    virtual double totalScrollSize() const;

    double curScrollPosition() const { return _curScrollPosition; }
    /// Leaves the target where it is, so the view eases back there.
    void SetCurScrollPosition(double position);
    double targetScrollPosition() const { return _targetScrollPosition; }
    void SetTargetScrollPosition(double position) { DoSetTargetScrollPosition(position); }
    double curClampedScrollPosition() const;
    /// The same two as fractions of the range.
    double curScrollValue() const { return _curScrollPosition / totalScrollSize(); }
    void SetCurScrollValue(double value) { SetCurScrollPosition(value * totalScrollSize()); }
    double targetScrollValue() const { return _targetScrollPosition / totalScrollSize(); }
    void SetTargetScrollValue(double value) { SetTargetScrollPosition(value * totalScrollSize()); }
    /// Sets both.
    void JumpTo(double position);
    /// The same by a distance, of which an elastic view follows only a part beyond its ends.
    void Scroll(double deltaScrollPosition);

    void OnInitializePotentialDrag(Morvex::PointerEventData& eventData) override;
    /// The wheel does not scroll these views, nor what is behind them.
    void OnScroll(Morvex::PointerEventData&) override {}

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return 0; }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    /// The view, its new position and its range.
    Morvex::Callback<void(Morvex::Ref<UIScrollableBase>, double, double)> scrollPositionChangedCallback;

protected:
    virtual void DoSetCurScrollPosition(double scrollPosition);
    virtual void DoSetTargetScrollPosition(double scrollPosition);
    virtual double ValidateScrollPosition(double scrollPosition) const;
    virtual bool CanElastic() const { return _movementType == MovementType::Elastic; }
    virtual double GetElasticedDeltaScrollPosition(double deltaScrollPosition) const;
    virtual void UpdateContentDirty() {}
    virtual void UpdateScrollDirty() {}

    bool IsInRangeDragValid(const Morvex::PointerEventData& eventData) override;
    void EndDragSelf(const Morvex::PointerEventData& eventData) override;
    void OnRectTransformDimensionsChange() override { _scrollDirty = true; }

    /// Positive toward the end of the content.
    float PointerEventDataToDeltaScrollPosition(const Morvex::PointerEventData& eventData) const;
    /// Brings a clamped view back into a range that has shrunk.
    void Revalidate();
    /// Eases there in place of coasting.
    void SettleAt(double position);

    /// 0 is x and 1 is y, wherever an axis is a number.
    int axis() const { return _scrollType == ScrollType::Horizontal ? 0 : 1; }
    Morvex::Vector2 containerSize() const { return rectTransform()->rect().size(); }
    Morvex::Vector2 totalPadding() const { return _paddingTopLeft + _paddingBottomRight; }
    /// At the edge where content starts: the top, and the left or the right.
    float LeadingPadding(int axis) const;
    /// Moves a child of that length so that it starts `offset` away from that edge.
    void Place(Morvex::RectTransform& child, int axis, double offset, float length) const;
    static void Resize(Morvex::RectTransform& child, int axis, float length);

    template <class T>
    void SetContentProperty(T& field, const T& value) {
        field = value;
        _contentDirty = _scrollDirty = true;
    }

    double _curScrollPosition = 0;
    double _targetScrollPosition = 0;
    double _inertiaSpeed = 0;  // a second
    bool _contentDirty = false;
    bool _scrollDirty = false;

private:
    /// It hears of no new size while it is hidden.
    void OnEnable() override { OnRectTransformDimensionsChange(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool IsBeginDragValid(const Morvex::PointerEventData& eventData) override { return AxisOf(eventData) == axis(); }
    bool IsOutRangeDragValid(const Morvex::PointerEventData&) override {
        return _movementType == MovementType::Elastic;
    }
    void DragSelf(const Morvex::PointerEventData& eventData) override;

    void UpdateToTargetScrollPosition();
    void UpdateElastic();
    void UpdateInertia();

    bool _inertia = true;
    float _deceleration = 5;
    ScrollType _scrollType = ScrollType::Vertical;
    MovementType _movementType = MovementType::Elastic;
    Morvex::Vector2 _paddingTopLeft;
    Morvex::Vector2 _paddingBottomRight;
    bool _rightToLeft = false;
    float _maxContainerSize = std::numeric_limits<float>::max();
};

/// The whole number at or after `value` for a positive `direction`, at or before it for a negative one, else the
/// nearest.
int RoundToward(double value, float direction);

}  // namespace Tavlo
