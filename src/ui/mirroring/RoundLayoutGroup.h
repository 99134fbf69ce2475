#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Tavlo {

/// Spreads its children clockwise over a circle, each with its top turned outward.
class RoundLayoutGroup final : public Morvex::LayoutGroup {
public:
    static void Describe(Morvex::Fields<RoundLayoutGroup>& fields);

    bool reverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool reverse) { SetProperty(m_ReverseArrangement, reverse); }
    /// Of the first child, in degrees from the top.
    float angle() const { return m_Angle; }
    void SetAngle(float angle) { SetProperty(m_Angle, angle); }
    /// The circle touches the left and top edges.
    float radius() const;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

private:
    bool m_ReverseArrangement = false;
    float m_Angle = 0;
};

}  // namespace Tavlo
