#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/graphics/PropertySheet.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Material;
class Renderer;
}  // namespace Morvex

namespace Tavlo {

/// The timing of one animated property. Times are seconds since the effect was enabled.
struct AnimationParamas {
    static void Describe(Morvex::Fields<AnimationParamas>& fields);

    /// True while it runs, and one last time after that, when it marks itself finished.
    bool IsAnimationStarted(float currentTime);
    float AnimationValue(float currentTime) const;

    float animationTimePerLoop = 0;
    float delayTimeFromAnimationStart = 0;
    bool isAnimationFinished = false;
    Morvex::AnimationCurve animationCurve;  // over one loop, from 0 to 1
    int loopCount = 1;                      // negative is without end
};

/// A blend between a material's own value of one property and a target. T is a float, a colour or a vector.
template <class T>
struct MaterialAnimation {
    static void Describe(Morvex::Fields<MaterialAnimation>& fields);

    T AnimationLerpResult(float currentTime) const {
        const float value = paramas.AnimationValue(currentTime);
        return Morvex::Math::Lerp(materialValue, target, isLerpTo ? value : 1 - value);
    }

    /// Writes into the record's own `material`, for use without a component.
    void SetMaterialProperty(float currentTime);

    AnimationParamas paramas;
    Morvex::Ref<Morvex::Material> material;
    /// False starts at the target and ends at the material's value.
    bool isLerpTo = false;
    std::string shaderPropertyName;
    /// Stored as "_float", "color" or "vector".
    T target{};
    T materialValue{};
};

using MaterialFloatAnimation = MaterialAnimation<float>;
using MaterialColorAnimation = MaterialAnimation<Morvex::Color>;
using MaterialVectorAnimation = MaterialAnimation<Morvex::Vector4>;

/// Animates properties of its renderer's first material through a property block, so that all copies of an effect
/// share one untouched material.
class FX_PropertyAnimSimu final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<FX_PropertyAnimSimu>& fields);

    std::vector<MaterialFloatAnimation> floatAnimationList;
    std::vector<MaterialColorAnimation> colorAnimationList;
    std::vector<MaterialVectorAnimation> vectorAnimationList;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    template <class Visit>
    void ForEachAnimation(Visit visit);

    Morvex::Ref<Morvex::Renderer> render;
    Morvex::Ref<Morvex::Material> material;
    Morvex::Ref<Morvex::Material> backedUpMateiral;
    Morvex::MaterialPropertyBlock block;
    float beginTime = 0;
};

}  // namespace Tavlo
