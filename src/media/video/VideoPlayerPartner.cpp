/*
 * Finds a video by name, locally or among the packaged files, and plays it. The partner component
 * loops one video and announces the end of each pass; the random controller listens for that and
 * has the partner play its next pick. Both hold their subscriptions from enable to disable. Each
 * Play first ends the partner's running routines, so a slow download for an earlier name cannot
 * take over the player afterwards.
 */
#include "media/video/VideoPlayerPartner.h"

#include "core/utility/Paths.h"
#include "engine/base/File.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "media/ResourceDownload.h"

namespace Tavlo {

using namespace Morvex;

// Both arguments are taken by value, since the routine goes on after the caller's own are gone.
Routine CoPlayVideoFile(Ref<VideoPlayer> player, std::string name) {
    if (const auto download = RequestResourceFile(name)) {
        co_await WaitUntil([download] { return download->IsDone(); });
    }
    // Looked up after the wait, so that a file just downloaded is found. If it is still missing,
    // the packaged file is used, under the name in lower case: Intro.mp4 becomes intro.mp4.
    const std::string path = Utility::MakeSeparateResourcePath(name);
    // Stopping comes after the wait, so a partner's earlier video keeps looping while the next one
    // downloads.
    player->Stop();
    player->SetUrl(File::Exists(path) ? "file://" + path
                                      : Utility::GetStreamingAssetsBaseUrl() + "/" + Strings::ToLower(name));
    player->Play();
}

void SetVideoTarget(VideoPlayer& player, const GameObject& target) {
    player.targetTexture = nullptr;
    player.targetMaterialRenderer = target.GetComponent<Renderer>();
}

void VideoPlayerPartner::Describe(Fields<VideoPlayerPartner>& fields) {
    fields.Add("_videoName", &VideoPlayerPartner::_videoName);
}

void VideoPlayerPartner::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<VideoPlayer>(); }

void VideoPlayerPartner::OnEnable() {
    Play(_videoName, false);
    _passes = GetComponent<VideoPlayer>()->loopPointReached.Subscribe([this](const auto&) {
        Guarded(OnLoopAction);
        passEnded.Invoke();
    });
}

void VideoPlayerPartner::OnDisable() {
    Stop();
    _passes.Reset();
}

void VideoPlayerPartner::Play(const std::string& fileName, bool /*loop*/) {
    // Done before the test for an empty name, so that an empty name still cancels a video that is
    // waiting for its download.
    StopAllRoutines();
    _videoName = fileName;
    if (fileName.empty()) return;
    const auto player = GetComponent<VideoPlayer>();
    player->playOnStart = false;
    player->audioOutputMode = VideoAudioOutputMode::None;
    player->isLooping = true;
    StartRoutine(CoPlayVideoFile(player, fileName));
}

void VideoPlayerPartner::Stop() {
    StopAllRoutines();
    if (const auto player = GetComponent<VideoPlayer>()) player->Stop();
}

void RandomVideoPlayController::Describe(Fields<RandomVideoPlayController>& fields) {
    fields.Add("_videoNames", &RandomVideoPlayController::_videoNames);
}

void RandomVideoPlayController::AddRequiredComponents(GameObject& object) {
    object.GetOrAddComponent<VideoPlayerPartner>();
}

void RandomVideoPlayController::SetTargetRenderer(const GameObject& target) {
    SetVideoTarget(*GetComponent<VideoPlayer>(), target);
}

void RandomVideoPlayController::OnEnable() {
    _passes = GetComponent<VideoPlayerPartner>()->passEnded.Subscribe([this] { PlayRandomVideo(); });
    PlayRandomVideo();
}

void RandomVideoPlayController::OnDisable() {
    _passes.Reset();
    if (const auto partner = GetComponent<VideoPlayerPartner>()) partner->Stop();
}

void RandomVideoPlayController::PlayRandomVideo() {
    // With no names to pick from, the partner is left with its own video.
    if (_videoNames.empty()) return;
    // The size itself is not a valid index: three names need 0 to 2. Picks do not depend on each
    // other, so the same video can come twice in a row.
    const int index = Random::Range(0, static_cast<int>(_videoNames.size()));
    GetComponent<VideoPlayerPartner>()->Play(_videoNames[index], true);
}

}  // namespace Tavlo
