/*
 * Derives the local rectangle and the x and y of the local position from anchors, pivot, anchored
 * position and size delta. The setters store those values and end in Apply, which works both out
 * against the parent's rectangle. When the rectangle changed, Apply goes on to the child
 * rectangles before it tells layout and the behaviours. OnLocalPositionSet runs the other way and
 * solves the anchored position from the local one.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/UIBehaviour.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Inherit<Transform>();  // of the local position only z counts
    fields.Add("anchorMin", &RectTransform::_anchorMin);
    fields.Add("anchorMax", &RectTransform::_anchorMax);
    fields.Add("pivot", &RectTransform::_pivot);
    fields.Add("anchoredPosition", &RectTransform::_anchoredPosition);
    fields.Add("sizeDelta", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (Change(_pivot, pivot)) Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (Change(_anchoredPosition, position)) Apply();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    // z is stored separately, because the call below does nothing when x and y stay the same.
    StoreLocalPosition({Vector2(localPosition()), position.z});
    SetAnchoredPosition(Vector2(position));
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (Change(_sizeDelta, size)) Apply();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // The inverse of offsetMin and offsetMax: corners at 10 and 110 with a pivot of 0.5 give a
    // size delta of 100 and a position of 60.
    _anchoredPosition = min + _sizeDelta * _pivot;
    Apply();
}

void RectTransform::Stretch(Vector2 inset) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    SetOffsets(inset, -inset);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = axis == Axis::Vertical;
    // An anchor box 300 wide and a wanted size of 200 store a delta of -100.
    if (Change(_sizeDelta[index], size - AnchorBox().size()[index])) Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    _anchorMin[axis] = _anchorMax[axis] = farEdge;
    _sizeDelta[axis] = size;
    // For the top edge, inset 10, size 50 and pivot 0.5 give -10 - 50 + 25 = -35, so the rectangle
    // spans -60 to -10 from that edge.
    _anchoredPosition[axis] = (farEdge ? -inset - size : inset) + size * _pivot[axis];
    Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    return {Vector3(_rect.min(), 0), {_rect.x, _rect.yMax(), 0}, Vector3(_rect.max(), 0), {_rect.xMax(), _rect.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::OnLocalPositionSet() {
    const Rect box = AnchorBox();
    _anchoredPosition = Vector2(localPosition()) - (box.min() + box.size() * _pivot);
}

void RectTransform::OnPlaced(bool keepLocalPosition) {
    // Solving the anchored position against the current parent first makes Apply arrive at the
    // same local position; otherwise Apply moves the transform to fit the stored anchored
    // position.
    if (keepLocalPosition) OnLocalPositionSet();
    Apply();
}

void RectTransform::OnFieldsSet() {
    Transform::OnFieldsSet();
    Apply();
}

Rect RectTransform::AnchorBox() const {
    const auto* outer = dynamic_cast<const RectTransform*>(parent().get());
    if (!outer) return {};
    const Rect& area = outer->_rect;
    return Rect::FromMinMax(area.min() + area.size() * _anchorMin, area.min() + area.size() * _anchorMax);
}

void RectTransform::Apply() {
    const Rect box = AnchorBox();
    const Vector2 size = box.size() + _sizeDelta, corner = -size * _pivot;
    StoreLocalPosition({box.min() + box.size() * _pivot + _anchoredPosition, localPosition().z});
    // A pure move stops here, since the rectangle is relative to the pivot and the children keep
    // their place in it. `_rect` must be stored before the loop, because each child's AnchorBox
    // reads it.
    if (!Change(_rect, {corner.x, corner.y, size.x, size.y}) || !IsAlive()) return;

    // By index, since the notices may change the hierarchy.
    for (size_t i = 0; i < children().size(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(children()[i].get())) child->Apply();
    }
    // Behaviours further down have been notified by now and may have destroyed this object.
    if (!IsAlive()) return;
    // A graphic tells its group of a new size; a bare rectangle has nobody to do that for it.
    if (!parts.graphic && gameObject()->activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(this);
    gameObject()->Send<UIBehaviour>([](UIBehaviour& behaviour) { behaviour.OnRectTransformDimensionsChange(); });
}

}  // namespace Morvex
