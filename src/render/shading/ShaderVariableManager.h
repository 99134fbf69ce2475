#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/PropertyId.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"

namespace Morvex {
class Light;
class Texture2D;
}  // namespace Morvex

namespace Tavlo {

/// One slot of the lights that skills switch on.
class LightData {
public:
    void Reset();
    void SetData(Morvex::Color color, Morvex::Vector4 pos, Morvex::Vector4 param);
    void PassShaderData() const;
    void InitShaderNameByIdx(int idx);

    bool IsInUse() const { return _isInUse; }
    void SetIsInUse(bool isInUse) { _isInUse = isInUse; }

private:
    Morvex::Color _color = Morvex::Colors::kWhite;
    Morvex::Vector4 _pos, _param;
    std::string _colorShaderName, _posShaderName, _paramShaderName;
    bool _isInUse = false;
};

/// Publishes "g_time" and nothing else, for scenes that need no more.
class ShaderVariableManager final : public Morvex::Behaviour {
private:
    static constexpr Morvex::PropertyId s_shaderGlobalTimeId = "g_time";

    void OnCreate() override;
    void OnUpdate() override;
};

/// Publishes the dissolve texture once each time `apply` is set.
class ShaderGlobalVariablesSetter final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<ShaderGlobalVariablesSetter>& fields);

    bool apply = false;
    Morvex::Ref<Morvex::Texture2D> dissolveTex;

private:
    void OnUpdate() override;
};

}  // namespace Tavlo

/// Owns the fog, sky, character-light, weather, time and skill-light values of a scene and publishes them to the
/// shaders; assets/shaders/include/scene.glsl says what they mean. The first one made is the live one. It stands
/// outside the namespace because its lighter sibling has the same name.
class ShaderVariableManager final : public Morvex::Behaviour, public Morvex::SingleInstance<ShaderVariableManager> {
public:
    static constexpr int MAX_POINT_NUM = 4;
    static constexpr int NOT_HAVE_EMPTY_LIGHT = -1;

    static void Describe(Morvex::Fields<ShaderVariableManager>& fields);

    /// Claims the lowest free skill-light slot. Slots outlast managers and scenes.
    static int PopOutOnePointLight();
    static void PushBackOnePointLight(int lightIdx);
    static void SetLightData(int lightIdx, Morvex::Color color, Morvex::Vector4 pos, Morvex::Vector4 param);

    /// Fog values reach the shaders at the next refresh.
    void SetFogTemporary(Morvex::Color fogColor1, Morvex::Color fogColor2, Morvex::Color fogColor3,
                         Morvex::Vector4 fogInfo, Morvex::Vector4 fogDir);
    /// The first backup stays until a forced one.
    void BackupOriginalFogInfo();
    void ForceBackupOriginalFogInfo();
    void RevertFogParam();
    void EnableFog(bool enabled);

    void UpdateFogInfo();
    void RefreshUIModelCamera();
    void CheckAndInitLightData();
    void UpdatePointLightInfo();

    Morvex::Ref<Morvex::Light> _dirLight;
    Morvex::Color _fogColor = Morvex::Colors::kWhite;
    Morvex::Color _fogColor2 = Morvex::Colors::kWhite;
    Morvex::Color _fogColor3 = Morvex::Colors::kWhite;
    Morvex::Color _skyboxFogColor = Morvex::Colors::kWhite;
    Morvex::Vector4 g_fogInfo{-50, 200, 30, 120};
    float g_fogCoef = 1;
    Morvex::Vector4 _fogDir{-0.05f, 2, 1, 1};  // z and w scale the first two fog colours
    float g_useFog = 0;
    Morvex::Color _globalSkyBoxFogColor = Morvex::Colors::kBlack;
    Morvex::Vector4 _globalSkyBoxFogInfo;
    Morvex::Vector4 g_envInfo{1, 1, 1, 1};
    Morvex::Color _actorSecondLightColor{10 / 255.f, 13 / 255.f, 43 / 255.f};
    Morvex::Color _actorAmbientColor = Morvex::Colors::kWhite;
    Morvex::Color _actorDirColor = Morvex::Colors::kWhite;
    float _actorDirIntensity = 0.8f;
    Morvex::Ref<Morvex::GameObject> _uiModelCamera;
    bool _isUpdateRealTime = false;
    Morvex::Vector4 _weatherInfo{0, 0, 1, 1};
    Morvex::Ref<Morvex::Texture2D> _weatherCtrlTex;

    bool _isOriginalMarked = false;
    bool _isLightMarked = false;
    Morvex::Color _originalFogColor1, _originalFogColor2, _originalFogColor3;
    Morvex::Vector4 _originalFogInfo, _originalFogDir;
    float _originalLightIntensity = 0;
    Morvex::Color _originalLightColor = Morvex::Colors::kBlack;
    Morvex::Color _originalAmbientColor = Morvex::Colors::kWhite;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void BackupFog();
    /// False when there is no light, or its backup is to stay.
    bool BackupLight();

    bool _isInitedLightData = false;
    int _leftFrames = 0;
    bool _isEnable = false;
};
