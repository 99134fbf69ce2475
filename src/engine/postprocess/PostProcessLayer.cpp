/*
 * Turns the exposure blended from the volumes into one gain, and draws the camera's picture
 * through the colour-grading material with it. A layer that got no resources from Init fetches the
 * built-in set on its first draw, and that set is made once and kept in a service.
 */
#include "engine/postprocess/PostProcessLayer.h"

#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"
#include "engine/postprocess/PostProcessVolume.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Morvex {
namespace {

constexpr float kGamma = 2.2f;

struct BuiltInResources {
    Ref<PostProcessResources> resources;
};

}  // namespace

Ref<PostProcessResources> PostProcessResources::Load(std::string_view name) {
    if (name != kBuiltInName) return nullptr;
    Ref<PostProcessResources>& resources = Service<BuiltInResources>().resources;
    if (!resources) {
        resources = Create<PostProcessResources>();
        resources->SetName(std::string(name));
        resources->colorGrading = Material::New("Hidden/ColorGrading");
    }
    return resources;
}

void PostProcessLayer::Describe(Fields<PostProcessLayer>& fields) {
    fields.Add("volumeTrigger", &PostProcessLayer::volumeTrigger);
    fields.Add("volumeLayer", &PostProcessLayer::volumeLayer);
}

// An exposure of 2.2 gives 2^(2.2 / 2.2) = 2, which is about 4.6 times the linear light.
float PostProcessLayer::gain() const {
    // Stops count in linear light, and pictures are in gamma space.
    return isActiveAndEnabled() ? std::exp2(PostProcessVolume::Blend(volumeLayer, volumeTrigger).postExposure / kGamma)
                                : 1;
}

void PostProcessLayer::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!_resources) _resources = PostProcessResources::Load();
    // Set just before the draw, since layers with the same resources share this material and would
    // overwrite each other's gain.
    _resources->colorGrading->SetFloat("_Gain", gain());
    Graphics::Blit(source, destination, _resources->colorGrading);
}

}  // namespace Morvex
