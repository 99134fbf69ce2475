#pragma once

#include "engine/video/VideoPlayer.h"

namespace Morvex {

/// Plays a link on a video player. Only direct links to media work: the service does not give the streams behind its
/// own links to other players, so those are refused with a logged error.
class YoutubePlayer final : public Behaviour {
public:
    static void Describe(Fields<YoutubePlayer>& fields);

    void Play(const std::string& link);
    void Stop();
    void SetVolume(float volume);

    Ref<VideoPlayer> videoPlayer;
    /// The video's size and length are known, and its first picture is there.
    Event<> onVideoReadyToStart;

private:
    Subscription _prepared;
};

}  // namespace Morvex
