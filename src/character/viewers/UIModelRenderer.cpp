/*
 * Shows a model among a panel's own content by giving its renderers the panel's sorting and
 * clipping. SetModel adopts the object, applies the stored placement and layer and activates it;
 * AdjustModelRenderers then writes order and clip rectangle to its renderers. The setters store
 * their value even without a model, so that the next one receives it.
 */
#include "character/viewers/UIModelRenderer.h"

#include "core/utility/SceneHelpers.h"
#include "engine/canvas/Canvas.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Fields.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo {

using namespace Morvex;

void UIModelRenderer::Describe(Fields<UIModelRenderer>& fields) {
    fields.Inherit<PanelSubRenderer>();
    fields.Add("_modelScale", &UIModelRenderer::_modelScale);
    fields.Add("_scaleScale", &UIModelRenderer::_scaleScale);
    fields.Add("_modelOffset", &UIModelRenderer::_modelOffset);
    fields.Add("_modelAngles", &UIModelRenderer::_modelAngles);
    fields.Add("_sortingOrderOffset", &UIModelRenderer::_sortingOrderOffset);
    fields.Add("_enableClip", &UIModelRenderer::_enableClip);
    fields.Add("_enableDragRotate", &UIModelRenderer::_enableDragRotate);
    fields.Add("_model", &UIModelRenderer::_model);
}

void UIModelRenderer::SetModel(const Ref<GameObject>& model) {
    if (model) model->transform()->SetParent(transform(), false);
    _model = model;
    // Null only forgets the former model, which keeps its parent and its state.
    if (!_model) return;
    SetModelOffset(_modelOffset);
    SetModelScale(_modelScale);
    SetModelAngles(_modelAngles);
    Utility::SetLayer(*_model, (panelBehaviour() ? panelBehaviour()->gameObject() : gameObject())->layer(), true);
    // Activated after placing, so it doesn't appear first where it stood before.
    _model->SetActive(true);
    AdjustModelRenderers();
}

void UIModelRenderer::SetModelScale(float scale) {
    _modelScale = scale;
    // Factors of (1, 2, 1) with a scale of 3 give (3, 6, 3).
    if (_model) _model->transform()->SetLocalScale(_scaleScale * _modelScale);
}

void UIModelRenderer::SetScaleScale(Vector3 factors) {
    _scaleScale = factors;
    SetModelScale(_modelScale);
}

void UIModelRenderer::SetModelOffset(Vector3 offset) {
    _modelOffset = offset;
    if (_model) _model->transform()->SetLocalPosition(offset);
}

void UIModelRenderer::SetModelAngles(Vector3 angles) {
    _modelAngles = angles;
    if (_model) _model->transform()->SetLocalEulerAngles(angles);
}

void UIModelRenderer::SetSortingOrderOffset(int offset) {
    _sortingOrderOffset = offset;
    AdjustModelRenderers();
}

void UIModelRenderer::SetEnableClip(bool enable) {
    _enableClip = enable;
    AdjustModelRenderers();
}

int UIModelRenderer::GetSortingLayer() { return panelBehaviour() ? panelBehaviour()->canvas()->sortingLayerID() : 0; }

int UIModelRenderer::GetSortingOrder() {
    return panelBehaviour()
               ? Math::TruncateToInt(static_cast<double>(panelBehaviour()->sortingOrder()) + _sortingOrderOffset)
               : 0;
}

void UIModelRenderer::SetClipRect(Rect rect, bool validRect) {
    _validClipRect = validRect;
    // Packed as the minimum corner followed by the maximum one.
    _clipRect = {rect.min(), rect.max()};
    if (panelBehaviour()) {
        const Transform& panel = *panelBehaviour()->transform();
        const Vector2 origin = panel.position();
        // From the panel's units to world units, with the x scale serving both axes: at scale 0.01
        // and panel x 3, the edges 10 and 20 become 3.1 and 3.2. Without a panel the rectangle
        // stays as given.
        _clipRect = _clipRect * panel.lossyScale().x + Vector4(origin, origin);
    }
    // With clipping off the rectangle is just kept, and SetEnableClip applies it later.
    if (_enableClip) AdjustModelRenderers();
}

void UIModelRenderer::OnDrag(PointerEventData& eventData) {
    // Only the sideways part turns the model: a step of 30 to the right takes 30 degrees off the
    // angle about the up axis.
    if (_enableDragRotate) SetModelAngles(_modelAngles - kUp * eventData.delta.x);
}

void UIModelRenderer::AdjustModelRenderers() {
    if (!_model) return;
    double order = GetSortingOrder();
    for (const Ref<Renderer>& renderer : _model->GetComponentsInChildren<Renderer>(true)) {
        if (panelBehaviour()) {
            renderer->sortingLayerID = GetSortingLayer();
            // Each renderer takes the next order, so a model with three renderers starting at 105
            // occupies 105 to 107. Content meant to lie above it needs an order beyond that span.
            renderer->sortingOrder = Math::TruncateToInt(order++);
        }
        // Left empty when there is nothing to clip, so that setting it clears the clip values of
        // an earlier call.
        MaterialPropertyBlock block;
        if (_enableClip && _validClipRect) {
            // Starts from the renderer's present block, so its other properties survive the
            // clipping.
            block = renderer->propertyBlock();
            block.SetVector("_ClipRect", _clipRect);
            block.SetFloat("_UseUIRectClip", 1);
        }
        renderer->SetPropertyBlock(block);
    }
}

// Every renderer under `target` gets the same order, the first of the source's span, with no
// counting up. Without a panel the source reports 0 for both values, and these are written all the
// same.
void Utility::CopyUIModelRendererSortingLayerAndOrder(const Transform& base, const Transform& target) {
    const Ref<UIModelRenderer> source = base.GetComponentInParent<UIModelRenderer>();
    if (!source) return;
    for (const Ref<Renderer>& renderer : target.GetComponentsInChildren<Renderer>(true)) {
        renderer->sortingLayerID = source->GetSortingLayer();
        renderer->sortingOrder = source->GetSortingOrder();
    }
}

}  // namespace Tavlo
