/*
 * Places children at equal angles on a circle, and does both axes in the vertical pass because the
 * radius needs the final width and height.
 */
#include "ui/mirroring/RoundLayoutGroup.h"

#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void RoundLayoutGroup::Describe(Fields<RoundLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("m_ReverseArrangement", &RoundLayoutGroup::m_ReverseArrangement);
    fields.Add("m_Angle", &RoundLayoutGroup::m_Angle);
}

float RoundLayoutGroup::radius() const {
    return std::min(rectTransform()->rect().width, rectTransform()->rect().height) / 2;
}

void RoundLayoutGroup::SetLayoutVertical() {
    for (size_t i = 0; i < rectChildren().size(); ++i) {
        const Ref<RectTransform> child = rectChildren()[i];
        if (!child) continue;
        // Destroyed children still count, so their places stay empty.
        const float share = static_cast<float>(i) / static_cast<float>(rectChildren().size());
        const float degrees = (m_Angle + share * 360) * (m_ReverseArrangement ? -1.f : 1.f);
        const Vector2 outward(std::sin(degrees * Math::kDeg2Rad), -std::cos(degrees * Math::kDeg2Rad));
        // Here y grows downward. With a radius of 100, a child of 20 by 20 at 90 degrees has its
        // centre at (200, 100) and its corner at (190, 90).
        const Vector2 corner = radius() * (1.f + outward) - child->rect().size() / 2.f;
        child->SetLocalEulerAngles({Vector2(child->localEulerAngles()), -degrees});
        for (const int axis : {0, 1}) SetChildAlongAxis(*child, axis, corner[axis]);
    }
}

}  // namespace Tavlo
