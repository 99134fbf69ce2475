/*
 * Lays children out in wrapping rows with a single walk, ForEachCell, which both measuring and
 * placing use, so the two cannot disagree. Nothing is stored between walks: each one works the
 * cells out again from the current width and the children's preferred sizes. The height therefore
 * depends on the width, which has to be set before the vertical pass.
 */
#include "ui/mirroring/FlowLayoutGroup.h"

#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;
using namespace LayoutUtility;

void FlowLayoutGroup::Describe(Fields<FlowLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("m_Spacing", &FlowLayoutGroup::m_Spacing);
    fields.Add("m_ReverseArrangement", &FlowLayoutGroup::m_ReverseArrangement);
}

// A child wraps when its own right edge would pass the room; the spacing after it does not count.
// With a room of 100, a spacing of 10 and children 45 wide, the second ends at exactly 100 and
// stays, and the third starts a row. Reversed, the first lands at 55 instead of 0.
template <class Visit>
void FlowLayoutGroup::ForEachCell(Visit visit) const {
    const float room = rectTransform()->rect().width - PaddingAlong(0);
    const auto left = static_cast<float>(padding().left);
    Vector2 next(0, padding().top);
    float rowHeight = 0;
    for (size_t i = 0; i < rectChildren().size(); ++i) {
        const Ref<RectTransform> child = rectChildren()[i];
        if (!child) continue;
        const Vector2 size(GetPreferredWidth(*child), GetPreferredHeight(*child));
        if (next.x + size.x > room) next = {0, next.y + std::exchange(rowHeight, 0) + m_Spacing.y};
        visit(*child, Rect{left + (m_ReverseArrangement ? room - next.x - size.x : next.x), next.y, size.x, size.y});
        next.x += size.x + m_Spacing.x;
        rowHeight = std::max(rowHeight, size.y);
    }
}

void FlowLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Starts one spacing short because every cell adds one: widths of 40 and 30 with a spacing of
    // 10 give 80. Neither result depends on where rows wrap.
    float widest = 0, inOneRow = rectChildren().empty() ? 0 : -m_Spacing.x;
    ForEachCell([&](RectTransform&, Rect cell) {
        widest = std::max(widest, cell.width);
        inOneRow += cell.width + m_Spacing.x;
    });
    SetLayoutInputForAxis(widest + PaddingAlong(0), inOneRow + PaddingAlong(0), -1, 0);
}

void FlowLayoutGroup::CalculateLayoutInputVertical() {
    float tallest = 0, end = static_cast<float>(padding().top);
    ForEachCell([&](RectTransform&, Rect cell) {
        tallest = std::max(tallest, cell.height);
        end = std::max(end, cell.yMax());
    });
    SetLayoutInputForAxis(tallest + PaddingAlong(1), end + static_cast<float>(padding().bottom), -1, 1);
}

void FlowLayoutGroup::Arrange(int axis) {
    ForEachCell([axis](RectTransform& child, Rect cell) {
        SetChildAlongAxis(child, axis, cell.min()[axis], cell.size()[axis]);
    });
}

}  // namespace Tavlo
