#pragma once

#include <vector>

#include "character/viewers/ModelStage.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "ui/drag/UIDragChainBase.h"

namespace Morvex {
class Material;
class RawImage;
class RenderTexture;
}  // namespace Morvex

namespace Tavlo {

/// Shows a model in the raw image beside it, through a render target of the image's size in pixels.
///
/// In double mode the stage is drawn over black and over white, and the image's shader takes the model's transparency
/// from the difference. The scripts take the model away before the container is destroyed.
class UIModelContainer final : public UIDragChainBase, public ModelStage {
public:
    static void Describe(Morvex::Fields<UIModelContainer>& fields);
    ~UIModelContainer() override;

    /// The model keeps its own local placement and its layers.
    void SetModel(const Morvex::Ref<Morvex::GameObject>& model);
    float fieldOfView() const { return _fieldOfView; }
    /// Clamped to 1..90.
    void SetFieldOfView(float degrees);
    bool enablePostProcess() const { return _enablePostProcess; }
    void SetEnablePostProcess(bool enable);
    bool doubleRender() const { return _doubleRender; }
    void SetDoubleRender(bool doubleRender);

    /// These four are made on first use.
    Morvex::Ref<Morvex::Camera> blackCamera();
    Morvex::Ref<Morvex::Camera> whiteCamera();
    Morvex::Ref<Morvex::Transform> modelRoot();
    Morvex::Ref<Morvex::Transform> modelNode();

    /// Whether a collider on one of `layers` lies under the point. `cam` is the canvas's camera.
    bool HitTest(Morvex::Vector2 screenPos, const Morvex::Ref<Morvex::Camera>& cam, const std::vector<int>& layers);
    /// How far a drag from `last` to `curr` carries `target` across the stage; unless `onlyCalc` it is moved too.
    Morvex::Vector3 ScreenToModelMove(Morvex::Vector2 curr, Morvex::Vector2 last,
                                      const Morvex::Ref<Morvex::Camera>& cam, Morvex::Transform& target, bool onlyCalc);

    /// Gets a drag's step in pixels. The container turns nothing itself.
    Morvex::Callback<void(float, float)> dragCallback;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void DragSelf(const Morvex::PointerEventData& eventData) override;
    Morvex::Ref<Morvex::Transform> PlacedNode() override { return modelNode(); }

    Morvex::Ref<Morvex::RawImage> rawImage() const;
    Morvex::Ref<Morvex::Camera> CreateCamera(std::string name, Morvex::Color background);
    void RefreshMaterial();
    void RefreshCameras();
    void RefreshCameraFov();
    glm::ivec2 TargetSize() const;
    void CreateRenderTextures();
    void ClearRenderTextures();
    /// To a pixel of the render target.
    Morvex::Vector2 ConvertScreenPoint(Morvex::Vector2 screenPos, const Morvex::Ref<Morvex::Camera>& cam,
                                       bool allowOutSide) const;

    Morvex::Rect _safeArea;
    float _fieldOfView = 25;
    bool _enablePostProcess = true;
    bool _doubleRender = true;
    Morvex::Ref<Morvex::Camera> _blackCamera, _whiteCamera;
    Morvex::Ref<Morvex::RenderTexture> _blackRenderTexture, _whiteRenderTexture;
    Morvex::Ref<Morvex::Material> _material;
    Morvex::Ref<Morvex::Transform> _modelNode;
};

}  // namespace Tavlo
