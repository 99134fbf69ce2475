#pragma once

#include "render/lighting/ShadowTextures.h"

namespace Tavlo {

/// The characters' shadows. It sits on a light, which it moves along with a target, draws the casters from there after
/// each frame's updates and publishes the result. Its textures are on loan from the pool while it is enabled.
class QmrShadowMap final : public Morvex::Behaviour {
public:
    enum class ShadowType { HARD = 0, ESM = 2 };

    /// A service, since scripts may assign them.
    struct Ids {
        Morvex::PropertyId _QmrShadowMapParams = "_QmrShadowMapParams";
        Morvex::PropertyId _QmrShadowMapFatClipPlaneInv = "_QmrShadowMapFatClipPlaneInv";
        Morvex::PropertyId _QmrShadowBais = "_QmrShadowBais";
        Morvex::PropertyId _QmrShadowStrong = "_QmrShadowStrong";
        Morvex::PropertyId _QmrShadowMapTexture = "_QmrShadowMapTexture";
        Morvex::PropertyId _QmrShadowMap_V = "_QmrShadowMap_V";
        Morvex::PropertyId _QmrShadowMap_VP = "_QmrShadowMap_VP";
    };

    static void Describe(Morvex::Fields<QmrShadowMap>& fields);

    /// Scripts call these, but the work is done each frame without being asked for.
    void UpdateShadowMap() {}
    void OnPreRenderToCamera() {}
    void OnPostRenderToCamera() {}

    QmrTextSize textureSize = QmrTextSize::Size256;
    int layerMark = -1;
    Morvex::Ref<Morvex::Transform> target;
    float fellowDistance = 5;  // from the target back along the light; at least 2
    /// For a point light: the depth texture, and the shader that fills it.
    Morvex::Ref<Morvex::RenderTexture> rt;
    Morvex::Ref<Morvex::Shader> shader;
    float qmrShadowBias = 0.033f;
    float shadowStrong = 0.7f;
    bool shadowEnable = true;
    float YOffset = 1;
    float orthographicSize = 3;  // at most 4.5
    Morvex::Ref<Morvex::Shader> eShadowmapCasterShader;
    Morvex::Ref<Morvex::Shader> shadowmapCasterShader;
    ShadowType shadowType = ShadowType::ESM;
    float esmCtrl = 3.2f;
    float roleLightCtrl = 0;
    float roleSHSaturation = 0;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PlaceCamera();
    void DirectPass();
    void ConvertToExponential();
    void PointPass();
    int edge() const { return static_cast<int>(textureSize); }

    Morvex::Ref<Morvex::Camera> cam;
    OwnLight m_light;
    Morvex::Ref<Morvex::RenderTexture> smTex, esmTex;
    Morvex::Ref<Morvex::Material> ShadowMapCasterMat;
};

}  // namespace Tavlo
