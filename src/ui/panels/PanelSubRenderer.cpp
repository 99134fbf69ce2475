/*
 * Keeps the separately drawn parts of a panel sorted with it. Enabling such a part finds the panel
 * and registers with it, and disabling undoes both. When the panel reports a sorting change, each
 * of the two derived classes sets its target's order to the panel's plus an offset of its own.
 */
#include "ui/panels/PanelSubRenderer.h"

#include "engine/canvas/Canvas.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Fields.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo {

using namespace Morvex;

namespace {

int OrderAbove(const PanelBehaviour& panel, int offset) {
    // Added as double because an int sum past the limit would be undefined behaviour.
    return Math::TruncateToInt(static_cast<double>(panel.sortingOrder()) + offset);
}

}  // namespace

const Ref<PanelBehaviour>& PanelSubRenderer::panelBehaviour() {
    if (!_panelBehaviour) _panelBehaviour = GetComponentInParent<PanelBehaviour>(true);
    return _panelBehaviour;
}

void PanelSubRenderer::OnEnable() {
    MaskableGraphic::OnEnable();
    RegisterToPanel();
}

void PanelSubRenderer::OnDisable() {
    MaskableGraphic::OnDisable();
    UnregisterFromPanel();
}

void PanelSubRenderer::RegisterToPanel() {
    // The flag makes repeated calls harmless. It is set even when no panel is found, so the next
    // attempt comes only after UnregisterFromPanel.
    if (!std::exchange(_registered, true) && panelBehaviour()) _panelBehaviour->RegisterPanelSubRenderer(*this);
}

void PanelSubRenderer::UnregisterFromPanel() {
    if (!std::exchange(_registered, false)) return;
    // Forgetting the panel makes the next registration search again, which matters when the object
    // has moved under another one.
    if (const auto panel = std::exchange(_panelBehaviour, nullptr)) panel->UnregisterPanelSubRenderer(*this);
}

void UISubCanvas::Describe(Fields<UISubCanvas>& fields) {
    fields.Inherit<PanelSubRenderer>();
    fields.Add("_sortingOrderOffset", &UISubCanvas::_sortingOrderOffset);
}

void UISubCanvas::SetSortingOrderOffset(int offset) {
    _sortingOrderOffset = Math::Clamp(offset, -100, 100);
    UpdateSubCanvas();
}

Canvas& UISubCanvas::subCanvas() {
    if (!_subCanvas) {
        _subCanvas = gameObject()->GetOrAddComponent<Canvas>();
        _subCanvas->SetOverrideSorting(true);
        // Needs a panel, so UpdateSubCanvas checks for one before it calls this.
        _subCanvas->SetSortingLayerName(panelBehaviour()->sortingLayerName());
    }
    return *_subCanvas;
}

void UISubCanvas::UpdateSubCanvas() {
    const Ref<PanelBehaviour> panel = panelBehaviour();
    if (!panel) return;
    // A panel at order 200 with the default offset of 1 puts the canvas at 201.
    subCanvas().SetSortingOrder(OrderAbove(*panel, _sortingOrderOffset));
    gameObject()->SetLayer(panel->gameObject()->layer());
}

void UILayerFitter::Describe(Fields<UILayerFitter>& fields) {
    fields.Inherit<PanelSubRenderer>();
    fields.Add("_sortingOrderOffset", &UILayerFitter::_sortingOrderOffset);
    fields.Add("_theRenderer", &UILayerFitter::_theRenderer);
}

void UILayerFitter::SetSortingOrderOffset(int offset) {
    _sortingOrderOffset = Math::Clamp(offset, -10, 10);
    UpdateLayer();
}

void UILayerFitter::UpdateLayer() {
    // Tried again at each update until a renderer turns up.
    if (!_theRenderer) _theRenderer = GetComponentInParent<Renderer>(true);
    const Ref<PanelBehaviour> panel = panelBehaviour();
    if (!panel || !_theRenderer) return;
    _theRenderer->SetSortingLayerName(panel->sortingLayerName());
    _theRenderer->sortingOrder = OrderAbove(*panel, _sortingOrderOffset);
}

}  // namespace Tavlo
