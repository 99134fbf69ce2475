/*
 * Switches a scene object between an on and an off state by setting one aspect of it: a light, a
 * material property, the exposure of a post-process volume or its activity. SetState records the
 * state, picks the on or off value and passes it to the setter that `type` selects. Each setter
 * looks up its component at the time of the call, and logs an error with the object's name when
 * something it needs is absent. A group passes one state on to all its nodes.
 */
#include "render/effects/SceneObjectControl.h"

#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/postprocess/PostProcessVolume.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void SceneObjectControl::Describe(Fields<SceneObjectControl>& fields) {
    fields.Add("type", &SceneObjectControl::type);
    fields.Add("floatValueOn", &SceneObjectControl::floatValueOn);
    fields.Add("floatValueOff", &SceneObjectControl::floatValueOff);
    fields.Add("colorOn", &SceneObjectControl::colorOn);
    fields.Add("colorOff", &SceneObjectControl::colorOff);
    fields.Add("isOn", &SceneObjectControl::isOn);
}

void SceneObjectControl::SetState(bool on) {
    // Recorded before the switch, so the state is kept even for type None or when a setter finds
    // nothing to change.
    isOn = on;
    const float value = on ? floatValueOn : floatValueOff;
    switch (type) {
        case ControlType::None: return;
        case ControlType::Active: return gameObject()->SetActive(true);  // in both states: stored scenes rely on it
        case ControlType::LightIntensity: return SetLightIntensity(value);
        case ControlType::QmrVexaSceneSelfGlow: return SetQmrVexaSceneSelfGlow(value);
        case ControlType::QmrFXCommonColor: return SetQmrFXCommonColor(on ? colorOn : colorOff);
        case ControlType::PostProcessVolumePostExposure: return SetPostProcessVolumePostExposure(value);
    }
}

void SceneObjectControl::SetLightIntensity(float intensity) {
    const Ref<Light> light = GetComponent<Light>();
    if (!light) return Log::Error("light is null, name:{}", name());
    light->intensity = intensity;
}

void SceneObjectControl::SetQmrVexaSceneSelfGlow(float glow) {
    constexpr PropertyId kPower = "_MetallicGlossMapPower";
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) return Log::Error("mesh is null, name:{}", name());
    if (!renderer->sharedMaterial()) return Log::Error("material is null, name:{}", name());
    // The property packs several values in one vector, so it is read, changed in y and written
    // back: (1, 0.5, 0, 0) with a glow of 2 becomes (1, 2, 0, 0). The material is the shared one,
    // so every renderer that uses it changes too.
    Vector4 power = renderer->sharedMaterial()->GetVector(kPower);
    power.y = glow;
    renderer->sharedMaterial()->SetVector(kPower, power);
}

void SceneObjectControl::SetQmrFXCommonColor(Color color) {
    // Accepts renderers of any kind, where the glow above asks for a mesh renderer.
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return Log::Error("mesh is null, name:{}", name());
    if (!renderer->sharedMaterial()) return Log::Error("material is null,name:{}", name());
    renderer->sharedMaterial()->SetColor("_Color", color);
}

void SceneObjectControl::SetPostProcessVolumePostExposure(float exposure) {
    const Ref<PostProcessVolume> volume = GetComponent<PostProcessVolume>();
    if (!volume) return Log::Error("PostProcessVolume is null,name:{}", name());
    const Ref<PostProcessProfile> profile = volume->profile();
    // Colour grading is an optional part of a profile, so it is tested as well as the profile
    // itself.
    if (!profile || !profile->colorGrading) return Log::Error("ColorGrading is null,name:{}", name());
    profile->colorGrading->postExposure = exposure;
}

void SceneObjectControlGroup::Describe(Fields<SceneObjectControlGroup>& fields) {
    fields.Add("nodes", &SceneObjectControlGroup::nodes);
    fields.Add("isOn", &SceneObjectControlGroup::isOn);
    fields.Add("isOnStartTime", &SceneObjectControlGroup::isOnStartTime);
}

void SceneObjectControlGroup::SetState(bool on) {
    isOn = on;
    for (const Ref<SceneObjectControl>& control : nodes) {
        // Empty entries are skipped. Each control also records the state for itself, so one that
        // is set singly afterwards can differ from its group.
        if (control) control->SetState(on);
    }
}

}  // namespace Tavlo
