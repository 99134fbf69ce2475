/*
 * Registers the fields of the two behaviours and fits a rectangle to the sizes asked for on its
 * own object. Fitting happens in the arranging pass, after the sizes along that axis have been
 * measured.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/scene/Fields.h"

namespace Morvex {

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("ignoreLayout", &LayoutElement::_ignoreLayout);
    fields.Add("minWidth", &LayoutElement::_minWidth);
    fields.Add("minHeight", &LayoutElement::_minHeight);
    fields.Add("preferredWidth", &LayoutElement::_preferredWidth);
    fields.Add("preferredHeight", &LayoutElement::_preferredHeight);
    fields.Add("flexibleWidth", &LayoutElement::_flexibleWidth);
    fields.Add("flexibleHeight", &LayoutElement::_flexibleHeight);
    fields.Add("layoutPriority", &LayoutElement::_layoutPriority);
}

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::_horizontalFit);
    fields.Add("verticalFit", &ContentSizeFitter::_verticalFit);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    // Leaves the size along this axis untouched.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = *rectTransform();
    // The preferred size is never below the minimum, so a minimum of 120 and a preference of 80
    // fit to 120.
    const auto ask = mode == FitMode::MinSize ? LayoutUtility::GetMinSize : LayoutUtility::GetPreferredSize;
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), ask(rect, axis));
}

}  // namespace Morvex
