/*
 * Keeps the shaders' global variables in step with the scene: time, fog, sky, character light,
 * weather and up to four skill lights. The full manager publishes everything once when it is
 * created, then time and the claimed skill lights each frame, and the rest every 60 frames or on
 * request. Fog and light values can be backed up, replaced for a while and restored. The
 * skill-light slots and the clocks live in services rather than in a manager, so the static slot
 * functions work without an instance. The manager in the Tavlo namespace drives only a clock.
 */
#include "render/shading/ShaderVariableManager.h"

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "render/effects/EffectLod.h"
#include "render/shading/ShaderCommonRes.h"
#include "render/shading/ShaderPropertyID.h"

using namespace Morvex;

namespace {

constexpr int kFramesPerRefresh = 60;
constexpr Vector4 _GrabTexMobile_TexelSize{0.25f, 0.25f, 1, 1};

/// It starts over before a float loses the precision that shaders animate with.
struct ShaderClock {
    // Subtracting the period instead of setting zero keeps the overshoot: 89.99 plus a frame of
    // 0.02 gives 90.01, which becomes 0.01. Shader animation stays smooth across the wrap only if
    // it repeats within 90 seconds.
    float Advance() {
        constexpr float kPeriod = 90;
        _shaderTime += Time::deltaTime();
        if (_shaderTime > kPeriod) _shaderTime -= kPeriod;
        return _shaderTime;
    }

    float _shaderTime = 0;
};

// A type of its own gets a service of its own, so the two managers do not share a running time.
struct TimeOnlyClock : ShaderClock {};

struct SkillLights {
    std::array<Tavlo::LightData, ShaderVariableManager::MAX_POINT_NUM> _pointLightArr;
};

// Returns a reference, so that edits reach the shared array and not a copy.
auto& slots() { return Service<SkillLights>()._pointLightArr; }

// Guards the slot functions against bad indices. NOT_HAVE_EMPTY_LIGHT, which a failed claim
// returns, is -1 and so ends in the error and a null, on which the callers do nothing.
Tavlo::LightData* FindSlot(int lightIdx, std::string_view operation) {
    if (lightIdx >= 0 && lightIdx < std::ssize(slots())) return &slots()[lightIdx];
    Log::Error("{} lightIdx Error! lightIdx = {}", operation, lightIdx);
    return nullptr;
}

}  // namespace

namespace Tavlo {

// Frees the slot but keeps its shader names, which depend only on its index and are not set again
// for the next user.
void LightData::Reset() {
    SetData(Colors::kWhite, {}, {});
    _isInUse = false;
}

// Does not touch _isInUse: values written to a free slot stay unpublished until the slot is
// claimed.
void LightData::SetData(Color color, Vector4 pos, Vector4 param) {
    _color = color;
    _pos = pos;
    _param = param;
}

// Needs the names from InitShaderNameByIdx, which is why OnUpdate calls CheckAndInitLightData
// before it publishes lights.
void LightData::PassShaderData() const {
    Shader::globals().SetColor(_colorShaderName, _color);
    Shader::globals().SetVector(_posShaderName, _pos);
    Shader::globals().SetVector(_paramShaderName, _param);
}

// Index 2 gives "g_skillLightColor2", "g_skillLightpos2" and "g_skillLightParam2"; note the small
// p in the second.
void LightData::InitShaderNameByIdx(int idx) {
    _colorShaderName = fmt::format("g_skillLightColor{}", idx);
    _posShaderName = fmt::format("g_skillLightpos{}", idx);
    _paramShaderName = fmt::format("g_skillLightParam{}", idx);
}

// Each new manager starts the time again from zero.
void ShaderVariableManager::OnCreate() { Service<TimeOnlyClock>() = {}; }
void ShaderVariableManager::OnUpdate() {
    Shader::globals().SetFloat(s_shaderGlobalTimeId, Service<TimeOnlyClock>().Advance());
}

void ShaderGlobalVariablesSetter::Describe(Fields<ShaderGlobalVariablesSetter>& fields) {
    fields.Add("apply", &ShaderGlobalVariablesSetter::apply);
    fields.Add("dissolveTex", &ShaderGlobalVariablesSetter::dissolveTex);
}

void ShaderGlobalVariablesSetter::OnUpdate() {
    // Reading and clearing the flag in one step means a later change of dissolveTex waits until
    // apply is set again.
    if (std::exchange(apply, false)) Shader::globals().SetTexture("_DissolveTex", dissolveTex);
}

}  // namespace Tavlo

