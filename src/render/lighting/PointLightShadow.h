#pragma once

#include "render/lighting/ShadowTextures.h"

namespace Tavlo {

/// Makes the point light beside it the shaders' main point light, with a shadow seen from straight above. The engine's
/// light is switched off. It owns the shadow's camera and texture while it is enabled.
class QmrForwardBasePointLight final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<QmrForwardBasePointLight>& fields);

    /// Draws the shadow now.
    void UpdateShadowMap();
    /// Both switch the light on in the shaders.
    void OnPreRenderToCamera();
    void OnPostRenderToCamera() { OnPreRenderToCamera(); }

    QmrTextSize textureSize = QmrTextSize::Size256;
    int layerMark = -1;
    float fov = 140;
    Morvex::Ref<Morvex::RenderTexture> rt;
    Morvex::Ref<Morvex::Shader> shader;
    float qmrShadowBias = 0.033f;
    float shadowStrong = 0.7f;
    bool shadowEnable = true;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    void PlaceCamera(float range);
    void Publish(float range) const;

    Morvex::Ref<Morvex::Camera> cam;
    OwnLight m_light;
};

/// Beside a camera, tells `pointLight` when that renders.
class QmrPointLightShadow final : public Morvex::Behaviour, public Morvex::ICameraHooks {
public:
    static void Describe(Morvex::Fields<QmrPointLightShadow>& fields);

    Morvex::Ref<QmrForwardBasePointLight> pointLight;

private:
    void OnPreRender() override;
    void OnPostRender() override;
};

}  // namespace Tavlo
