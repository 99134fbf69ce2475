/*
 * Holds the render settings in use as one shared value and computes ambient light from them or
 * from baked probes. Enabling a SceneLighting copies its settings into that value and puts it on a
 * stack; disabling the top one copies in those of the next below. Since these are copies, a change
 * made through current() does not reach the component and is lost at the next switch.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/base/Service.h"
#include "engine/scene/Fields.h"

namespace Morvex {
namespace {

// Plain pointers in the order of enabling, the last being the one whose settings were copied most
// recently. OnDisable has to take each one out before it goes away.
struct EnabledLightings {
    std::vector<const SceneLighting*> stack;
};

}  // namespace

void LightmapData::Describe(Fields<LightmapData>& fields) {
    fields.Add("lightmapColor", &LightmapData::lightmapColor);
    fields.Add("lightmapDir", &LightmapData::lightmapDir);
    fields.Add("shadowMask", &LightmapData::shadowMask);
}

void LightProbes::Describe(Fields<LightProbes>& fields) {
    fields.Add("positions", &LightProbes::positions);
    fields.Add("bakedProbes", &LightProbes::bakedProbes);
}

SphericalHarmonics LightProbes::Interpolate(Vector3 position) const {
    SphericalHarmonics sum;
    float total = 0;
    // Stops at the shorter list, so a position without a baked probe, or the reverse, is ignored.
    for (size_t probe = 0; probe < std::min(positions.size(), bakedProbes.size()); ++probe) {
        const Vector3 offset = positions[probe] - position;
        // The weight falls with the fourth power of the distance: probes at distances 1 and 2
        // weigh about 1 and 1/16, or 94% and 6% of the result. The small addend keeps the weight
        // finite at a probe's own position.
        const float squared = glm::dot(offset, offset) + 1e-4f, weight = 1 / (squared * squared);
        for (size_t row = 0; row < sum.size(); ++row) sum[row] += bakedProbes[probe][row] * weight;
        total += weight;
    }
    for (Vector4& row : sum) row *= total > 0 ? 1 / total : 0;
    return sum;
}

void RenderSettings::Describe(Fields<RenderSettings>& fields) {
    fields.Add("ambientMode", &RenderSettings::ambientMode);
    fields.Add("ambientSkyColor", &RenderSettings::ambientSkyColor);
    fields.Add("ambientEquatorColor", &RenderSettings::ambientEquatorColor);
    fields.Add("ambientGroundColor", &RenderSettings::ambientGroundColor);
    fields.Add("ambientIntensity", &RenderSettings::ambientIntensity);
    fields.Add("fog", &RenderSettings::fog);
    fields.Add("fogMode", &RenderSettings::fogMode);
    fields.Add("fogColor", &RenderSettings::fogColor);
    fields.Add("fogDensity", &RenderSettings::fogDensity);
    fields.Add("fogStartDistance", &RenderSettings::fogStartDistance);
    fields.Add("fogEndDistance", &RenderSettings::fogEndDistance);
    fields.Add("skybox", &RenderSettings::skybox);
    fields.Add("lightmaps", &RenderSettings::lightmaps);
    fields.Add("lightmapsMode", &RenderSettings::lightmapsMode);
    fields.Add("lightProbes", &RenderSettings::lightProbes);
}

RenderSettings& RenderSettings::current() { return Service<RenderSettings>(); }

SphericalHarmonics RenderSettings::ambientProbe() const {
    // Any mode but Trilight counts as flat. All three colours are then equal, so slope and bend
    // vanish and the constant alone remains.
    const bool flat = ambientMode != AmbientMode::Trilight;
    const Vector4 sky = ambientSkyColor.ToVector() * ambientIntensity;
    const Vector4 equator = flat ? sky : ambientEquatorColor.ToVector() * ambientIntensity;
    const Vector4 ground = flat ? sky : ambientGroundColor.ToVector() * ambientIntensity;

    // The parabola in y through the three colours, with yy written as (1 - zz - (xx - yy)) / 2.
    const Vector4 slope = (sky - ground) / 2.f, halfBend = ((sky + ground) / 2.f - equator) / 2.f;
    SphericalHarmonics probe;
    for (int channel = 0; channel < 3; ++channel) {
        // With sky 0.8, equator 0.5 and ground 0.4 the slope is 0.2, the half bend 0.05 and the
        // constant 0.55. Straight up this gives 0.55 + 0.2 + 0.05 = 0.8, straight down 0.55 - 0.2
        // + 0.05 = 0.4, and along x or z 0.55 - 0.05 = 0.5.
        probe[channel] = {0, slope[channel], 0, equator[channel] + halfBend[channel]};
        probe[3 + channel].z = probe[6][channel] = -halfBend[channel];
    }
    return probe;
}

void SceneLighting::Describe(Fields<SceneLighting>& fields) { fields.Inherit<RenderSettings>(); }

void SceneLighting::OnEnable() {
    Service<EnabledLightings>().stack.push_back(this);
    current() = *this;
}

void SceneLighting::OnDisable() {
    auto& stack = Service<EnabledLightings>().stack;
    // Has to be read before the erase. If A and then B were enabled, disabling A leaves the
    // current settings alone, while disabling B brings back A's.
    const bool wasCurrent = !stack.empty() && stack.back() == this;
    std::erase(stack, this);
    if (wasCurrent) current() = stack.empty() ? RenderSettings() : static_cast<const RenderSettings&>(*stack.back());
}

}  // namespace Morvex
