/*
 * Renders the scene's depth from a light's camera into a square texture, converts it on request
 * into an exponential or a variance map, and publishes the results as global shader properties.
 * FixedShadowMap does this work in Refresh; its two subclasses choose the camera, the moment in
 * the frame and the maps that their shadow type needs. Both write the same globals, so where
 * several are active the last Refresh counts.
 */
#include "render/lighting/FixedShadowMaps.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr RenderTextureFormat kOneFloat[] = {RenderTextureFormat::RFloat};
constexpr RenderTextureFormat kTwoFloats[] = {RenderTextureFormat::RGFloat};
// Depth is read by point, since a blend of two depths is the depth of neither surface. The two
// converted kinds are made to be filtered, hence bilinear, and as targets of a blit they need no
// depth buffer.
constexpr ShadowTextureKind kDepth{TextureSource::Own, 24, kOneFloat, FilterMode::Point, "smTex"};
constexpr ShadowTextureKind kExponential{TextureSource::Own, 0, kOneFloat, FilterMode::Bilinear, "esmTex"};
constexpr ShadowTextureKind kVariance{TextureSource::Own, 0, kTwoFloats, FilterMode::Bilinear, "vsmTex"};

}  // namespace

void FixedShadowMap::Describe(Fields<FixedShadowMap>& fields) {
    fields.Add("textureSize", &FixedShadowMap::textureSize);
    fields.Add("updateDateShadowTexture", &FixedShadowMap::updateDateShadowTexture);
    fields.Add("esmNormalBias", &FixedShadowMap::esmNormalBias);
    fields.Add("shadowmapCasterShader", &FixedShadowMap::shadowmapCasterShader);
    fields.Add("eShadowmapCasterShader", &FixedShadowMap::eShadowmapCasterShader);
    fields.Add("ShadowMapCasterMat", &FixedShadowMap::ShadowMapCasterMat);
}

void FixedShadowMap::Refresh(Camera& camera, int shadowType, bool exponential, bool variance) {
    // The texture is square. This precedes both the rendering and the reading of the matrix below,
    // so that the two agree.
    camera.SetAspect(1);
    if (!ShadowMapCasterMat && eShadowmapCasterShader)
        ShadowMapCasterMat = _madeMaterial = Create<Material>(eShadowmapCasterShader);
    // With updateDateShadowTexture off the last maps stay in use, while the globals below are
    // still set.
    if (updateDateShadowTexture && shadowmapCasterShader && ShadowMapCasterMat) Render(camera, exponential, variance);

    PropertySheet& globals = Shader::globals();
    globals.SetMatrix("_QmrShadowMap_VP", camera.worldToClipMatrix());
    globals.SetInt("shadowType", shadowType);
    globals.SetFloat("esmNormalBias", esmNormalBias);
    // The width of one texel in texture coordinates, 0.0009765625 for an edge of 1024. Division of
    // two integers would give 0.
    globals.SetFloat("QmrSMTextureSizeInv", 1.f / static_cast<int>(textureSize));
    if (smTex) globals.SetTexture("smTex", smTex);
    if (esmTex) globals.SetTexture("esmTex", esmTex);
    if (vsmTex) globals.SetTexture("vsmTex", vsmTex);
}

void FixedShadowMap::Render(Camera& camera, bool exponential, bool variance) {
    const int edge = static_cast<int>(textureSize);
    FitShadowTexture(smTex, edge, kDepth);
    SetUpShadowCamera(camera);
    camera.targetTexture = smTex;
    camera.RenderWithShader(shadowmapCasterShader);
    // The camera is done once smTex is filled; the conversions below read that texture and not the
    // scene.
    ParkShadowCamera(&camera);

    const RenderStateScope scope;
    // Runs for both kinds at each rendering, so after a change of shadow type the map that is no
    // longer wanted is dropped.
    const auto convert = [&](bool wanted, Ref<RenderTexture>& texture, const ShadowTextureKind& kind, int pass) {
        if (!wanted || !smTex) return DropShadowTexture(texture, kind.source);
        FitShadowTexture(texture, edge, kind);
        Graphics::Blit(smTex, texture, ShadowMapCasterMat, pass);
    };
    // The last argument is the pass in ShadowMapCasterMat: 0 writes the exponential map, 1 the
    // variance map.
    convert(exponential, esmTex, kExponential, 0);
    convert(variance, vsmTex, kVariance, 1);
}

// Textures go when the component is disabled, not just when it is destroyed. The next Render fits
// them again.
void FixedShadowMap::OnDisable() {
    for (Ref<RenderTexture>* texture : {&smTex, &esmTex, &vsmTex}) DropShadowTexture(*texture, TextureSource::Own);
}

void FixedShadowMap::OnDestroy() { DestroyImmediate(_madeMaterial); }

void ExponentialShadowmap::Describe(Fields<ExponentialShadowmap>& fields) {
    fields.Inherit<FixedShadowMap>();
    fields.Add("shadowType", &ExponentialShadowmap::shadowType);
}

void ExponentialShadowmap::OnLateUpdate() {
    if (!_camera) _camera = gameObject()->GetOrAddComponent<Camera>();
    ParkShadowCamera(_camera);
    _camera->orthographic = true;
    _camera->nearClipPlane = 0.001f;
    RenderSettings::current().customDeferredShading = Shader::Find("ESM/DeferredShading");

    // EVSM needs both maps, ESM and VSM one each. With another type both flags are false and the
    // depth map is left alone.
    const bool both = shadowType == ShadowType::EVSM;
    Refresh(*_camera, static_cast<int>(shadowType), both || shadowType == ShadowType::ESM,
            both || shadowType == ShadowType::VSM);
}

// _camera is still empty here if no late update has run.
void ExponentialShadowmap::OnDisable() {
    FixedShadowMap::OnDisable();
    ParkShadowCamera(_camera);
}

void ShadowmapCamera::Describe(Fields<ShadowmapCamera>& fields) {
    fields.Inherit<FixedShadowMap>();
    fields.Add("lightCamera", &ShadowmapCamera::lightCamera);
    fields.Add("shadowType", &ShadowmapCamera::shadowType);
    fields.Add("esmCtrl", &ShadowmapCamera::esmCtrl);
}

void ShadowmapCamera::OnUpdate() {
    if (!lightCamera) return;
    Shader::globals().SetFloat("esm_ctrl", esmCtrl);
    Shader::SetKeyword("ESMO", shadowType == ShadowType::ESMO);
    // ESM alone gets a converted map. ESMO relies on its keyword and the plain depth map, and a
    // variance map is not made here.
    Refresh(*lightCamera, static_cast<int>(shadowType), shadowType == ShadowType::ESM, false);
}

}  // namespace Tavlo
