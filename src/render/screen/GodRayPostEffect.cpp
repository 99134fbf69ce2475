/*
 * Adds shafts of light to a camera's picture with three passes of one material: a mask, a blur and
 * a combination with the source. OnRenderImage sets the material's values, draws the mask into a
 * reduced temporary texture, lets Blur smear it and combines the two. The development modes leave
 * this path early and show the mask instead. Apart from that, CameraDepthModel imposes one
 * depth-texture mode on the current and main cameras at every update.
 */
#include "render/screen/GodRayPostEffect.h"

#include "engine/graphics/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// The values are used as pass indices, so their order has to match the passes of the shader.
enum Pass { kMaskPass, kBlurPass, kCombinePass };
// How far along the light's direction the point is taken that stands for the light.
constexpr float kLightDistance = 1000;

}  // namespace

void GodRayPostEffect::Describe(Fields<GodRayPostEffect>& fields) {
    fields.Add("depthEnabel", &GodRayPostEffect::depthEnabel);
    fields.Add("depthThreshold", &GodRayPostEffect::depthThreshold);
    fields.Add("colorEnable", &GodRayPostEffect::colorEnable);
    fields.Add("colorThreshold", &GodRayPostEffect::colorThreshold);
    fields.Add("lightPowFactor", &GodRayPostEffect::lightPowFactor);
    fields.Add("lightMaxRadius", &GodRayPostEffect::lightMaxRadius);
    fields.Add("lightRadius", &GodRayPostEffect::lightRadius);
    fields.Add("lightColor", &GodRayPostEffect::lightColor);
    fields.Add("AO", &GodRayPostEffect::AO);
    fields.Add("samplerScale", &GodRayPostEffect::samplerScale);
    fields.Add("blurIteration", &GodRayPostEffect::blurIteration);
    fields.Add("downSample", &GodRayPostEffect::downSample);
    fields.Add("lightTransform", &GodRayPostEffect::lightTransform);
    fields.Add("noise", &GodRayPostEffect::noise);
    fields.Add("noise_ST", &GodRayPostEffect::noise_ST);
    fields.Add("targetCamera", &GodRayPostEffect::targetCamera);
    fields.Add("_Material", &GodRayPostEffect::_Material);
    fields.Add("dev_model", &GodRayPostEffect::dev_model);
}

// With no camera beside it this is null, and OnRenderImage just copies the picture until one is
// set.
void GodRayPostEffect::OnCreate() { targetCamera = GetComponent<Camera>(); }

void GodRayPostEffect::OnEnable() {
    if (targetCamera) targetCamera->depthTextureMode = DepthTextureMode::Depth;
}

void GodRayPostEffect::OnDisable() {
    if (targetCamera) targetCamera->depthTextureMode = DepthTextureMode::None;
}

void GodRayPostEffect::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!_Material || !targetCamera) return Graphics::Blit(source, destination);
    SetUpMaterial();
    // The clamp keeps the shift valid, since a negative one or one of 32 or more is undefined for
    // an int. A width of 1920 becomes 960 with 1 and 480 with 2.
    const int shift = Math::Clamp(downSample, 0, 30);
    const TemporaryTexture mask(std::max(1, source->width() >> shift), std::max(1, source->height() >> shift), 0,
                                source->format());
    Graphics::Blit(source, mask.get(), _Material, kMaskPass);
    // With a samplerScale of 1 the step is the width of one source pixel, 1/1920 for a 1920-wide
    // picture. DEVELOP1 skips the blur and shows the raw mask.
    if (dev_model != GodRayPostEffectDevModel::DEVELOP1) Blur(mask.get(), samplerScale / source->width());
    if (dev_model != GodRayPostEffectDevModel::NORMAL) return Graphics::Blit(mask.get(), destination);

    _Material->SetFloat("_AO", AO);
    _Material->SetTexture("_BlurTex", mask.get());
    _Material->SetColor("_LightColor", lightColor);
    Graphics::Blit(source, destination, _Material, kCombinePass);
}

void GodRayPostEffect::SetUpMaterial() const {
    Material& material = *_Material;
    material.SetKeyword("FROM_DEPTH", depthEnabel);
    material.SetKeyword("FROM_COLOR", colorEnable);
    // Without a noise texture the keyword goes off, while the two noise properties keep their last
    // values.
    material.SetKeyword("NOISE_TEXTURE", noise != nullptr);
    if (noise) {
        material.SetTexture("_Noise", noise);
        material.SetVector("_Noise_ST", noise_ST);
    }
    // Projects a point far along the light's forward axis, starting from this object, into the
    // viewport. Moving the light's own transform therefore changes nothing; only turning it does.
    const Vector3 light =
        lightTransform
            ? targetCamera->WorldToViewportPoint(transform()->position() + lightTransform->forward() * kLightDistance)
            : Vector3(0.5f, 0.5f, 0);
    material.SetVector("_ViewPortLightPos", {light, 0});
    material.SetColor("_ColorThreshold", colorThreshold);
    material.SetFloat("_LightRadius", lightRadius);
    material.SetFloat("_PowFactor", lightPowFactor);
    material.SetFloat("_DepthThreshold", depthThreshold);
    material.SetFloat("_LightMaxRadius", lightMaxRadius);
}

void GodRayPostEffect::Blur(const Ref<RenderTexture>& mask, float step) const {
    // The offset grows with every smear and is not reset between iterations, so each pass reaches
    // further than the last. Two iterations use 1, 2, 3 and 4 steps.
    float offset = 0;
    const auto smear = [&](const Ref<RenderTexture>& from, const Ref<RenderTexture>& to) {
        offset += step;
        _Material->SetVector("_offsets", {offset, offset, 0, 0});
        Graphics::Blit(from, to, _Material, kBlurPass);
    };
    // Each iteration smears into a second texture of the same size and format and back, so the
    // result always ends in mask. With 0 or fewer iterations the mask stays as it was.
    for (int iteration = 0; iteration < blurIteration; ++iteration) {
        const TemporaryTexture other(mask->width(), mask->height(), 0, mask->format());
        smear(mask, other.get());
        smear(other.get(), mask);
    }
}

void CameraDepthModel::Describe(Fields<CameraDepthModel>& fields) {
    fields.Add("depthTextureMode", &CameraDepthModel::depthTextureMode);
}

// Written at every update, so a mode set elsewhere on these cameras, such as the None from
// GodRayPostEffect's OnDisable, lasts only until the next one.
void CameraDepthModel::OnUpdate() {
    for (const Ref<Camera>& camera : {Camera::current(), Camera::main()}) {
        if (camera) camera->depthTextureMode = depthTextureMode;
    }
}

}  // namespace Tavlo
