/*
 * Plays a video whose frames hold colour and opacity in separate areas, by way of a render texture
 * and a material that is told where each area lies. Enabling subscribes to the player's end event
 * and plays the stored name. Play sets up the texture, the material and the player, then leaves
 * loading and starting to a routine. Stop ends that routine along with the player, so a video
 * still waiting for its download cannot start later.
 */
#include "media/video/UIVap.h"

#include "engine/canvas/RawImage.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "media/video/VideoPlayerPartner.h"

namespace Tavlo {

using namespace Morvex;

void UIVap::Describe(Fields<UIVap>& fields) {
    fields.Inherit<RawImageExtension>();
    fields.Add("_videoName", &UIVap::videoName);
    fields.Add("_videoWidth", &UIVap::videoWidth);
    fields.Add("_videoHeight", &UIVap::videoHeight);
    fields.Add("_aFrameOffsetX", &UIVap::aFrameOffsetX);
    fields.Add("_aFrameOffsetY", &UIVap::aFrameOffsetY);
    fields.Add("_aFrameWidth", &UIVap::aFrameWidth);
    fields.Add("_aFrameHeight", &UIVap::aFrameHeight);
    fields.Add("_rgbFrameOffsetX", &UIVap::rgbFrameOffsetX);
    fields.Add("_rgbFrameOffsetY", &UIVap::rgbFrameOffsetY);
    fields.Add("_rgbFrameWidth", &UIVap::rgbFrameWidth);
    fields.Add("_rgbFrameHeight", &UIVap::rgbFrameHeight);
}

void UIVap::AddRequiredComponents(GameObject& object) {
    RawImageExtension::AddRequiredComponents(object);
    object.GetOrAddComponent<VideoPlayer>();
}

void UIVap::OnEnable() {
    RawImageExtension::OnEnable();
    _ends = GetComponent<VideoPlayer>()->loopPointReached.Subscribe([this](const auto&) { OnVideoEnded(); });
    Play(videoName);
}

void UIVap::OnDisable() {
    RawImageExtension::OnDisable();
    Stop();
    _ends.Reset();
}

void UIVap::OnDestroy() {
    RawImageExtension::OnDestroy();
    Stop();
    // The image lets go of the texture before it is destroyed.
    SetTexture(nullptr);
    DestroyImmediate(tex);
    DestroyImmediate(mat);
}

// Offsets count down from the top edge but texture coordinates count up from the bottom, hence 1
// minus the area's lower edge. In a frame of 1000 by 800, an area at 500, 0 that is 500 wide and
// 400 high gets the scale 0.5, 0.5 and the offset 0.5, 1 - 400 / 800 = 0.5.
Vector4 UIVap::MappingOnto(Rect area) const {
    const Vector2 frame(videoWidth, videoHeight);
    return {area.size() / frame, area.x / frame.x, 1 - area.yMax() / frame.y};
}

void UIVap::Play(const std::string& name) {
    Stop();
    if (name.empty()) return;
    videoName = name;
    // The size is a divisor in MappingOnto and the size of the texture, so it must be positive.
    // The previous video has already been stopped when this throws.
    if (videoWidth < 1 || videoHeight < 1) throw Error("UIVap cannot play {}: its video size is not set", name);

    if (!mat) mat = Material::New("Tavlo/UIVap");
    mat->SetVector("_MainTex_ST", MappingOnto({rgbFrameOffsetX, rgbFrameOffsetY, rgbFrameWidth, rgbFrameHeight}));
    mat->SetVector("_Alpha_ST", MappingOnto({aFrameOffsetX, aFrameOffsetY, aFrameWidth, aFrameHeight}));
    // The material is kept between plays, but the texture is made anew because the video's size
    // may have changed.
    DestroyImmediate(std::exchange(tex, Create<RenderTexture>(videoWidth, videoHeight)));
    SetTexture(tex);
    // The texture covers the whole frame with both areas, so the size to go by is that of the
    // colour area alone.
    SetOverrideTextureSize(rgbFrameWidth, rgbFrameHeight);
    rawImage()->SetMaterial(mat);
    rawImage()->SetEnabled(true);

    const auto player = GetComponent<VideoPlayer>();
    player->playOnStart = false;
    player->isLooping = false;
    player->targetTexture = tex;
    player->aspectRatio = VideoAspectRatio::Stretch;
    StartRoutine(CoPlayVideoFile(player, name));
}

void UIVap::Stop() {
    if (rawImage()) rawImage()->SetEnabled(false);
    StopAllRoutines();
    if (const auto player = GetComponent<VideoPlayer>()) player->Stop();
}

void UIVap::OnVideoEnded() {
    // Hidden first, so that a callback that plays the next video is seen.
    rawImage()->SetEnabled(false);
    Log::Info("Vap播放结束");
    OnLoopAction();
}

}  // namespace Tavlo
