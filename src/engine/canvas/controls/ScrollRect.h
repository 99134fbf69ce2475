#pragma once

#include "engine/canvas/controls/Slider.h"

namespace Morvex {

/// The scroll view: moves its content inside a viewport by drag, wheel and scroll bars.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Describe(Fields<ScrollRect>& fields);

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // about the seconds it takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed that is left after a second
    float scrollSensitivity = 30;     // units for each notch of the wheel
    Vector2 velocity;                 // units per second
    /// With the normalised position, late in each frame in which that or the content has moved.
    Event<Vector2> onValueChanged;

    /// Its own rectangle unless another is set.
    Ref<RectTransform> viewport() const { return _viewport ? _viewport : rectTransform(); }
    void SetViewport(const Ref<RectTransform>& viewport) { _viewport = viewport; }
    const Ref<Scrollbar>& horizontalScrollbar() const { return _horizontalScrollbar; }
    void SetHorizontalScrollbar(const Ref<Scrollbar>& bar);
    const Ref<Scrollbar>& verticalScrollbar() const { return _verticalScrollbar; }
    void SetVerticalScrollbar(const Ref<Scrollbar>& bar);

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right one.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void OnEnable() override { ListenToBars(); }
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    std::optional<Vector2> PointerInView(const PointerEventData& event) const;
    /// In the viewport's space, and grown to be at least as large as it.
    Rect ContentArea() const;
    /// The move that would bring the content back to cover the viewport, were it first moved by `shift`.
    Vector2 Overshoot(Vector2 shift = {}) const;
    void MoveContent(Vector2 shift);
    void ScrollTo(int axis, float position);
    void Coast(float seconds);
    void ListenToBars();
    void UpdateBars();

    Ref<RectTransform> _viewport;
    Ref<Scrollbar> _horizontalScrollbar, _verticalScrollbar;
    std::array<Subscription, 2> _barListeners;
    bool _dragging = false;
    Vector2 _dragStartPointer, _dragStartPosition;
    Vector2 _lastPosition, _lastNormalized;
};

}  // namespace Morvex
