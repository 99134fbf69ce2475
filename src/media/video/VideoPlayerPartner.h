#pragma once

#include <string>
#include <vector>

#include "engine/video/VideoPlayer.h"

namespace Tavlo {

/// Waits for the video's download, if it is a resource file that is still missing, and then plays it from its start.
/// A file among the runtime files goes before the packaged one.
Morvex::Routine CoPlayVideoFile(Morvex::Ref<Morvex::VideoPlayer> player, std::string name);
/// Makes the player draw into the material of the renderer on `target`, and nowhere else.
void SetVideoTarget(Morvex::VideoPlayer& player, const Morvex::GameObject& target);

/// Plays one video file, muted and looping, on the video player beside it.
class VideoPlayerPartner final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<VideoPlayerPartner>& fields);

    /// It loops whatever `loop` says. An empty name leaves a playing video alone.
    void Play(const std::string& fileName, bool loop);
    void Stop();

    /// At the end of each pass: first the scripts' callback, then the listeners of the other components.
    Morvex::Callback<void()> OnLoopAction;
    Morvex::Event<> passEnded;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnEnable() override;
    void OnDisable() override;

    std::string _videoName = "video.mp4";
    Morvex::Subscription _passes;
};

/// Has the partner beside it play one of its videos after another, each picked at random.
class RandomVideoPlayController final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<RandomVideoPlayController>& fields);

    void SetTargetRenderer(const Morvex::GameObject& target);

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayRandomVideo();

    std::vector<std::string> _videoNames;
    Morvex::Subscription _passes;
};

/// Does nothing, but stored scenes have it.
class VideoPlayerController final : public Morvex::Behaviour {};

}  // namespace Tavlo
