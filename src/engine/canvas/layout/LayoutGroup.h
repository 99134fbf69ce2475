#pragma once

#include <optional>

#include "engine/canvas/TextAnchor.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace Morvex {

/// The base of the components that place their children. Positions count from the left and from the top.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset padding) { SetProperty(_padding, padding); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(_childAlignment, alignment); }

    /// Collects rectChildren(), so an override calls it first.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _min.x; }
    float minHeight() const override { return _min.y; }
    float preferredWidth() const override { return _preferred.x; }
    float preferredHeight() const override { return _preferred.y; }
    float flexibleWidth() const override { return _flexible.x; }
    float flexibleHeight() const override { return _flexible.y; }

protected:
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

    const std::vector<Ref<RectTransform>>& rectChildren() const { return _rectChildren; }
    /// What the group itself asks for.
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Anchors the child to the top left corner and places it. Without a size it keeps its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size = {});

    float PaddingAlong(int axis) const;
    /// Where content of that size starts, by padding and alignment.
    float GetStartOffset(int axis, float contentSize) const;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> _rectChildren;
    Vector2 _min, _preferred, _flexible;
};

/// A row or a column. Children get their minimum, then grow evenly to what they prefer, then share the rest by weight.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<HorizontalOrVerticalLayoutGroup>& fields);

    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }
    bool reverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool reverse) { SetProperty(_reverseArrangement, reverse); }
    /// Without control a child keeps its size and is only placed.
    bool childControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool control) { SetProperty(_childControlWidth, control); }
    bool childControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool control) { SetProperty(_childControlHeight, control); }
    /// Gives every child a weight of at least 1.
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { SetProperty(_childForceExpandWidth, expand); }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { SetProperty(_childForceExpandHeight, expand); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { Measure(1); }
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    struct Wish {
        float min = 0, preferred = 0, flexible = 0;
    };

    bool Controls(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
    Wish WishOf(const RectTransform& child, int axis) const;
    void Measure(int axis);
    void Arrange(int axis);
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    void Place(size_t index, int axis, float position, float room) const;

    int _mainAxis;
    std::vector<Wish> _wishes;  // of the children, along the axis that was measured last
    float _spacing = 0;
    bool _reverseArrangement = false;
    bool _childControlWidth = true, _childControlHeight = true;
    bool _childForceExpandWidth = true, _childForceExpandHeight = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace Morvex
