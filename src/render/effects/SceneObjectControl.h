#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

enum class ControlType {
    None,
    Active,
    LightIntensity,
    QmrVexaSceneSelfGlow,
    QmrFXCommonColor,
    PostProcessVolumePostExposure
};

/// One thing on its object that differs between a scene's "on" and "off" looks. A material is changed for all that
/// share it.
class SceneObjectControl final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<SceneObjectControl>& fields);

    void SetState(bool on);

    ControlType type = ControlType::None;
    float floatValueOn = 0.3f;
    float floatValueOff = 0.4f;
    Morvex::Color colorOn = Morvex::Colors::kWhite;
    Morvex::Color colorOff = Morvex::Colors::kWhite;
    bool isOn = true;

private:
    void SetLightIntensity(float intensity);
    void SetQmrVexaSceneSelfGlow(float glow);
    void SetQmrFXCommonColor(Morvex::Color color);
    void SetPostProcessVolumePostExposure(float exposure);
};

/// Switches a list of controls together, first when the scene starts.
class SceneObjectControlGroup final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<SceneObjectControlGroup>& fields);

    void SetState(bool on);

    std::vector<Morvex::Ref<SceneObjectControl>> nodes;
    bool isOn = true;
    bool isOnStartTime = true;

private:
    void OnStart() override { SetState(isOnStartTime); }
};

}  // namespace Tavlo
