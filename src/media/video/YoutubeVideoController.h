#pragma once

#include "engine/video/YoutubePlayer.h"

namespace Tavlo {

/// The scripts' handle on the link player and the video player beside it.
class YoutubeVideoController final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<YoutubeVideoController>& fields);

    /// On an inactive object the link is only kept, for the component's first frame.
    void Play(const std::string& link);
    void Stop();
    /// `pct` is from 0 to 1.
    void SkipToPercent(float pct);
    void SetVolume(float volume) { youtubePlayer->SetVolume(volume); }
    void SetTargetRenderer(const Morvex::GameObject& target);

    Morvex::Callback<void()> onLoopAction;
    Morvex::Callback<void(float seconds)> onReadyToStart;
    Morvex::Ref<Morvex::YoutubePlayer> youtubePlayer;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    std::string url;
    Morvex::Subscription _ready, _passes;
};

}  // namespace Tavlo
