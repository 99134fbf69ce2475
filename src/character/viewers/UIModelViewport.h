#pragma once

#include "character/viewers/ModelStage.h"
#include "engine/input/EventHandlers.h"
#include "ui/panels/PanelSubRenderer.h"

namespace Tavlo {

/// Shows a model over its rectangle of a panel, through a camera that draws straight onto that part of the screen.
/// A drag turns the model.
class UIModelViewport final : public PanelSubRenderer, public ModelStage, public Morvex::IDragHandler {
public:
    static void Describe(Morvex::Fields<UIModelViewport>& fields);

    void SetModel(const Morvex::Ref<Morvex::GameObject>& model);
    int cameraDepth() const { return _cameraDepth; }
    void SetCameraDepth(int depth);
    /// Made on first use.
    Morvex::Ref<Morvex::Camera> renderCamera();

    void OnDrag(Morvex::PointerEventData& eventData) override;
    void OnPanelSortingOrderChanged() override { UpdateRenderCameraViewport(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasGroupChanged() override;
    void OnCanvasHierarchyChanged() override;

    Morvex::Ref<Morvex::Transform> PlacedNode() override { return _model ? _model->transform() : nullptr; }
    Morvex::Ref<Morvex::Transform> modelRoot();
    void UpdateRenderCameraViewport();

    int _cameraDepth = 11;
    Morvex::Ref<Morvex::Camera> _renderCamera;
};

}  // namespace Tavlo
