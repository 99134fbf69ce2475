#include "character/viewers/UIModelViewport.h"

#include "core/utility/SceneHelpers.h"
#include "engine/base/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kFieldOfView = 25;
constexpr float kFarPlane = 100;

}  // namespace

void UIModelViewport::Describe(Fields<UIModelViewport>& fields) {
    fields.Inherit<PanelSubRenderer>();
    fields.Inherit<ModelStage>();
    fields.Add("_cameraDepth", &UIModelViewport::_cameraDepth);
}

Ref<Transform> UIModelViewport::modelRoot() {
    struct Stages {
        Row row{"UIModelViewportRoot", "ModelViewportRoot_", {0, 200, 0}, {10, 0, 0}};
    };
    return Stage(Service<Stages>().row, isActiveAndEnabled());
}

Ref<Camera> UIModelViewport::renderCamera() {
    if (_renderCamera) return _renderCamera;
    _renderCamera = AddCamera(modelRoot(), "RenderCamera", kFarPlane, Layers::GetMask({"UIModel"}));
    _renderCamera->fieldOfView = kFieldOfView;
    _renderCamera->clearFlags = CameraClearFlags::Depth;
    _renderCamera->depth = static_cast<float>(_cameraDepth);
    return _renderCamera;
}

void UIModelViewport::SetModel(const Ref<GameObject>& model) {
    if (model) model->transform()->SetParent(modelRoot(), false);
    _model = model;
    if (!_model) return;
    Place(*_model->transform());
    Utility::SetLayer(*_model, modelRoot()->gameObject()->layer(), true);
    _model->SetActive(true);
}

void UIModelViewport::SetCameraDepth(int depth) {
    _cameraDepth = depth;
    renderCamera()->depth = static_cast<float>(depth);
}

void UIModelViewport::OnDrag(PointerEventData& eventData) {
    if (_enableRotate) SetAngles(angles() - kUp * eventData.delta.x);
}

void UIModelViewport::UpdateRenderCameraViewport() {
    if (panelBehaviour() && panelBehaviour()->IsActive())
        renderCamera()->rect = panelBehaviour()->ToViewport(*rectTransform());
}

void UIModelViewport::OnEnable() {
    PanelSubRenderer::OnEnable();
    modelRoot()->gameObject()->SetActive(true);
    SetModel(_model);
    UpdateRenderCameraViewport();
}

void UIModelViewport::OnDisable() {
    PanelSubRenderer::OnDisable();
    SetStageActive(false);
}

void UIModelViewport::OnDestroy() {
    PanelSubRenderer::OnDestroy();
    DestroyStage();
}

void UIModelViewport::OnRectTransformDimensionsChange() {
    PanelSubRenderer::OnRectTransformDimensionsChange();
    UpdateRenderCameraViewport();
}

void UIModelViewport::OnTransformParentChanged() {
    PanelSubRenderer::OnTransformParentChanged();
    UpdateRenderCameraViewport();
}

void UIModelViewport::OnCanvasGroupChanged() {
    PanelSubRenderer::OnCanvasGroupChanged();
    UpdateRenderCameraViewport();
}

void UIModelViewport::OnCanvasHierarchyChanged() {
    PanelSubRenderer::OnCanvasHierarchyChanged();
    UpdateRenderCameraViewport();
}

}  // namespace Tavlo
