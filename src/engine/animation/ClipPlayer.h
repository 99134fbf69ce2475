#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

namespace Morvex {

/// Mixes clips into one pose for the transforms below a root, and sends the clips' events to that root.
class ClipPlayer {
public:
    /// Starts a pose from the values that the transforms had when a clip first reached them.
    void BeginPose();
    /// Blends the clip, at `time` seconds, over the pose so far.
    void Mix(Transform& root, const Ref<AnimationClip>& clip, float time, float weight);
    /// Blends from one clip to another by `progress`, and the result over the pose so far. Either clip may be none.
    void MixFade(Transform& root, const Ref<AnimationClip>& from, float fromTime, const Ref<AnimationClip>& to,
                 float toTime, float progress, float weight);
    /// Writes the properties that this pose or the one before it animates.
    void ApplyPose();
    /// Puts the transforms back as they were, and looks them up afresh next time.
    void Reset();

    /// The seconds into the clip at a normalised time.
    static float ClipTime(const AnimationClip& clip, double normalizedTime, bool loop);
    /// Adds the events that lie between two normalised times to `events`: after `from`, up to and including `to`.
    static void CollectEvents(const AnimationClip& clip, double from, double to, bool loop, bool includeStart,
                              std::vector<AnimationEvent>& events);
    static void SendEvents(GameObject& target, const std::vector<AnimationEvent>& events);

private:
    struct Channel {
        Ref<Transform> target;
        AnimationTrack::Property property;
        Vector4 rest;
        Vector4 value;
        Vector4 fadeFrom, fadeTo;
        bool animated = false;
        bool wasAnimated = false;
    };
    static constexpr int kUnbound = -1;

    /// The channel of each track.
    const std::vector<int>& Bind(Transform& root, const Ref<AnimationClip>& clip);
    void Sample(Transform& root, const Ref<AnimationClip>& clip, float time, Vector4 Channel::* into);

    std::vector<Channel> _channels;
    std::unordered_map<Ref<AnimationClip>, std::vector<int>> _bindings;
};

}  // namespace Morvex
