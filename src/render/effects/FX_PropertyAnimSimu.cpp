/*
 * Animates shader properties over time by blending between a material's own value and a target. On
 * enable the component reads the material's values and writes the first blend into a property
 * block; each update then writes the running animations into that block and hands it to the
 * renderer. The timing record carries a finished flag that its own query sets, so the query has to
 * come before the value is computed. Disabling restores the material and clears the flags for the
 * next run.
 */
#include "render/effects/FX_PropertyAnimSimu.h"

#include "engine/base/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// Overloads by value type let one generic lambda serve all three lists. Taking the sheet type lets
// them work on a material and on a property block alike.
void Read(const PropertySheet& sheet, PropertyId id, float& value) { value = sheet.GetFloat(id); }
void Read(const PropertySheet& sheet, PropertyId id, Color& value) { value = sheet.GetColor(id); }
void Read(const PropertySheet& sheet, PropertyId id, Vector4& value) { value = sheet.GetVector(id); }
void Write(PropertySheet& sheet, PropertyId id, float value) { sheet.SetFloat(id, value); }
void Write(PropertySheet& sheet, PropertyId id, Color value) { sheet.SetColor(id, value); }
void Write(PropertySheet& sheet, PropertyId id, Vector4 value) { sheet.SetVector(id, value); }

}  // namespace

void AnimationParamas::Describe(Fields<AnimationParamas>& fields) {
    fields.Add("animationTimePerLoop", &AnimationParamas::animationTimePerLoop);
    fields.Add("delayTimeFromAnimationStart", &AnimationParamas::delayTimeFromAnimationStart);
    fields.Add("animationCurve", &AnimationParamas::animationCurve);
    fields.Add("loopCount", &AnimationParamas::loopCount);
}

// Changes state, so the call that passes the end is the one that gets the last true. With a delay
// of 1, loops of 2 seconds and a count of 3, it is true after 1; the first call after 7 sets the
// flag and still returns true, and later ones return false.
bool AnimationParamas::IsAnimationStarted(float currentTime) {
    const float elapsed = currentTime - delayTimeFromAnimationStart;
    if (isAnimationFinished || elapsed <= 0 || animationTimePerLoop <= 0 || loopCount == 0) return false;
    isAnimationFinished = loopCount > 0 && elapsed > animationTimePerLoop * loopCount;
    return true;
}

float AnimationParamas::AnimationValue(float currentTime) const {
    if (animationTimePerLoop <= 0) return 0;
    // At the end of a loop the fraction below drops to 0, which would show the start of the curve,
    // so the finished state reads the end explicitly.
    if (isAnimationFinished) return animationCurve.Evaluate(1);
    // With a delay of 1 and loops of 2 seconds, time 6 is 2.5 loops and reads the curve at 0.5.
    // Times before the delay count as 0, which gives OnEnable its starting value.
    const float loops = std::max(0.f, (currentTime - delayTimeFromAnimationStart) / animationTimePerLoop);
    return Math::Clamp01(animationCurve.Evaluate(loops - std::trunc(loops)));
}

template <class T>
void MaterialAnimation<T>::Describe(Fields<MaterialAnimation>& fields) {
    fields.Add("paramas", &MaterialAnimation::paramas);
    fields.Add("material", &MaterialAnimation::material);
    fields.Add("isLerpTo", &MaterialAnimation::isLerpTo);
    fields.Add("shaderPropertyName", &MaterialAnimation::shaderPropertyName);
    fields.Add(std::is_same_v<T, float>   ? "_float"
               : std::is_same_v<T, Color> ? "color"
                                          : "vector",
               &MaterialAnimation::target);
}

// Needs `material` to be set once the animation runs. It blends from `materialValue` as it stands
// and does not read that from the material.
template <class T>
void MaterialAnimation<T>::SetMaterialProperty(float currentTime) {
    if (paramas.IsAnimationStarted(currentTime)) Write(*material, shaderPropertyName, AnimationLerpResult(currentTime));
}

// The member definitions are in this source file, so other files can link only to the types
// instantiated here. A further type also needs Read and Write overloads and a field name in
// Describe.
template struct MaterialAnimation<float>;
template struct MaterialAnimation<Color>;
template struct MaterialAnimation<Vector4>;

void FX_PropertyAnimSimu::Describe(Fields<FX_PropertyAnimSimu>& fields) {
    fields.Add("floatAnimationList", &FX_PropertyAnimSimu::floatAnimationList);
    fields.Add("colorAnimationList", &FX_PropertyAnimSimu::colorAnimationList);
    fields.Add("vectorAnimationList", &FX_PropertyAnimSimu::vectorAnimationList);
}

// The order matters when lists name the same property: the later write into the block wins, so
// vectors come after colours and floats.
template <class Visit>
void FX_PropertyAnimSimu::ForEachAnimation(Visit visit) {
    for (MaterialFloatAnimation& animation : floatAnimationList) visit(animation);
    for (MaterialColorAnimation& animation : colorAnimationList) visit(animation);
    for (MaterialVectorAnimation& animation : vectorAnimationList) visit(animation);
}

void FX_PropertyAnimSimu::OnEnable() {
    render = GetComponent<Renderer>();
    material = render ? render->sharedMaterial() : nullptr;
    if (!material) return;
    // Starts from what the renderer's block already holds, since setting the block back would
    // otherwise drop values that others put there.
    render->GetPropertyBlock(block, 0);
    backedUpMateiral = material->Clone();
    beginTime = Time::time();
    ForEachAnimation([this](auto& animation) {
        if (!material->HasProperty(animation.shaderPropertyName)) return;
        // Has to precede the blend, which uses this value as one of its ends. The blend is written
        // at once so that the effect does not first appear with the material's plain values.
        Read(*material, animation.shaderPropertyName, animation.materialValue);
        Write(block, animation.shaderPropertyName, animation.AnimationLerpResult(0));
    });
    render->SetPropertyBlock(block, 0);
}

void FX_PropertyAnimSimu::OnUpdate() {
    if (!render || !material) return;
    const float time = Time::time() - beginTime;
    ForEachAnimation([&](auto& animation) {
        if (animation.paramas.IsAnimationStarted(time))
            Write(block, animation.shaderPropertyName, animation.AnimationLerpResult(time));
    });
    render->SetPropertyBlock(block, 0);
}

void FX_PropertyAnimSimu::OnDisable() {
    // The clone made on enable holds the earlier values; it belongs to this component and is
    // destroyed after the copy.
    if (material && backedUpMateiral) material->CopyPropertiesFromMaterial(*backedUpMateiral);
    DestroyImmediate(backedUpMateiral);
    material = nullptr;  // it may be the renderer's own, which this would keep alive
    ForEachAnimation([](auto& animation) { animation.paramas.isAnimationFinished = false; });
}

}  // namespace Tavlo
