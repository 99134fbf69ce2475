/*
 * Lays children out in a grid of equal cells and reports the room it needs. The horizontal input
 * step collects the children, and everything after it works on that list. Columns and rows are not
 * stored but worked out anew at each step, and in a flexible grid they follow the current
 * rectangle. So the height is right only once the width has been set.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include "engine/scene/Fields.h"

namespace Morvex {

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("cellSize", &GridLayoutGroup::_cellSize);
    fields.Add("spacing", &GridLayoutGroup::_spacing);
    fields.Add("startCorner", &GridLayoutGroup::_startCorner);
    fields.Add("startAxis", &GridLayoutGroup::_startAxis);
    fields.Add("constraint", &GridLayoutGroup::_constraint);
    fields.Add("constraintCount", &GridLayoutGroup::_constraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Without a constraint the grid prefers a near square: 10 children ask for 4 columns, with 1
    // as the minimum.
    int least = 1, wanted = Math::CeilToInt(std::sqrt(static_cast<float>(rectChildren().size())));
    if (_constraint == Constraint::FixedColumnCount) least = wanted = _constraintCount;
    if (_constraint == Constraint::FixedRowCount) least = wanted = CellCounts().x;
    SetLayoutInputForAxis(PaddingAlong(0) + LengthOf(least, 0), PaddingAlong(0) + LengthOf(wanted, 0), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int rows = _constraint == Constraint::FixedRowCount ? _constraintCount : CellCounts().y;
    const float height = PaddingAlong(1) + LengthOf(rows, 1);
    SetLayoutInputForAxis(height, height, -1, 1);
}

glm::ivec2 GridLayoutGroup::CellCounts() const {
    const int count = static_cast<int>(rectChildren().size());
    // Leaves before the clamp and the division below, which need at least one child.
    if (count == 0) return {0, 0};

    int axis = _constraint == Constraint::FixedRowCount, limit = _constraintCount;
    if (_constraint == Constraint::Flexible) {
        axis = _startAxis == Axis::Vertical;
        // One extra spacing makes up for the last cell having no gap after it: 320 of room, cells
        // of 100 and spacing 10 give 330 / 110 = 3. The small addend keeps rounding from losing a
        // cell that just fits.
        const float room = rectTransform()->rect().size()[axis] - PaddingAlong(axis) + _spacing[axis];
        const float pitch = _cellSize[axis] + _spacing[axis];
        limit = pitch > 0 ? Math::FloorToInt(room / pitch + 1e-4f) : count;
    }
    glm::ivec2 counts;
    counts[axis] = Math::Clamp(limit, 1, count);
    // Rounds up, so 7 children in 3 columns take 3 rows.
    counts[1 - axis] = (count + counts[axis] - 1) / counts[axis];
    return counts;
}

float GridLayoutGroup::LengthOf(int cells, int axis) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

void GridLayoutGroup::Arrange(int axis) {
    const glm::ivec2 counts = CellCounts();
    const int along = _startAxis == Axis::Vertical;
    const int corner = static_cast<int>(_startCorner);
    // Relies on the order of Corner: odd values are on the right, the upper two at the bottom.
    const glm::bvec2 mirrored(corner % 2 == 1, corner / 2 == 1);

    for (int i = 0; i < static_cast<int>(rectChildren().size()); ++i) {
        RectTransform* child = rectChildren()[i].get();
        // The columns may depend on the height, so the second pass places the children on both axes.
        for (int side = 0; child && side <= axis; ++side) {
            // With 3 columns filled row by row, child 5 lands in column 2, row 1.
            int cell = side == along ? i % counts[along] : i / counts[along];
            if (mirrored[side]) cell = counts[side] - 1 - cell;
            const float offset = static_cast<float>(cell) * (_cellSize[side] + _spacing[side]);
            SetChildAlongAxis(*child, side, GetStartOffset(side, LengthOf(counts[side], side)) + offset,
                              _cellSize[side]);
        }
    }
}

}  // namespace Morvex
