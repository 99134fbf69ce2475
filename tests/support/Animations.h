#pragma once

#include "engine/animation/AnimatorController.h"
#include "support/Sandbox.h"

namespace Testing {

/// A looping clip of one second that slides the transform at `path` along x.
inline Ref<AnimationClip> SlideClip(std::string name, std::string path, float from, float to) {
    const auto clip = Create<AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetLooping(true);
    clip->AddTrack({.path = std::move(path), .times = {0, 1}, .values = {{from, 0, 0, 0}, {to, 0, 0, 0}}});
    return clip;
}

/// One layer with a state for each clip, named like it.
inline Ref<AnimatorController> ControllerOf(const std::vector<Ref<AnimationClip>>& clips) {
    const auto controller = Create<AnimatorController>();
    AnimatorLayer& layer = controller->layers.emplace_back();
    for (const Ref<AnimationClip>& clip : clips) layer.states.push_back({clip->name(), clip});
    return controller;
}

}  // namespace Testing
