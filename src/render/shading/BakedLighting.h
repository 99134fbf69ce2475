#pragma once

#include <set>

#include "engine/graphics/RenderSettings.h"

namespace Tavlo {

/// Notes, for inspection, where in the light maps its object's mesh renderer lies.
class LightMapViewer final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<LightMapViewer>& fields);

    int _lightMapIndex = -1;
    Morvex::Vector4 _lightMaplightmapScaleOffset;

private:
    void OnStart() override;
};

/// Takes a copy of the scene's light probes, for inspection, whenever it is enabled.
class LightProbeHelper final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<LightProbeHelper>& fields);

    std::set<int> selects;
    std::vector<Morvex::SphericalHarmonics> bakedProbes;
    std::vector<float> scales;

private:
    void OnEnable() override;
};

/// A marker that scenes carry.
class LightMapSeter final : public Morvex::Behaviour {};

}  // namespace Tavlo