void ShaderVariableManager::Describe(Fields<ShaderVariableManager>& fields) {
    fields.Add("_dirLight", &ShaderVariableManager::_dirLight);
    fields.Add("_fogColor", &ShaderVariableManager::_fogColor);
    fields.Add("_fogColor2", &ShaderVariableManager::_fogColor2);
    fields.Add("_fogColor3", &ShaderVariableManager::_fogColor3);
    fields.Add("_skyboxFogColor", &ShaderVariableManager::_skyboxFogColor);
    fields.Add("g_fogInfo", &ShaderVariableManager::g_fogInfo);
    fields.Add("g_fogCoef", &ShaderVariableManager::g_fogCoef);
    fields.Add("_fogDir", &ShaderVariableManager::_fogDir);
    fields.Add("g_useFog", &ShaderVariableManager::g_useFog);
    fields.Add("_globalSkyBoxFogColor", &ShaderVariableManager::_globalSkyBoxFogColor);
    fields.Add("_globalSkyBoxFogInfo", &ShaderVariableManager::_globalSkyBoxFogInfo);
    fields.Add("g_envInfo", &ShaderVariableManager::g_envInfo);
    fields.Add("_actorSecondLightColor", &ShaderVariableManager::_actorSecondLightColor);
    fields.Add("_actorAmbientColor", &ShaderVariableManager::_actorAmbientColor);
    fields.Add("_actorDirColor", &ShaderVariableManager::_actorDirColor);
    fields.Add("_actorDirIntensity", &ShaderVariableManager::_actorDirIntensity);
    fields.Add("_uiModelCamera", &ShaderVariableManager::_uiModelCamera);
    fields.Add("_isUpdateRealTime", &ShaderVariableManager::_isUpdateRealTime);
    fields.Add("_weatherInfo", &ShaderVariableManager::_weatherInfo);
    fields.Add("_weatherCtrlTex", &ShaderVariableManager::_weatherCtrlTex);
    fields.Add("_isOriginalMarked", &ShaderVariableManager::_isOriginalMarked);
    fields.Add("_isLightMarked", &ShaderVariableManager::_isLightMarked);
    fields.Add("_originalFogColor1", &ShaderVariableManager::_originalFogColor1);
    fields.Add("_originalFogColor2", &ShaderVariableManager::_originalFogColor2);
    fields.Add("_originalFogColor3", &ShaderVariableManager::_originalFogColor3);
    fields.Add("_originalFogInfo", &ShaderVariableManager::_originalFogInfo);
    fields.Add("_originalFogDir", &ShaderVariableManager::_originalFogDir);
    fields.Add("_originalLightIntensity", &ShaderVariableManager::_originalLightIntensity);
    fields.Add("_originalLightColor", &ShaderVariableManager::_originalLightColor);
    fields.Add("_originalAmbientColor", &ShaderVariableManager::_originalAmbientColor);
}

// With slots 0 and 1 in use it claims 2, and with all four in use it returns -1. The claimed slot
// keeps the values it holds until SetLightData is called.
int ShaderVariableManager::PopOutOnePointLight() {
    for (int index = 0; index < MAX_POINT_NUM; ++index) {
        if (slots()[index].IsInUse()) continue;
        slots()[index].SetIsInUse(true);
        return index;
    }
    return NOT_HAVE_EMPTY_LIGHT;
}

void ShaderVariableManager::PushBackOnePointLight(int lightIdx) {
    if (Tavlo::LightData* slot = FindSlot(lightIdx, "PushBackOnePointLight")) slot->Reset();
}

void ShaderVariableManager::SetLightData(int lightIdx, Color color, Vector4 pos, Vector4 param) {
    if (Tavlo::LightData* slot = FindSlot(lightIdx, "SetLightData")) slot->SetData(color, pos, param);
}

