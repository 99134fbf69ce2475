/*
 * Enters itself in its rectangle's parts while enabled; clipping uses the upright bounds of the
 * padded rectangle in a root's space, while pointer hits are tested against the padded rectangle
 * itself.
 */
#include "engine/canvas/RectMask2D.h"

#include "engine/canvas/RectTransformUtility.h"
#include "engine/scene/Fields.h"

namespace Morvex {

void RectMask2D::Describe(Fields<RectMask2D>& fields) { fields.Add("padding", &RectMask2D::_padding); }

Rect RectMask2D::ClipIn(const Transform& root) const {
    const Rect own = RectTransformUtility::Padded(rectTransform()->rect(), _padding);
    return RectTransformUtility::Transformed(own, root.worldToLocalMatrix() * transform()->localToWorldMatrix());
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
    return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint, eventCamera, _padding);
}

void RectMask2D::OnEnable() { rectTransform()->parts.mask = this; }

void RectMask2D::OnDisable() {
    // Another mask may have taken the slot since, and its entry must survive.
    if (RectMask2D*& mask = rectTransform()->parts.mask; mask == this) mask = nullptr;
}

}  // namespace Morvex
