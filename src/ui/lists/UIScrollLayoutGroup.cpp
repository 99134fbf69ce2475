#include "ui/lists/UIScrollLayoutGroup.h"

#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void UIScrollLayoutGroup::Describe(Fields<UIScrollLayoutGroup>& fields) {
    fields.Inherit<UIScrollableBase>();
    fields.Add("_spacing", &UIScrollLayoutGroup::_spacing);
}

void UIScrollLayoutGroup::UpdateContentDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void UIScrollLayoutGroup::UpdateScrollDirty() {
    Revalidate();
    if (IsAlive()) AlignChildren();
}

void UIScrollLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutUtility::CollectChildren(*transform(), m_RectChildren);
    Measure(0);
}

void UIScrollLayoutGroup::SetLayoutVertical() {
    SizeChildren(1);
    AlignChildren();
    if (ValidateScrollPosition(_curScrollPosition) != _curScrollPosition) _scrollDirty = true;
}

void UIScrollLayoutGroup::Measure(int along) {
    if (along != axis()) return;
    _contentSize = totalScrollPadding() - (m_RectChildren.empty() ? 0 : _spacing);
    for (const Ref<RectTransform>& child : m_RectChildren) {
        if (child) _contentSize += LayoutUtility::GetPreferredSize(*child, along) + _spacing;
    }
}

void UIScrollLayoutGroup::SizeChildren(int along) {
    const float room = (containerSize() - totalPadding())[along];
    for (size_t i = 0; i < m_RectChildren.size(); ++i) {
        const Ref<RectTransform> child = m_RectChildren[i];
        if (child) Resize(*child, along, along == axis() ? LayoutUtility::GetPreferredSize(*child, along) : room);
    }
}

void UIScrollLayoutGroup::AlignChildren() {
    const int along = axis(), across = 1 - along;
    double offset = beginScrollPadding() - _curScrollPosition;
    for (const Ref<RectTransform>& child : m_RectChildren) {
        if (!child) continue;
        const Vector2 size = child->rect().size();
        Place(*child, along, offset, size[along]);
        Place(*child, across, LeadingPadding(across), size[across]);
        offset += size[along] + _spacing;
    }
}

}  // namespace Tavlo
