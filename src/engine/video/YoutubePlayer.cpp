/*
 * Plays direct links by passing them to a VideoPlayer, and refuses those that YoutubeLink::Parse
 * accepts. Play first stops what was playing, so a refused link also ends the video before it.
 */
#include "engine/video/YoutubePlayer.h"

#include "engine/scene/Fields.h"
#include "engine/video/YoutubeLink.h"

namespace Morvex {

void YoutubePlayer::Describe(Fields<YoutubePlayer>& fields) { fields.Add("videoPlayer", &YoutubePlayer::videoPlayer); }

void YoutubePlayer::Play(const std::string& link) {
    Stop();
    if (YoutubeLink::Parse(link)) {
        return Log::Error("{} cannot be played: it is a page of the service, not a direct link to a video", link);
    }
    // Subscribed before the link is set, so that the event cannot come too early to be heard.
    _prepared = videoPlayer->prepareCompleted.Subscribe([this](const auto&) { onVideoReadyToStart.Invoke(); });
    videoPlayer->SetUrl(link);
    videoPlayer->Play();
}

void YoutubePlayer::Stop() {
    _prepared.Reset();
    if (videoPlayer) videoPlayer->Stop();
}

void YoutubePlayer::SetVolume(float volume) { videoPlayer->volume = volume; }

}  // namespace Morvex
