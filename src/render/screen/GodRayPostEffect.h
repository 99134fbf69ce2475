#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture2D.h"

namespace Tavlo {

/// The finished effect, the light mask alone, or the blurred mask alone.
enum class GodRayPostEffectDevModel { NORMAL, DEVELOP1, DEVELOP2 };

/// Beside a camera, adds shafts of light: a small mask of what is far or bright, smeared away from the light.
class GodRayPostEffect final : public Morvex::Behaviour, public Morvex::IImageEffect {
public:
    static void Describe(Morvex::Fields<GodRayPostEffect>& fields);

    bool depthEnabel = true;
    float depthThreshold = 0.8f;
    bool colorEnable = false;
    Morvex::Color colorThreshold{0.25f, 0.25f, 0.25f};
    float lightPowFactor = 1;
    float lightMaxRadius = 1;
    float lightRadius = 2;
    Morvex::Color lightColor = Morvex::Colors::kWhite;
    float AO = 0.25f;
    float samplerScale = 1;
    int blurIteration = 2;
    int downSample = 1;  // how often the mask's size is halved
    /// The light lies along its forward axis; without it, in the middle of the picture.
    Morvex::Ref<Morvex::Transform> lightTransform;
    Morvex::Ref<Morvex::Texture2D> noise;
    Morvex::Vector4 noise_ST{0.5f};
    Morvex::Ref<Morvex::Camera> targetCamera;
    /// With the shader "Qmr/GodRay". Without it the picture passes through.
    Morvex::Ref<Morvex::Material> _Material;
    GodRayPostEffectDevModel dev_model = GodRayPostEffectDevModel::NORMAL;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(const Morvex::Ref<Morvex::RenderTexture>& source,
                       const Morvex::Ref<Morvex::RenderTexture>& destination) override;

    void SetUpMaterial() const;
    void Blur(const Morvex::Ref<Morvex::RenderTexture>& mask, float step) const;
};

/// Keeps the depth-texture mode of the current and the main camera at one value.
class CameraDepthModel final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<CameraDepthModel>& fields);

    Morvex::DepthTextureMode depthTextureMode = Morvex::DepthTextureMode::Depth;

private:
    void OnUpdate() override;
};

}  // namespace Tavlo
