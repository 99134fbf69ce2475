/*
 * Helpers that the shadow components call each frame: they fit and drop textures, set up and park
 * cameras, and publish a point light. A texture must be dropped with the source it was made from,
 * since one kind is returned to the pool and the other destroyed.
 */
#include "render/lighting/ShadowTextures.h"

#include <algorithm>

#include "engine/graphics/Gpu.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

bool FitShadowTexture(Ref<RenderTexture>& texture, int edge, const ShadowTextureKind& kind) {
    // Just the width is compared, so a texture variable has to keep to one kind.
    if (texture && texture->width() == edge) return false;
    DropShadowTexture(texture, kind.source);
    // The search stops before the last format. If none of the earlier ones is supported, the
    // iterator rests on the last, which is taken unasked.
    const RenderTextureFormat format =
        *std::find_if(kind.formats.begin(), kind.formats.end() - 1, Gpu::SupportsRenderTextureFormat);
    texture = kind.source == TextureSource::Pool ? RenderTexture::GetTemporary(edge, edge, kind.depth, format)
                                                 : Create<RenderTexture>(edge, edge, kind.depth, format);
    texture->SetFilterMode(kind.filter);
    texture->SetName(fmt::format("{}{}", kind.name, FormatName(format)));
    return true;
}

void DropShadowTexture(Ref<RenderTexture>& texture, TextureSource source) {
    const Ref<RenderTexture> dropped = std::exchange(texture, nullptr);
    source == TextureSource::Pool ? RenderTexture::ReleaseTemporary(dropped) : DestroyImmediate(dropped);
}

void SetUpShadowCamera(Camera& camera) {
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Colors::kWhite;
    camera.shadowCastersOnly = true;
}

void ParkShadowCamera(const Ref<Camera>& camera) {
    if (!camera) return;
    camera->targetTexture = nullptr;
    camera->SetEnabled(false);
}

void PublishPointLight(const Light& light) {
    if (light.type != LightType::Point) return;
    // Keeps the division below from meeting a zero. A range of 5 is sent as 1/25, or 0.04.
    const float range = std::max(light.range, 0.00001f);
    const Vector4 color = light.color.ToVector() * light.intensity;
    // Approximates the step from gamma to linear; 0.5 becomes about 0.22. Negative channels are
    // cut first, as a fractional power of them is not a number.
    const auto linear = [](float channel) { return std::pow(std::max(channel, 0.f), 2.2f); };
    Shader::globals().SetVector("QmrPointLightPosition", {light.transform()->position(), 1 / (range * range)});
    Shader::globals().SetColor("QmrPointLightColor", {linear(color.r), linear(color.g), linear(color.b), color.a});
}

Vector4 BiasPerSample(float bias) { return Vector4(1, 1.1f, 1.2f, 1.3f) * bias; }

const Ref<Light>& OwnLight::Find(const Component& owner) {
    if (!_light) _light = owner.GetComponent<Light>();
    // The flag silences just the message; the search is repeated on each call, so a light added
    // later is found.
    if (!_light && !std::exchange(_reported, true))
        Log::Error("{} needs a light on \"{}\"", TypeName(typeid(owner)), owner.name());
    return _light;
}

}  // namespace Tavlo
