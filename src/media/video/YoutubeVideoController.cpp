/*
 * Plays videos from links by driving a link player and the video player on the same object, which
 * are added and joined when required components are set up. While enabled, it passes on two
 * events, ready and loop end, to the script callbacks. A link given while the object is inactive
 * waits in the url field until OnStart.
 */
#include "media/video/YoutubeVideoController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "media/video/VideoPlayerPartner.h"

namespace Tavlo {

using namespace Morvex;

void YoutubeVideoController::Describe(Fields<YoutubeVideoController>& fields) {
    fields.Add("_youtubePlayer", &YoutubeVideoController::youtubePlayer);
    fields.Add("url", &YoutubeVideoController::url);
}

void YoutubeVideoController::AddRequiredComponents(GameObject& object) {
    youtubePlayer = object.GetOrAddComponent<YoutubePlayer>();
    youtubePlayer->videoPlayer = object.GetOrAddComponent<VideoPlayer>();
}

void YoutubeVideoController::OnEnable() {
    const auto player = GetComponent<VideoPlayer>();
    // The callback gets the length in seconds: 300 frames at 30 frames per second give 10.
    _ready = youtubePlayer->onVideoReadyToStart.Subscribe(
        [this, player] { onReadyToStart(static_cast<float>(player->frameCount()) / player->frameRate()); });
    _passes = player->loopPointReached.Subscribe([this](const auto&) { onLoopAction(); });
}

void YoutubeVideoController::OnStart() {
    if (!url.empty()) Play(url);
}

void YoutubeVideoController::OnDisable() {
    _ready.Reset();
    _passes.Reset();
}

void YoutubeVideoController::Play(const std::string& link) {
    if (gameObject()->activeInHierarchy()) {
        youtubePlayer->Play(link);
    } else {
        url = link;
    }
}

void YoutubeVideoController::Stop() {
    // OnDestroy comes through here too, possibly before a link player has been set.
    if (youtubePlayer) youtubePlayer->Stop();
}

void YoutubeVideoController::SkipToPercent(float pct) {
    const auto player = GetComponent<VideoPlayer>();
    // With 300 frames, 0.5 leads to frame 150.
    player->SetFrame(Math::TruncateToInt(static_cast<float>(player->frameCount()) * pct));
}

void YoutubeVideoController::SetTargetRenderer(const GameObject& target) {
    SetVideoTarget(*GetComponent<VideoPlayer>(), target);
}

}  // namespace Tavlo
