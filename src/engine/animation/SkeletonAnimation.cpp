/*
 * Advances one named clip in each phase, poses the bones through a ClipPlayer and then sends the
 * events that the step passed over. The clock counts in clip lengths and is never wrapped here. A
 * change of clip clears clock and pose before the new clip is looked up.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void SkeletonAnimation::Describe(Fields<SkeletonAnimation>& fields) {
    fields.Add("animations", &SkeletonAnimation::animations);
    fields.Add("animationName", &SkeletonAnimation::_animationName);
    fields.Add("loop", &SkeletonAnimation::loop);
    fields.Add("timeScale", &SkeletonAnimation::timeScale);
}

void SkeletonAnimation::OnFieldsSet() { SetAnimationName(_animationName); }

void SkeletonAnimation::SetAnimationName(std::string animationName) {
    // Tests _playing too, so a name that was not found before is looked up again.
    if (_playing && animationName == _animationName) return;
    ClearState();
    _animationName = std::move(animationName);
    if (_animationName.empty()) return;
    const auto found =
        std::ranges::find_if(animations, [&](const auto& clip) { return clip && clip->name() == _animationName; });
    if (found == animations.end()) return Log::Warning("{} has no animation \"{}\"", name(), _animationName);
    _playing = *found;
}

void SkeletonAnimation::ClearState() {
    _playing = nullptr;
    _time = 0;
    _player.Reset();
}

void SkeletonAnimation::OnPhase() {
    if (!_playing) return;
    const double from = _time;
    // A clip of 2 seconds gains 0.05 from a frame of 0.1 at timeScale 1. One of no length stays at
    // 0, which avoids dividing by zero.
    if (_playing->length() > 0) _time += Time::deltaTime() * timeScale / _playing->length();
    _player.BeginPose();
    _player.Mix(*transform(), _playing, ClipPlayer::ClipTime(*_playing, _time, loop), 1);
    _player.ApplyPose();

    std::vector<AnimationEvent> events;
    // CollectEvents leaves out its lower end, so the first step forward from 0 has to ask for
    // events at the very start.
    ClipPlayer::CollectEvents(*_playing, from, _time, loop, from == 0 && _time > 0, events);
    ClipPlayer::SendEvents(*gameObject(), events);
}

}  // namespace Morvex
