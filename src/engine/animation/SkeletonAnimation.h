#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/PhasedBehaviour.h"

namespace Morvex {

/// The player of a skeletal effect: bones below its object carry sprites or skinned meshes, and it plays one of its
/// clips on them, chosen by name.
class SkeletonAnimation final : public PhasedBehaviour {
public:
    static void Describe(Fields<SkeletonAnimation>& fields);
    SkeletonAnimation() : PhasedBehaviour(FramePhase::Animation) {}

    const std::string& animationName() const { return _animationName; }
    /// Starts that clip unless it is playing. An empty name stops; an unknown one stops with a warning.
    void SetAnimationName(std::string name);
    /// Stops and puts the bones back in their setup pose.
    void ClearState();

    std::vector<Ref<AnimationClip>> animations;
    bool loop = true;
    float timeScale = 1;

private:
    void OnFieldsSet() override;
    void OnPhase() override;

    std::string _animationName;
    Ref<AnimationClip> _playing;
    double _time = 0;  // normalised
    ClipPlayer _player;
};

}  // namespace Morvex
