/*
 * Renders the casters from the light's own object and passes the result to the receivers through
 * global shader properties. Each late update places the camera, then takes one of two paths by the
 * kind of light. A point light fills one depth texture. Other lights fill a depth texture and, for
 * ESM, convert it into a second one of half the edge. The camera stays disabled and draws when a
 * pass asks it to.
 */
#include "render/lighting/QmrShadowMap.h"

#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

using enum RenderTextureFormat;

constexpr float kMinDistance = 2;
constexpr float kMaxOrthographicSize = 4.5f;
constexpr PropertyId kEnable = "qmrShadowEnable";

constexpr RenderTextureFormat kDirectFormats[] = {RHalf, RFloat, R8, DefaultHDR};
constexpr RenderTextureFormat kPointFormats[] = {RHalf, R8, Default};
constexpr ShadowTextureKind kDepth{TextureSource::Pool, 24, kDirectFormats, FilterMode::Point, "smTex"};
constexpr ShadowTextureKind kExponential{TextureSource::Pool, 24, kDirectFormats, FilterMode::Bilinear, "esmTex"};
constexpr ShadowTextureKind kPointDepth{TextureSource::Pool, 8, kPointFormats, FilterMode::Bilinear, "rt"};

const QmrShadowMap::Ids& ids() { return Service<QmrShadowMap::Ids>(); }

}  // namespace

void QmrShadowMap::Describe(Fields<QmrShadowMap>& fields) {
    fields.Add("textureSize", &QmrShadowMap::textureSize);
    fields.Add("layerMark", &QmrShadowMap::layerMark);
    fields.Add("target", &QmrShadowMap::target);
    fields.Add("fellowDistance", &QmrShadowMap::fellowDistance);
    fields.Add("shader", &QmrShadowMap::shader);
    fields.Add("qmrShadowBias", &QmrShadowMap::qmrShadowBias);
    fields.Add("shadowStrong", &QmrShadowMap::shadowStrong);
    fields.Add("shadowEnable", &QmrShadowMap::shadowEnable);
    fields.Add("YOffset", &QmrShadowMap::YOffset);
    fields.Add("orthographicSize", &QmrShadowMap::orthographicSize);
    fields.Add("eShadowmapCasterShader", &QmrShadowMap::eShadowmapCasterShader);
    fields.Add("shadowmapCasterShader", &QmrShadowMap::shadowmapCasterShader);
    fields.Add("shadowType", &QmrShadowMap::shadowType);
    fields.Add("esmCtrl", &QmrShadowMap::esmCtrl);
    fields.Add("roleLightCtrl", &QmrShadowMap::roleLightCtrl);
    fields.Add("roleSHSaturation", &QmrShadowMap::roleSHSaturation);
}

void QmrShadowMap::OnLateUpdate() {
    fellowDistance = std::max(kMinDistance, fellowDistance);
    // Without a light the frame ends here, and the globals keep their last values.
    const Ref<Light> light = m_light.Find(*this);
    if (!light) return;
    PublishPointLight(*light);
    if (!shader) shader = Shader::Require("Qmr/ShadowMap");
    // The light's own shadows go off while this component supplies them, and come back as hard
    // ones when it does not.
    light->shadows = shadowEnable ? LightShadows::None : LightShadows::Hard;

    // Both passes publish matrices of this camera, so it has to be in place first.
    PlaceCamera();
    light->type == LightType::Point ? PointPass() : DirectPass();
    Shader::globals().SetFloat("_RoleLightCtrl", roleLightCtrl);
    Shader::globals().SetFloat("_RoleSHSaturation", roleSHSaturation);
}

void QmrShadowMap::PlaceCamera() {
    // The camera shares the light's object, so it looks along the light and moves with it.
    if (!cam) cam = gameObject()->GetOrAddComponent<Camera>();
    cam->SetEnabled(false);
    SetUpShadowCamera(*cam);
    cam->cullingMask = layerMark;
    cam->orthographicSize = orthographicSize;
    cam->orthographic = true;
    cam->fieldOfView = 160;
    cam->nearClipPlane = 0.01f;
    // The point aimed at lies halfway through the depth: with a distance of 5 it is 5 away and the
    // far plane is at 10.
    cam->farClipPlane = 2 * fellowDistance;
    cam->SetAspect(1);
    // With the target at the origin, an offset of 1, a distance of 5 and a light that shines
    // straight down, the light goes to height 6. Without a target it stays where it is.
    if (target) transform()->SetPosition(target->position() + kUp * YOffset - transform()->forward() * fellowDistance);
}

