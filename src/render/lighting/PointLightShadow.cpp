/*
 * Draws a point light's shadow with a child camera and feeds the result to the shaders as globals.
 * Each late update finds the light, publishes it, fits the texture, places the camera and then
 * publishes the camera's matrix with the shadow's parameters. The shader keyword is set apart from
 * this, when a viewing camera's hooks call in through the second component.
 */
#include "render/lighting/PointLightShadow.h"

#include "engine/graphics/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view kCameraName = "Qmr Point light shadow Camera";
constexpr PropertyId kKeyword = "QMR_MAIN_POINT_LIGHT";
constexpr RenderTextureFormat kFormats[] = {RenderTextureFormat::RHalf, RenderTextureFormat::R8,
                                            RenderTextureFormat::Default};
constexpr ShadowTextureKind kDistance{TextureSource::Own, 8, kFormats, FilterMode::Bilinear, "rt"};

}  // namespace

void QmrForwardBasePointLight::Describe(Fields<QmrForwardBasePointLight>& fields) {
    fields.Add("textureSize", &QmrForwardBasePointLight::textureSize);
    fields.Add("layerMark", &QmrForwardBasePointLight::layerMark);
    fields.Add("fov", &QmrForwardBasePointLight::fov);
    fields.Add("shader", &QmrForwardBasePointLight::shader);
    fields.Add("qmrShadowBias", &QmrForwardBasePointLight::qmrShadowBias);
    fields.Add("shadowStrong", &QmrForwardBasePointLight::shadowStrong);
    fields.Add("shadowEnable", &QmrForwardBasePointLight::shadowEnable);
}

// The first call may come before a late update has made the camera, so it runs one. Without a
// light there is still no camera afterwards, hence the second test.
void QmrForwardBasePointLight::UpdateShadowMap() {
    if (!cam) OnLateUpdate();
    if (cam) cam->Render();
}

// The state is read at each call, so a hook that still refers to a disabled light turns the
// keyword off.
void QmrForwardBasePointLight::OnPreRenderToCamera() { Shader::SetKeyword(kKeyword, isActiveAndEnabled()); }

void QmrForwardBasePointLight::OnLateUpdate() {
    const Ref<Light> light = m_light.Find(*this);
    if (!light) return;
    PublishPointLight(*light);
    if (!shader) shader = Shader::Require("Qmr/Shadow/SimplePointLightShadow");
    light->SetEnabled(false);
    light->shadows = LightShadows::None;

    // The order matters: the camera takes the texture as its target, and publishing needs both the
    // camera's matrix and the texture's size.
    const bool isNew = FitShadowTexture(rt, static_cast<int>(textureSize), kDistance);
    PlaceCamera(light->range);
    Publish(light->range);
    // The camera's enabled flag still tells last frame's state here, so the clear runs when the
    // shadow has just been switched off or the texture is new, not on every frame. It must come
    // before the flag is set below.
    if (!shadowEnable && (isNew || cam->enabled())) {
        // The receivers go on reading it, so it must hold no shadow.
        const RenderStateScope scope;
        RenderTexture::SetActive(rt);
        Graphics::Clear(true, true, Colors::kWhite);
    }
    cam->SetEnabled(shadowEnable);
}

void QmrForwardBasePointLight::PlaceCamera(float range) {
    if (!cam) cam = GetComponentInChildren<Camera>();
    // A camera of another name below this object serves some other purpose and is left alone; a
    // new one is made instead.
    if (!cam || cam->name() != kCameraName)
        cam = GameObject::New(std::string(kCameraName), transform())->AddComponent<Camera>();
    if (cam->transform() != transform()) cam->transform()->SetParent(transform());
    cam->transform()->SetPosition(transform()->position());
    // These are world angles, so the view does not turn with the light.
    cam->transform()->SetEulerAngles({90, 0, 0});

    SetUpShadowCamera(*cam);
    cam->cullingMask = layerMark;
    cam->orthographic = false;
    cam->farClipPlane = range;
    cam->nearClipPlane = 0.01f;
    cam->fieldOfView = fov;
    cam->SetReplacementShader(shader);
    cam->targetTexture = rt;
}

void QmrForwardBasePointLight::Publish(float range) const {
    PropertySheet& globals = Shader::globals();
    globals.SetMatrix("_QmrToPointShadowMatrix", cam->worldToClipMatrix());
    globals.SetVector("_QmrPointLightShadowData", {transform()->position(), 1 / range});
    globals.SetVector("_QmrShadowBais", BiasPerSample(qmrShadowBias));
    // The strength goes out as its complement, 0.7 as 0.3. The first value is the width of a
    // texel, 1/256 at the smallest size.
    globals.SetVector("_QmrShadowMapParams", {1.f / rt->size(), 1 - shadowStrong, 1 / range});
    globals.SetTexture("_QmrPointLightShadow", rt);
}

void QmrForwardBasePointLight::OnDisable() {
    if (cam) DestroyImmediate(cam->gameObject());
    DropShadowTexture(rt, TextureSource::Own);
    Shader::DisableKeyword(kKeyword);
}

void QmrPointLightShadow::Describe(Fields<QmrPointLightShadow>& fields) {
    fields.Add("pointLight", &QmrPointLightShadow::pointLight);
}

void QmrPointLightShadow::OnPreRender() {
    if (pointLight) pointLight->OnPreRenderToCamera();
}

void QmrPointLightShadow::OnPostRender() {
    if (pointLight) pointLight->OnPostRenderToCamera();
}

}  // namespace Tavlo
