/*
 * Keeps the list of enabled lights and turns it, with the render settings, into shader values for
 * one draw. Lights enter and leave the list as they are enabled and disabled. Publish writes fog,
 * light map and ambient light, then has PublishLights choose the lights for the draw's layer. The
 * features it returns tell whether extra lights and a light map are in use.
 */
#include "engine/graphics/Lighting.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace Morvex {
namespace {

constexpr size_t kMaxExtraLights = 4;
// Below any cosine, so the cone of a point light cannot be confused with that of a spot light.
constexpr float kNoCone = -2;

constexpr PropertyId kMainLightDirection = "morvex_MainLightDirection";
constexpr PropertyId kMainLightColor = "morvex_MainLightColor";
constexpr PropertyId kLightPositions = "morvex_LightPositions";
constexpr PropertyId kLightColors = "morvex_LightColors";
constexpr PropertyId kLightCones = "morvex_LightCones";
constexpr PropertyId kAmbient = "morvex_SH";
constexpr PropertyId kLightmap = "morvex_Lightmap";
constexpr PropertyId kLightmapTiling = "morvex_LightmapST";
constexpr PropertyId kFogColor = "morvex_FogColor";
constexpr PropertyId kFogParams = "morvex_FogParams";

Vector4 Radiance(const Light& light) { return light.color.ToVector() * light.intensity; }

}  // namespace

void Light::Describe(Fields<Light>& fields) {
    fields.Add("type", &Light::type);
    fields.Add("color", &Light::color);
    fields.Add("intensity", &Light::intensity);
    fields.Add("range", &Light::range);
    fields.Add("spotAngle", &Light::spotAngle);
    fields.Add("cullingMask", &Light::cullingMask);
    fields.Add("shadows", &Light::shadows);
}

void Light::OnEnable() { Service<Lighting>().lights.push_back(this); }
// The list holds bare pointers, so a light has to leave it before it is gone.
void Light::OnDisable() { std::erase(Service<Lighting>().lights, this); }

Lighting::Features Lighting::Publish(const DrawCall& call, Vector3 eye, PropertySheet& values) {
    const RenderSettings& settings = RenderSettings::current();
    values.SetColor(kFogColor, settings.fogColor);
    // The first number is 0 while fog is off, and the mode's value otherwise.
    values.SetVector(kFogParams, {settings.fog ? static_cast<int>(settings.fogMode) : 0, settings.fogDensity,
                                  settings.fogStartDistance, settings.fogEndDistance});

    const Renderer* renderer = call.renderer;
    const bool mapped =
        renderer && renderer->lightmapIndex >= 0 && renderer->lightmapIndex < std::ssize(settings.lightmaps);
    // Set to null when there is no map, so that a sheet used again does not keep the map of an
    // earlier draw.
    values.SetTexture(kLightmap, mapped ? settings.lightmaps[renderer->lightmapIndex].lightmapColor : nullptr);
    // Also without a light map, since paint is laid out by it.
    values.SetVector(kLightmapTiling, renderer ? renderer->lightmapScaleOffset : Vector4());
    // Probes are for renderers without a light map, sampled at the center of their bounds. Other
    // draws, also those without a renderer, get the ambient probe of the settings.
    const bool probed = renderer && !mapped && !settings.lightProbes.isEmpty();
    values.SetVectorArray(
        kAmbient, probed ? settings.lightProbes.Interpolate(renderer->bounds().center) : settings.ambientProbe());

    return {PublishLights(call.layer, eye, values), mapped};
}

bool Lighting::PublishLights(int layer, Vector3 eye, PropertySheet& values) {
    const Light* main = nullptr;
    // A member that is cleared rather than a local, so its memory is reused from draw to draw.
    _byDistance.clear();
    for (const Light* light : lights) {
        if (!Layers::Contains(light->cullingMask, layer)) continue;
        if (light->type == LightType::Directional) {
            // The strict comparison keeps the earlier of two equals: among intensities 1, 2 and 2,
            // the second light wins.
            if (!main || light->intensity > main->intensity) main = light;
        } else if (const float distance = glm::distance(eye, light->transform()->position()); distance >= 0) {
            // A distance that is not a number fails the test above, and so cannot upset the order
            // of the sort.
            _byDistance.emplace_back(distance, light);
        }
    }
    // Negated to point toward the light. Without a directional light the direction is up and the
    // color zero.
    values.SetVector(kMainLightDirection, {main ? -main->transform()->forward() : kUp, 0});
    values.SetVector(kMainLightColor, main ? Radiance(*main) : Vector4());

    // Nearest first, since only the first kMaxExtraLights are published.
    std::ranges::sort(_byDistance);
    std::array<Vector4, kMaxExtraLights> positions, colors, cones;
    for (size_t slot = 0; slot < std::min(kMaxExtraLights, _byDistance.size()); ++slot) {
        const Light& light = *_byDistance[slot].second;
        // The fourth number is one over the squared range, 0.01 for a range of 10. The lower bound
        // avoids dividing by zero for a range of 0.
        positions[slot] = {light.transform()->position(), 1 / std::max(light.range * light.range, 1e-8f)};
        colors[slot] = Radiance(light);
        // The angle is the whole cone, so half of it counts: 30 degrees gives the cosine of 15,
        // about 0.966.
        cones[slot] = light.type == LightType::Spot
                          ? Vector4(-light.transform()->forward(), std::cos(light.spotAngle / 2 * Math::kDeg2Rad))
                          : Vector4(0, 0, 0, kNoCone);
    }
    values.SetVectorArray(kLightPositions, positions);
    values.SetVectorArray(kLightColors, colors);
    values.SetVectorArray(kLightCones, cones);
    return !_byDistance.empty();
}

}  // namespace Morvex
