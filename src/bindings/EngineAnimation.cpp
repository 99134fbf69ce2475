/*
 * Exposes curves, clips, animators, skinned meshes, skeleton animation and spring bones to scripts
 * in the engine module. Small data such as keyframes and state information is registered with
 * Value, while clips, controllers and components use Class with their base type. A script
 * typically selects a controller on an Animator, plays a state and then asks for state or clip
 * information by method. A property without a second function has no setter, so changes have to go
 * through a method where one is offered.
 */
#include "bindings/Binding.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/animation/SpringBone.h"

namespace Tavlo {

// Base types come before the types that name them: RuntimeAnimatorController is registered ahead
// of AnimatorOverrideController. Keep that order when adding to a hierarchy.
void BindEngineAnimation(const Modules& modules) {
    // The two defaults cover the last two of the four floats, so Keyframe(0.5, 1) reaches the
    // constructor as (0.5, 1, 0, 0). The first two arguments must be given.
    modules.engine.Value<Keyframe>("Keyframe")
        .Constructor<float, float, float, float>(Defaults(0, 0))
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);

    // New takes the keys by value and moves them into the curve, so the list converted from the
    // script is not copied a second time. Neither keys nor length has a setter; AddKey is the way
    // to extend a curve after it has been made.
    modules.engine.Value<AnimationCurve>("AnimationCurve")
        .Static("New", [](std::vector<Keyframe> keys) { return AnimationCurve(std::move(keys)); })
        .Static("Linear", &AnimationCurve::Linear)
        .Static("EaseInOut", &AnimationCurve::EaseInOut)
        .Method("Evaluate", &AnimationCurve::Evaluate)
        .Method("AddKey", &AnimationCurve::AddKey)
        .Property("keys", &AnimationCurve::keys)
        .Property("length", &AnimationCurve::length);

    // Starts out empty and is filled through its fields, ready to be given to AnimationClip's
    // AddEvent.
    modules.engine.Value<AnimationEvent>("AnimationEvent")
        .Constructor<>()
        .Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("stringParameter", &AnimationEvent::stringParameter);

    // The events property has no setter, so scripts add to a clip through AddEvent and cannot
    // replace the list by assignment.
    modules.engine.Class<AnimationClip, Object>("AnimationClip")
        .Property("length", &AnimationClip::length)
        .Property("isLooping", &AnimationClip::isLooping)
        .Property("events", &AnimationClip::events)
        .Method("AddEvent", &AnimationClip::AddEvent);

    // This base type has no constructor in its chain; the override controller below does.
    modules.engine.Class<RuntimeAnimatorController, Object>("RuntimeAnimatorController")
        .Property("animationClips", &RuntimeAnimatorController::animationClips);

    // The source controller is given at construction and can be read back, but the property has no
    // setter. To use another source, a script creates a new override controller. Naming the base
    // type makes animationClips part of what scripts can expect here too.
    modules.engine.Class<AnimatorOverrideController, RuntimeAnimatorController>("AnimatorOverrideController")
        .Constructor<Ref<RuntimeAnimatorController>>()
        .Property("runtimeAnimatorController", &AnimatorOverrideController::runtimeAnimatorController)
        .Method("SetOverride", &AnimatorOverrideController::SetOverride);

    // Registered with getters and no setters, so scripts inspect a state but cannot alter the
    // animator through it.
    modules.engine.Value<AnimatorStateInfo>("AnimatorStateInfo")
        .Method("IsName", &AnimatorStateInfo::IsName)
        .Property("name", &AnimatorStateInfo::name)
        .Property("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .Property("length", &AnimatorStateInfo::length)
        .Property("speed", &AnimatorStateInfo::speed)
        .Property("loop", &AnimatorStateInfo::loop);

    // Read-only in the same way: a clip's weight is changed on the animator, not here.
    modules.engine.Value<AnimatorClipInfo>("AnimatorClipInfo")
        .Property("clip", &AnimatorClipInfo::clip)
        .Property("weight", &AnimatorClipInfo::weight);

    // Play has defaults for its last two arguments and CrossFade for its last one: Play("Run")
    // arrives as Play("Run", -1, nullptr), whereas a CrossFade call must spell out everything
    // before the final -1. Assigning runtimeAnimatorController or speed runs the matching setter.
    // Parameters are reached by typed methods, so a script picks GetFloat, GetInteger or GetBool
    // itself.
    modules.engine.Class<Animator, Behaviour>("Animator")
        .Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                  &Animator::SetRuntimeAnimatorController)
        .Property("speed", &Animator::speed, &Animator::SetSpeed)
        .Property("layerCount", &Animator::layerCount)
        .Method("Play", &Animator::Play, Defaults(-1, nullptr))
        .Method("CrossFade", &Animator::CrossFade, Defaults(-1))
        .Method("HasState", &Animator::HasState)
        .Method("GetCurrentAnimatorStateInfo", &Animator::GetCurrentAnimatorStateInfo)
        .Method("GetCurrentAnimatorClipInfo", &Animator::GetCurrentAnimatorClipInfo)
        .Method("IsInTransition", &Animator::IsInTransition)
        .Method("GetLayerWeight", &Animator::GetLayerWeight)
        .Method("SetLayerWeight", &Animator::SetLayerWeight)
        .Method("GetFloat", &Animator::GetFloat)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("GetInteger", &Animator::GetInteger)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("GetBool", &Animator::GetBool)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Update", &Animator::Update)
        .Method("Rebind", &Animator::Rebind);

    // The mesh, bones and root bone are assigned through setters, one at a time. A script swapping
    // a mesh for one with a different skeleton needs to assign the others as well.
    modules.engine.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Property("sharedMesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::SetSharedMesh)
        .Property("bones", &SkinnedMeshRenderer::bones, &SkinnedMeshRenderer::SetBones)
        .Property("rootBone", &SkinnedMeshRenderer::rootBone, &SkinnedMeshRenderer::SetRootBone)
        .Method("BakeMesh", &SkinnedMeshRenderer::BakeMesh);

    // Assigning animationName runs SetAnimationName, while loop and timeScale are stored directly
    // without code of this class running.
    modules.engine.Class<SkeletonAnimation, Behaviour>("SkeletonAnimation")
        .Property("animationName", &SkeletonAnimation::animationName, &SkeletonAnimation::SetAnimationName)
        .Field("animations", &SkeletonAnimation::animations)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Method("ClearState", &SkeletonAnimation::ClearState);

    // Everything here is a plain field, so new values are stored as given and no method of
    // SpringBone is told about the change.
    modules.engine.Class<SpringBone, Behaviour>("SpringBone")
        .Field("tip", &SpringBone::tip)
        .Field("stiffness", &SpringBone::stiffness)
        .Field("damping", &SpringBone::damping)
        .Field("gravity", &SpringBone::gravity)
        .Field("maxAngle", &SpringBone::maxAngle);
}

}  // namespace Tavlo
