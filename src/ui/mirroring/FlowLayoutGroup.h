#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Tavlo {

/// Places its children, at their preferred sizes, in rows that wrap at its width. It ignores the child alignment.
class FlowLayoutGroup final : public Morvex::LayoutGroup {
public:
    static void Describe(Morvex::Fields<FlowLayoutGroup>& fields);

    /// Between the children of a row, and between rows.
    Morvex::Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(Morvex::Vector2 spacing) { SetProperty(m_Spacing, spacing); }
    /// Fills each row from the right.
    bool reverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool reverse) { SetProperty(m_ReverseArrangement, reverse); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

private:
    /// Gives each child with its cell, from the top left corner.
    template <class Visit>
    void ForEachCell(Visit visit) const;
    void Arrange(int axis);

    Morvex::Vector2 m_Spacing;
    bool m_ReverseArrangement = false;
};

}  // namespace Tavlo
