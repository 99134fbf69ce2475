/*
 * Declares the grid group: its settings, and the layout steps it takes over from LayoutGroup. The
 * setters go through SetProperty, so storing a different value marks the layout dirty. Both
 * placing steps share one routine, told apart by the axis, where 0 is horizontal and 1 vertical.
 */
#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Morvex {

/// Puts its children into cells of one size.
class GridLayoutGroup final : public LayoutGroup {
public:
    // The order matters, since Arrange turns the value into a right and a bottom flag by remainder
    // and division by 2.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    /// A flexible grid takes as many cells along its start axis as fit.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(Fields<GridLayoutGroup>& fields);

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetProperty(_cellSize, size); }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(_spacing, spacing); }
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { SetProperty(_startCorner, corner); }
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { SetProperty(_startAxis, axis); }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(_constraint, constraint); }
    int constraintCount() const { return _constraintCount; }
    // Counts below 1 become 1, as a grid needs at least one column or row.
    void SetConstraintCount(int count) { SetProperty(_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

private:
    /// The columns and rows in use.
    glm::ivec2 CellCounts() const;
    // Length of a line of cells with the gaps between them but none at the end; 0 for no cells.
    float LengthOf(int cells, int axis) const;
    void Arrange(int axis);

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Morvex
