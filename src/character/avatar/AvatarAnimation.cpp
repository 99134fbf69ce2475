/*
 * Replaces animation clips by name on a live animator, passes animation events on to scripts and
 * reads the progress of a state. At creation the overrider installs a controller of its own with
 * the listed clips applied; later swaps go to that same controller, and destruction puts back the
 * one beneath it.
 */
#include "character/avatar/AvatarAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void AnimationOverrider::Describe(Fields<AnimationOverrider>& fields) {
    fields.Add("_overrideAnimationClips", &AnimationOverrider::_overrideAnimationClips);
}

void AnimationOverrider::OnCreate() {
    const Ref<Animator> animator = GetComponent<Animator>();
    // Leaving here keeps _overrideController null, which is why OverrideAnimation tests it and
    // later calls have no effect.
    if (!animator) return Log::Error("Animator is null, name:{}", name());
    // The copy of a live avatar must not stand on the original's override controller, which goes with the original.
    const Ref<RuntimeAnimatorController> current = animator->runtimeAnimatorController();
    const auto overridden = current.As<AnimatorOverrideController>();
    // Cloning keeps the swaps already made on an override controller, while a plain controller is
    // wrapped in a new one.
    _overrideController = overridden ? overridden->Clone() : Create<AnimatorOverrideController>(current);
    for (const Ref<AnimationClip>& clip : _overrideAnimationClips) {
        if (clip) OverrideAnimation(clip->name(), clip);
    }
    animator->SetRuntimeAnimatorController(_overrideController);
}

void AnimationOverrider::OnDestroy() {
    const Ref<Animator> animator = GetComponent<Animator>();
    // If other code has since given the animator a different controller, that one is left in
    // place.
    if (_overrideController && animator && animator->runtimeAnimatorController() == _overrideController) {
        animator->SetRuntimeAnimatorController(_overrideController->runtimeAnimatorController());
    }
    // This comes after the animator has been switched back, so it is not left holding a destroyed
    // controller.
    DestroyImmediate(_overrideController);
}

void AnimationOverrider::OverrideAnimation(const std::string& animName, const Ref<AnimationClip>& clip) {
    if (_overrideController) _overrideController->SetOverride(animName, clip);
}

void AnimationEventListener::ReceiveAnimationEvent(const AnimationEvent& event) {
    // Events with another function name are dropped silently.
    if (event.functionName == "OnAnimationEvent") OnAnimationEvent(event.stringParameter);
}

void AnimationClipHolder::Describe(Fields<AnimationClipHolder>& fields) {
    fields.Add("animationClip", &AnimationClipHolder::animationClip);
}

float Utility::TryGetAnimatorStateTime(Animator& animator, const std::string& stateName) {
    const AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
    // Real progress starts at 0, so -1 cannot be mistaken for a state that has just begun.
    return state.IsName(stateName) ? state.normalizedTime : -1;
}

}  // namespace Tavlo
