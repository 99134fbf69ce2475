#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Animator;
}

namespace Tavlo {

/// Swaps clips of the animator beside it by name, through an override controller that it owns.
class AnimationOverrider final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<AnimationOverrider>& fields);

    /// Does nothing before creation.
    void OverrideAnimation(const std::string& animName, const Morvex::Ref<Morvex::AnimationClip>& clip);

    /// At creation each replaces the controller's clip of the same name.
    std::vector<Morvex::Ref<Morvex::AnimationClip>> _overrideAnimationClips;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Morvex::Ref<Morvex::AnimatorOverrideController> _overrideController;
};

/// Hands the "OnAnimationEvent" events of the clips that play on its object to the scripts.
class AnimationEventListener final : public Morvex::Behaviour, public Morvex::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& str) { animationEventCallback(str); }

    Morvex::Callback<void(std::string)> animationEventCallback;

private:
    void ReceiveAnimationEvent(const Morvex::AnimationEvent& event) override;
};

/// Lets a template carry a clip to the scripts.
class AnimationClipHolder final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<AnimationClipHolder>& fields);

    Morvex::Ref<Morvex::AnimationClip> animationClip;
};

namespace Utility {

/// The normalised time of the current state of layer 0 when it has that name, else -1.
float TryGetAnimatorStateTime(Morvex::Animator& animator, const std::string& stateName);

}  // namespace Utility
}  // namespace Tavlo
