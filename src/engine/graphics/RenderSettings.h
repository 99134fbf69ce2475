#pragma once

#include <array>

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

enum class AmbientMode { Trilight = 1, Flat = 3 };
enum class FogMode { Linear = 1, Exponential, ExponentialSquared };
enum class LightmapsMode { NonDirectional, CombinedDirectional };

/// Light from all directions, to the second order. For red, green and blue the factors of (x, y, z, 1); then for each
/// those of (xy, yz, zz, zx); last the three factors of xx - yy.
using SphericalHarmonics = std::array<Vector4, 7>;

struct LightmapData {
    static void Describe(Fields<LightmapData>& fields);

    Ref<Texture2D> lightmapColor;
    Ref<Texture2D> lightmapDir;
    Ref<Texture2D> shadowMask;
};

/// Baked light at points of the scene. It takes the place of the ambient light on renderers without a light map.
struct LightProbes {
    static void Describe(Fields<LightProbes>& fields);

    bool isEmpty() const { return positions.empty() || bakedProbes.empty(); }
    /// Weighted by nearness.
    SphericalHarmonics Interpolate(Vector3 position) const;

    std::vector<Vector3> positions;
    std::vector<SphericalHarmonics> bakedProbes;
};

/// The light, fog and sky that all cameras share.
struct RenderSettings {
    static void Describe(Fields<RenderSettings>& fields);
    static RenderSettings& current();

    SphericalHarmonics ambientProbe() const;

    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientSkyColor{0.3f, 0.3f, 0.3f};  // also the flat colour
    Color ambientEquatorColor{0.2f, 0.2f, 0.2f};
    Color ambientGroundColor{0.1f, 0.1f, 0.1f};
    float ambientIntensity = 1;

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Colors::kGray;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    Ref<Material> skybox;

    std::vector<LightmapData> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    LightProbes lightProbes;

    /// Only kept: there is no deferred pipeline.
    Ref<Shader> customDeferredShading;
};

/// How a scene stores its render settings. They become current when it is enabled; disabling it brings back those of
/// the one enabled before it, or the defaults.
class SceneLighting final : public Behaviour, public RenderSettings {
public:
    static void Describe(Fields<SceneLighting>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Morvex
