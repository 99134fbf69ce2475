/*
 * Carries changes of size up a tree of elements by means of two dirty flags. In the late update an
 * element first rebuilds its graphics, which may change its bounds, then its own layout, and then
 * marks the elements on its parent, which do the same in turn. HudLayout measures its active
 * children, takes its own size from them and places them in a second pass.
 */
#include "text/hud/HudLayout.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void HudLayoutElement::Describe(Fields<HudLayoutElement>& fields) { fields.Add("_pivot", &HudLayoutElement::_pivot); }

void HudLayoutElement::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    SetAllDirty();
}

void HudLayoutElement::TryUpdateGraphicsDirty() {
    if (!graphicsDirty) return;
    UpdateGraphics();
    graphicsDirty = false;
    // New graphics may have a new size, so the layout step that follows in the same late update
    // must run.
    layoutDirty = true;
}

void HudLayoutElement::TryUpdateLayoutDirty() {
    if (!layoutDirty) return;
    UpdateSelfLayout();
    UpdateParentLayout();
    layoutDirty = false;
}

void HudLayoutElement::UpdateParentLayout() {
    if (!transform()->parent()) return;
    // A parent whose late update has already run in this frame acts on the flag in the next one.
    for (const auto& element : transform()->parent()->GetComponents<HudLayoutElement>()) element->layoutDirty = true;
}

void HudLayoutElement::OnLateUpdate() {
    TryUpdateGraphicsDirty();
    TryUpdateLayoutDirty();
}

void HudLayout::Describe(Fields<HudLayout>& fields) {
    fields.Inherit<HudLayoutElement>();
    fields.Add("_layoutType", &HudLayout::_layoutType);
    fields.Add("_space", &HudLayout::_space);
    fields.Add("_offset", &HudLayout::_offset);
}

void HudLayout::SetLayoutType(LayoutType type) {
    _layoutType = type;
    layoutDirty = true;
}

void HudLayout::SetSpace(float space) {
    _space = space;
    layoutDirty = true;
}

void HudLayout::SetOffset(Vector2 offset) {
    _offset = offset;
    layoutDirty = true;
}

void HudLayout::UpdateSelfLayout() {
    const int along = _layoutType == LayoutType::Vertical ? 1 : 0, across = 1 - along;
    std::vector<Ref<HudLayoutElement>> children;
    Vector2 content;
    // Starts one space short, because each child adds a space and there is one gap fewer than
    // children: widths 10 and 20 with space 5 give -5 + 15 + 25 = 35.
    content[along] = -_space;
    for (const Ref<Transform>& child : transform()->children()) {
        const auto element = child->GetComponent<HudLayoutElement>();
        if (!element || !child->gameObject()->activeSelf()) continue;
        children.push_back(element);
        content[along] += element->bounds().size()[along] + _space;
        content[across] = std::max(content[across], element->bounds().size()[across]);
    }
    SetBoundsSize(content + _offset);

    // The near edge along the line, and the centre line across it. With content 35, pivot 0.5 and
    // no offset, the line starts at -17.5.
    Vector2 next = _offset - content * pivot();
    next[across] += content[across] / 2;
    for (const auto& child : children) {
        const float length = child->bounds().size()[along];
        Vector2 position = next;
        // A child's position is that of its pivot, so its share of the length is added: in that
        // example, children with pivot 0.5 go to -12.5 and 7.5.
        position[along] += length * child->pivot()[along];
        child->transform()->SetLocalPosition({position, 0});
        next[along] += length + _space;
    }
}

}  // namespace Tavlo