void QmrShadowMap::DirectPass() {
    orthographicSize = std::min(orthographicSize, kMaxOrthographicSize);
    PropertySheet& globals = Shader::globals();
    globals.SetMatrix(ids()._QmrShadowMap_VP, cam->worldToClipMatrix());
    globals.SetInt("shadowType", static_cast<int>(shadowType));
    globals.SetFloat(ids()._QmrShadowStrong, 1 - shadowStrong);
    globals.SetFloat("QmrSMTextureSizeInv", 1.f / edge());
    globals.SetFloat("esm_ctrl", esmCtrl);

    if (!shadowmapCasterShader) shadowmapCasterShader = Shader::Require("ESM/ShadowmapCaster");
    if (!eShadowmapCasterShader) eShadowmapCasterShader = Shader::Require("ESM/E_ShadowmapCaster");
    if (!ShadowMapCasterMat) ShadowMapCasterMat = Create<Material>(eShadowmapCasterShader);
    // The receivers are told to skip the shadow, and the textures stay on loan for when it is
    // switched on again.
    if (!shadowEnable) return globals.SetInt(kEnable, 0);

    FitShadowTexture(smTex, edge(), kDepth);
    cam->targetTexture = smTex;
    cam->RenderWithShader(shadowmapCasterShader);
    // By then OnDisable has returned the textures and cleared the enable flag. Going on would
    // borrow a texture again and raise the flag for a component that is off.
    if (!isActiveAndEnabled()) return;  // a hook of the camera has switched it off

    const bool exponential = shadowType == ShadowType::ESM;
    // In HARD mode the second texture goes back to the pool, and the global below is then set to
    // none.
    exponential ? ConvertToExponential() : DropShadowTexture(esmTex, TextureSource::Pool);
    globals.SetFloat("esmNormalBias", exponential ? 0 : qmrShadowBias);
    globals.SetTexture("smTex", smTex);
    globals.SetTexture("esmTex", esmTex);
    // Raised last, once the textures and the bias belong to the same frame.
    globals.SetInt(kEnable, 1);
}

void QmrShadowMap::ConvertToExponential() {
    // Half the edge of the depth texture: 256 gives 128, and the stored 2018 gives 1009.
    FitShadowTexture(esmTex, edge() / 2, kExponential);
    ShadowMapCasterMat->SetMainTexture(smTex);
    const RenderStateScope scope;
    Graphics::Blit(smTex, esmTex, ShadowMapCasterMat, 0);
}

void QmrShadowMap::PointPass() {
    FitShadowTexture(rt, edge(), kPointDepth);
    PropertySheet& globals = Shader::globals();
    // The far plane is twice the distance, so a distance of 5 gives 0.1. The third parameter below
    // carries this value, or 0 while the shadow is off.
    const float inverseFar = 1 / cam->farClipPlane;
    globals.SetVector(ids()._QmrShadowMapParams, {1.f / rt->size(), 1 - shadowStrong, shadowEnable ? inverseFar : 0});
    // This flag belongs to the direct path, so it is 0 for a point light even while its shadow is
    // drawn.
    globals.SetInt(kEnable, 0);
    if (!shadowEnable) return;

    globals.SetMatrix(ids()._QmrShadowMap_V, cam->worldToCameraMatrix());
    globals.SetMatrix(ids()._QmrShadowMap_VP, cam->worldToClipMatrix());
    globals.SetFloat(ids()._QmrShadowMapFatClipPlaneInv, inverseFar);
    globals.SetFloat(ids()._QmrShadowStrong, 1 - shadowStrong);
    globals.SetVector(ids()._QmrShadowBais, BiasPerSample(qmrShadowBias));
    globals.SetTexture(ids()._QmrShadowMapTexture, rt);
    cam->targetTexture = rt;
    cam->RenderWithShader(shader);
    ParkShadowCamera(cam);
}

// Globals outlive the component, so they are reset here. The camera lets go of its target before
// the textures return to the pool, where others may borrow them.
void QmrShadowMap::OnDisable() {
    Shader::globals().SetInt(kEnable, 0);
    Shader::globals().SetFloat(ids()._QmrShadowMapFatClipPlaneInv, 0);
    ParkShadowCamera(cam);
    for (Ref<RenderTexture>* texture : {&rt, &smTex, &esmTex}) DropShadowTexture(*texture, TextureSource::Pool);
}

// The material survives disabling, so switching the component off and on does not build it anew.
void QmrShadowMap::OnDestroy() { DestroyImmediate(ShadowMapCasterMat); }

}  // namespace Tavlo