void ShaderVariableManager::OnCreate() {
    // Replaces whatever intensity the scene stored, and the default of 0.8.
    _actorDirIntensity = 1;
    // Has to be read before s_Instance is assigned below, or the first manager would take itself
    // for a second one. A manager that is not enabled publishes no fog or lights.
    _isEnable = !Instance();
    if (_isEnable) {
        s_Instance = this;
    } else {
        Log::Error("Instance is not null");
    }

    _globalSkyBoxFogInfo.x = 0;
    g_useFog = 1;
    // Cleared first because the marks are among the described fields: a mark that came in as true
    // would stop the backup on the next line.
    _isOriginalMarked = _isLightMarked = false;
    BackupOriginalFogInfo();
    // The shared rain texture takes precedence over the one set on this component whenever the
    // shared resources exist.
    if (const auto resources = Tavlo::ShaderCommonRes::Instance()) _weatherCtrlTex = resources->_rainDistorTex;
    // The search runs only if no light was assigned, and the object found must also carry a light
    // of directional type. Otherwise _dirLight stays null and the light backup is skipped.
    if (const Ref<GameObject> named = _dirLight ? nullptr : GameObject::Find("Directional light")) {
        const Ref<Light> light = named->GetComponent<Light>();
        if (light && light->type == LightType::Directional) _dirLight = light;
    }

    Shader::globals().SetVector(Tavlo::ShaderPropertyID::GetID("_GrabTextureMobile_TexelSize"),
                                _GrabTexMobile_TexelSize);
    // Starts the distortion flag at 0 instead of its default of 1. UpdateFogInfo overwrites it if
    // an EffectLodManager exists, so this must come before that call.
    g_envInfo.w = 0;
    UpdateFogInfo();
    _leftFrames = kFramesPerRefresh;
    Service<ShaderClock>() = {};
}

void ShaderVariableManager::OnUpdate() {
    Shader::globals().SetFloat("g_time", Service<ShaderClock>().Advance());
    if (!_isEnable) return;
    CheckAndInitLightData();
    UpdatePointLightInfo();
    // The countdown starts at 60, so the 60th update is the first one due. It also runs while
    // _isUpdateRealTime is set, which refreshes every frame.
    const bool due = --_leftFrames <= 0;
    if (due) _leftFrames = kFramesPerRefresh;
    if (due || _isUpdateRealTime) UpdateFogInfo();
}

void ShaderVariableManager::OnDestroy() {
    if (!_isEnable) Log::Error("Instance is not this");
}

void ShaderVariableManager::SetFogTemporary(Color fogColor1, Color fogColor2, Color fogColor3, Vector4 fogInfo,
                                            Vector4 fogDir) {
    // The backup must come before the assignments, or it would save the temporary fog. A second
    // temporary fog does not disturb it, because the mark is already set.
    BackupOriginalFogInfo();
    _fogColor = fogColor1;
    _fogColor2 = fogColor2;
    _fogColor3 = fogColor3;
    g_fogInfo = fogInfo;
    _fogDir = fogDir;
}

void ShaderVariableManager::BackupOriginalFogInfo() {
    if (!std::exchange(_isOriginalMarked, true)) BackupFog();
    // The light has its own mark because it may be missing at first. OnCreate backs up before it
    // searches for a light, so one found there is saved by a later call, such as SetFogTemporary.
    if (BackupLight()) _isLightMarked = true;
}

// Saves the current fog even if a backup exists. Called during a temporary fog, it makes that fog
// the one RevertFogParam brings back.
void ShaderVariableManager::ForceBackupOriginalFogInfo() {
    BackupFog();
    BackupLight();
}

void ShaderVariableManager::BackupFog() {
    _originalFogColor1 = _fogColor;
    _originalFogColor2 = _fogColor2;
    _originalFogColor3 = _fogColor3;
    _originalFogInfo = g_fogInfo;
    _originalFogDir = _fogDir;
}

bool ShaderVariableManager::BackupLight() {
    if (!_dirLight || _isLightMarked) return false;
    _originalLightIntensity = _dirLight->intensity;
    _originalLightColor = _dirLight->color;
    // The ambient colour belongs to the render settings but is saved and restored with the light,
    // so without a light it is neither.
    _originalAmbientColor = RenderSettings::current().ambientSkyColor;
    return true;
}

