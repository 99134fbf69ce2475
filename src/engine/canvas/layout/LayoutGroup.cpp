/*
 * Holds what the groups have in common, and the row and column layout built on it. Measuring
 * collects the children, notes one wish per child and adds them up to what the group itself asks
 * for. Arranging then reads those wishes back to share out the real size. The wishes are kept for
 * one axis at a time, so an axis must be arranged before the other is measured.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/scene/Fields.h"

namespace Morvex {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::_padding);
    fields.Add("childAlignment", &LayoutGroup::_childAlignment);
}

// The vertical steps use this same list, so a child in it may be gone by the time it is placed.
void LayoutGroup::CalculateLayoutInputHorizontal() { LayoutUtility::CollectChildren(*transform(), _rectChildren); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _min[axis] = min;
    _preferred[axis] = preferred;
    _flexible[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size) {
    // Both anchors meet in one point, so the child does not stretch with its parent and the inset
    // from the edge decides its place.
    child.SetAnchors({0, 1}, {0, 1});
    const auto edge = axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    child.SetInsetAndSizeFromParentEdge(edge, position, size.value_or(child.sizeDelta()[axis]));
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? static_cast<float>(_padding.left) + static_cast<float>(_padding.right)
                     : static_cast<float>(_padding.top) + static_cast<float>(_padding.bottom);
}

float LayoutGroup::GetStartOffset(int axis, float contentSize) const {
    // In a width of 300 with padding 10 on both sides, content of 200 leaves 80; an alignment of
    // 0.5 starts it at 10 + 40 = 50. Content that is too large makes `spare` negative and spills
    // over by the same share.
    const float spare = rectTransform()->rect().size()[axis] - PaddingAlong(axis) - contentSize;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + spare * AlignmentOf(_childAlignment)[axis];
}

using LineGroup = HorizontalOrVerticalLayoutGroup;

void LineGroup::Describe(Fields<LineGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("spacing", &LineGroup::_spacing);
    fields.Add("reverseArrangement", &LineGroup::_reverseArrangement);
    fields.Add("childControlWidth", &LineGroup::_childControlWidth);
    fields.Add("childControlHeight", &LineGroup::_childControlHeight);
    fields.Add("childForceExpandWidth", &LineGroup::_childForceExpandWidth);
    fields.Add("childForceExpandHeight", &LineGroup::_childForceExpandHeight);
}

void LineGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    Measure(0);
}

LineGroup::Wish LineGroup::WishOf(const RectTransform& child, int axis) const {
    // Equal minimum and preference keep an uncontrolled child at its current size when the group
    // grows.
    Wish wish{child.sizeDelta()[axis], child.sizeDelta()[axis], 0};
    if (Controls(axis)) {
        wish = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                LayoutUtility::GetFlexibleSize(child, axis)};
    }
    if (axis == 0 ? _childForceExpandWidth : _childForceExpandHeight) wish.flexible = std::max(wish.flexible, 1.f);
    return wish;
}

void LineGroup::Measure(int axis) {
    const auto join = [&](float& total, float part) {
        // Sizes add up along the main axis; across it the largest child decides.
        total = axis == _mainAxis ? total + part : std::max(total, part);
    };
    Wish total;
    _wishes.clear();
    for (const Ref<RectTransform>& child : rectChildren()) {
        // A child that is gone gets an empty wish, which keeps the indices in step with
        // rectChildren().
        const Wish& wish = _wishes.emplace_back(child ? WishOf(*child, axis) : Wish());
        join(total.min, wish.min);
        join(total.preferred, wish.preferred);
        join(total.flexible, wish.flexible);
    }
    float fixed = PaddingAlong(axis);
    // The test for empty also guards the unsigned subtraction, which would wrap around at 0.
    if (axis == _mainAxis && !_wishes.empty()) fixed += _spacing * static_cast<float>(_wishes.size() - 1);
    SetLayoutInputForAxis(total.min + fixed, total.preferred + fixed, total.flexible, axis);
}

void LineGroup::Arrange(int axis) { axis == _mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis); }

void LineGroup::ArrangeAlong(int axis) {
    const Wish total = axis == 0 ? Wish{minWidth(), preferredWidth(), flexibleWidth()}
                                 : Wish{minHeight(), preferredHeight(), flexibleHeight()};
    const float size = rectTransform()->rect().size()[axis];
    // With a minimum of 200, a preference of 300 and a size of 250, growth is 0.5, so a child
    // between 80 and 120 gets 100.
    const float growth = Math::InverseLerp(total.min, total.preferred, size);
    const float spare = std::max(size - total.preferred, 0.f);
    // A size of 400 over a preference of 300 leaves 100; with weights adding up to 2, each unit of
    // weight is worth 50.
    const float share = total.flexible > 0 ? spare / total.flexible : 0;

    // Content that fills the group, or overflows it, starts at the padding whatever the alignment.
    float position = GetStartOffset(axis, size - PaddingAlong(axis) - (share > 0 ? 0 : spare));
    for (size_t i = 0; i < _wishes.size(); ++i) {
        // Only the order of placing turns around; wish and child still share one index.
        const size_t index = _reverseArrangement ? _wishes.size() - 1 - i : i;
        const Wish wish = _wishes[index];
        const float room = Math::Lerp(wish.min, wish.preferred, growth) + wish.flexible * share;
        Place(index, axis, position, room);
        position += room + _spacing;
    }
}

void LineGroup::ArrangeAcross(int axis) {
    const float inner = rectTransform()->rect().size()[axis] - PaddingAlong(axis);
    for (size_t i = 0; i < _wishes.size(); ++i) {
        const Wish wish = _wishes[i];
        // With 100 inside, a preference of 60 gets 60, or 100 if the child is flexible. A minimum
        // of 120 gets 120 and overflows.
        const float room = std::max(wish.min, wish.flexible > 0 ? inner : std::min(inner, wish.preferred));
        Place(i, axis, GetStartOffset(axis, room), room);
    }
}

void LineGroup::Place(size_t index, int axis, float position, float room) const {
    RectTransform* child = rectChildren().at(index).get();
    if (!child) return;
    const float size = Controls(axis) ? room : child->sizeDelta()[axis];
    // An uncontrolled child is aligned within its room: 60 wide in a room of 100, an alignment of
    // 0.5 moves it by 20.
    SetChildAlongAxis(*child, axis, position + (room - size) * AlignmentOf(childAlignment())[axis], size);
}

}  // namespace Morvex
