#pragma once

#include "render/lighting/ShadowTextures.h"

namespace Tavlo {

/// A shadow map seen from a camera that stays where the scene put it. It owns its textures while it is enabled, and
/// draws nothing until both shaders are assigned. "ESM/DeferredShading" shows the result.
class FixedShadowMap : public Morvex::Behaviour {
public:
    enum class TextureSize { p512 = 512, p1024 = 1024, p2048 = 2048 };

    static void Describe(Morvex::Fields<FixedShadowMap>& fields);

    TextureSize textureSize = TextureSize::p512;
    /// Without it, the textures keep what they hold.
    bool updateDateShadowTexture = true;
    float esmNormalBias = 0.001f;
    Morvex::Ref<Morvex::Shader> shadowmapCasterShader;
    Morvex::Ref<Morvex::Shader> eShadowmapCasterShader;
    Morvex::Ref<Morvex::Material> ShadowMapCasterMat;

protected:
    void Refresh(Morvex::Camera& camera, int shadowType, bool exponential, bool variance);
    void OnDisable() override;

private:
    void OnDestroy() override;
    void Render(Morvex::Camera& camera, bool exponential, bool variance);

    Morvex::Ref<Morvex::RenderTexture> smTex, esmTex, vsmTex;
    Morvex::Ref<Morvex::Material> _madeMaterial;
};

/// Uses the camera on its own object, after each frame's updates.
class ExponentialShadowmap final : public FixedShadowMap {
public:
    enum class ShadowType { HARD, PCF, ESM, VSM, EVSM };

    static void Describe(Morvex::Fields<ExponentialShadowmap>& fields);

    ShadowType shadowType = ShadowType::HARD;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Morvex::Ref<Morvex::Camera> _camera;
};

/// Uses the camera that it is given.
class ShadowmapCamera final : public FixedShadowMap {
public:
    /// With ESMO the receivers apply the exponential to the plain depth texture.
    enum class ShadowType { HARD = 0, ESM = 2, ESMO = 5 };

    static void Describe(Morvex::Fields<ShadowmapCamera>& fields);

    Morvex::Ref<Morvex::Camera> lightCamera;
    ShadowType shadowType = ShadowType::HARD;
    float esmCtrl = 3;

private:
    void OnUpdate() override;
};

}  // namespace Tavlo