// Restores only what was marked, and keeps the marks, so the same backup can be restored again.
// The fog fields still wait for the next UpdateFogInfo, while the light and the ambient colour
// change at once.
void ShaderVariableManager::RevertFogParam() {
    if (_isOriginalMarked) {
        _fogColor = _originalFogColor1;
        _fogColor2 = _originalFogColor2;
        _fogColor3 = _originalFogColor3;
        g_fogInfo = _originalFogInfo;
        _fogDir = _originalFogDir;
    }
    if (_dirLight && _isLightMarked) {
        _dirLight->intensity = _originalLightIntensity;
        _dirLight->color = _originalLightColor;
        RenderSettings::current().ambientSkyColor = _originalAmbientColor;
    }
}

// Stores 1 or 0 and publishes at once. The other values go out with it, including a temporary fog
// that was waiting for its refresh.
void ShaderVariableManager::EnableFog(bool enabled) {
    if (!_isEnable) return;
    g_useFog = enabled;
    UpdateFogInfo();
}

void ShaderVariableManager::UpdateFogInfo() {
    if (!_isEnable) return;
    using ID = Tavlo::ShaderPropertyID;
    PropertySheet& globals = Shader::globals();
    globals.SetColor(ID::GetID("_SkyBoxLinearFogColor"), _globalSkyBoxFogColor);
    globals.SetVector(ID::GetID("_SkyBoxInfo"), _globalSkyBoxFogInfo);
    globals.SetColor(ID::g_fogColor3, _fogColor3);
    globals.SetColor(ID::g_skyboxFogColor, _skyboxFogColor);
    globals.SetFloat(ID::g_useFog, g_useFog);
    globals.SetFloat(ID::g_fogCoef, g_fogCoef);
    globals.SetVector(ID::g_fogInfo, g_fogInfo);

    globals.SetColor(ID::g_actorSecondLightColor, _actorSecondLightColor);
    globals.SetColor(ID::g_actorAmbient, _actorAmbientColor);
    globals.SetColor(ID::g_actorDirColor, _actorDirColor);
    globals.SetFloat(ID::g_actorDirIntensity, _actorDirIntensity);

    // Without an effect manager, w keeps its last value.
    if (const auto effects = Tavlo::EffectLodManager::Instance()) g_envInfo.w = effects->_isUseDistort;
    globals.SetVector(ID::g_envInfo, g_envInfo);
    globals.SetVector(ID::g_weatherInfo, _weatherInfo);
    // With no texture set, the global keeps the one published before.
    if (_weatherCtrlTex) globals.SetTexture(ID::g_weatherCtrlTex, _weatherCtrlTex);
    RefreshUIModelCamera();

    // The factor never falls below 1, so it can only brighten: a z of 2 doubles the first colour,
    // and a z of 0.5 leaves it as it is. The w component does the same for the second.
    globals.SetVector(ID::g_fogColor, _fogColor.ToVector() * std::max(1.f, _fogDir.z));
    globals.SetVector(ID::g_fogColor2, _fogColor2.ToVector() * std::max(1.f, _fogDir.w));
    // Only x and y are passed on, because z and w are already multiplied into the colours above.
    globals.SetVector(ID::g_fogDir, {_fogDir.x, _fogDir.y, 1, 1});
}

// Can be called by itself when the camera has moved, since a regular refresh may be up to 60
// frames away. Without a camera the last position stays.
void ShaderVariableManager::RefreshUIModelCamera() {
    if (_uiModelCamera) Shader::globals().SetVector("g_uiCameraPos", {_uiModelCamera->transform()->position(), 0});
}

// Runs once for each manager. The slots are shared, but a later manager only writes the same names
// again.
void ShaderVariableManager::CheckAndInitLightData() {
    if (std::exchange(_isInitedLightData, true)) return;
    for (int index = 0; index < MAX_POINT_NUM; ++index) slots()[index].InitShaderNameByIdx(index);
}

void ShaderVariableManager::UpdatePointLightInfo() {
    for (const Tavlo::LightData& slot : slots()) {
        // Free slots are skipped, so a light's changes reach the shaders only while its slot is
        // claimed.
        if (slot.IsInUse()) slot.PassShaderData();
    }
}
