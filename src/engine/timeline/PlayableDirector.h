#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/PhasedBehaviour.h"

namespace Morvex {

/// The base of timeline clips that code provides.
class PlayableAsset : public Asset {
public:
    /// Called in each frame of the clip with the seconds since its start.
    using Playable = Callback<void(float time)>;

    virtual Playable CreatePlayable(GameObject& owner) = 0;
};

/// What happens to one object for a stretch of a timeline.
struct TimelineClip {
    static void Describe(Fields<TimelineClip>& fields);

    float start = 0;
    float duration = 1;
    /// A path from the director's object.
    std::string target;
    /// The target is active during such clips, and inactive outside them.
    bool activates = false;
    Ref<AnimationClip> animation;
    Ref<PlayableAsset> asset;
};

class TimelineAsset final : public Asset {
public:
    static void Describe(Fields<TimelineAsset>& fields);

    float duration() const;

    std::vector<TimelineClip> clips;
};

/// Plays a timeline on the objects below its own.
class PlayableDirector final : public PhasedBehaviour {
public:
    static void Describe(Fields<PlayableDirector>& fields);
    PlayableDirector() : PhasedBehaviour(FramePhase::Animation) {}

    /// Goes on from the present time. Throws what a clip's asset throws when its playable is built.
    void Play();
    void Pause() { _playing = false; }
    /// Goes back to the start, and leaves the objects as they are.
    void Stop();
    /// Shows the present time.
    void Evaluate();

    bool isPlaying() const { return _playing; }
    float duration() const { return playableAsset ? playableAsset->duration() : 0; }

    Ref<TimelineAsset> playableAsset;
    float time = 0;
    bool loop = false;
    bool playOnAwake = true;
    Event<> stopped;

private:
    void OnEnable() override;
    void OnPhase() override;

    bool _playing = false;
    std::vector<PlayableAsset::Playable> _playables;  // one for each clip
    std::vector<ClipPlayer> _players;
};

}  // namespace Morvex
