#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Material;
}

namespace Tavlo {

/// The base of the components that write curves into their renderer's own material, from the time they are enabled.
class MaterialCurveBase : public Morvex::Behaviour {
private:
    virtual void Write(Morvex::Material& material, float time) const = 0;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Morvex::Ref<Morvex::Material> mat;
    float startTime = 0;
};

enum class EffectPropertyEnum {
    TintColor,
    MainTextureTilingOffset,
    SecTextureTilingOffset,
    MaskTexureTilingOffset,
    DissolveTilingOffset,
    DissolveFactor,
    DistortTilingOffset,
    DistortStrength,
    VertexNoiseTilingOffset,
    VertexNoiseStrength,
};

/// Curves of seconds. Those of a colour run from 0 to 255.
struct EffectPropertyCurveData {
    static void Describe(Morvex::Fields<EffectPropertyCurveData>& fields);

    bool inUse = true;
    EffectPropertyEnum effectProperty = EffectPropertyEnum::TintColor;
    Morvex::AnimationCurve xCurve, yCurve, zCurve, wCurve;
};

/// Animates the standard properties of the effect shaders.
class EffectMatCurveController final : public MaterialCurveBase {
public:
    static void Describe(Morvex::Fields<EffectMatCurveController>& fields);

    std::vector<EffectPropertyCurveData> curveDatas;

private:
    void OnFieldsSet() override;
    void Write(Morvex::Material& material, float time) const override;
};

struct CurveItem {
    static void Describe(Morvex::Fields<CurveItem>& fields);

    float delayTime = 0;
    float time = 1;
    std::string propertyName = "_DissolveFactor";
    Morvex::AnimationCurve curve;  // from 0 to 1
};

/// Animates any float properties, each once after its delay.
class MatCurveController final : public MaterialCurveBase {
public:
    static void Describe(Morvex::Fields<MatCurveController>& fields);

    std::vector<CurveItem> curveItems{1};

private:
    void Write(Morvex::Material& material, float time) const override;
};

}  // namespace Tavlo
