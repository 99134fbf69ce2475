/*
 * Picks the MP4 link of one rendition out of a search record and plays it into a pooled render
 * texture that the raw image shows. Enabling the component takes the texture and disabling it
 * gives the texture back; the image and the player are switched together. A record goes from text
 * to parsed JSON to the player, with the link replaced by a local file when GiphyUtils has one.
 * With an aspect mode set, the rectangle is resized from the rendition's dimensions before
 * playback starts.
 */
#include "media/video/GiphyImage.h"

#include "engine/base/Strings.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "media/video/GiphyUtils.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// In the order of UrlSourceMode.
constexpr std::string_view kRenditions[] = {"original_mp4",
                                            "downsized_large",
                                            "fixed_height_small_still",
                                            "original",
                                            "fixed_height_downsampled",
                                            "downsized_still",
                                            "fixed_height_still",
                                            "downsized_medium",
                                            "downsized",
                                            "preview_webp",
                                            "fixed_height_small",
                                            "fixed_height",
                                            "downsized_small",
                                            "preview",
                                            "fixed_width_downsampled",
                                            "fixed_width_small_still",
                                            "fixed_width_small",
                                            "original_still",
                                            "fixed_width_still",
                                            "looping",
                                            "fixed_width",
                                            "preview_gif"};

/// The service writes its numbers as texts.
float Dimension(const Json& value) {
    // The text "480" gives 480; text that is not a number, and a value that is neither text nor
    // number, give 0, which Resize can cope with.
    if (value.IsString()) return Strings::ParseFloat(value.AsString()).value_or(0);
    return value.IsNumber() ? value.AsFloat() : 0;
}

}  // namespace

void GiphyImage::Describe(Fields<GiphyImage>& fields) {
    fields.Add("textureSize", &GiphyImage::textureSize);
    fields.Add("aspectMode", &GiphyImage::aspectMode);
    fields.Add("urlSourceMode", &GiphyImage::urlSourceMode);
}

void GiphyImage::AddRequiredComponents(GameObject& object) {
    object.GetOrAddComponent<RawImage>();
    object.GetOrAddComponent<VideoPlayer>();
}

void GiphyImage::OnCreate() { GetComponent<VideoPlayer>()->isLooping = true; }

void GiphyImage::OnEnable() {
    SetRenderTexture(
        RenderTexture::GetTemporary(Math::TruncateToInt(textureSize.x), Math::TruncateToInt(textureSize.y), 24));
    // The pool hands a texture out with its last user's picture.
    const RenderStateScope restore;
    // Clear works on the active render target, so the new texture has to be made active first.
    RenderTexture::SetActive(renderTexture);
    Graphics::Clear(true, true);
}

void GiphyImage::OnDisable() { SetRenderTexture(nullptr); }

void GiphyImage::OnDestroy() {
    if (const auto player = GetComponent<VideoPlayer>()) player->SetUrl("");
}

void GiphyImage::SetRenderTexture(const Ref<RenderTexture>& texture) {
    // The exchange stores the new texture and hands back the old one in a single step, so the
    // member does not go on naming a texture that has been released. With null, as on disable, the
    // image and the player let go of theirs too.
    RenderTexture::ReleaseTemporary(std::exchange(renderTexture, texture));
    if (const auto image = GetComponent<RawImage>()) image->SetTexture(texture);
    if (const auto player = GetComponent<VideoPlayer>()) player->targetTexture = texture;
}

void GiphyImage::SetData(const std::string& json) {
    // Parsed before anything is assigned, so malformed JSON throws and leaves the previous record
    // and the running video as they were. An empty text stands for an empty record, which Play
    // turns down for want of a link.
    const Json record = json.empty() ? Json() : Json::Parse(json);
    _data = json;
    PlayWithData(record);
}

void GiphyImage::PlayWithData(const Json& record) {
    // Kept so that Play can be called again on the same record, for example after urlSourceMode
    // has changed.
    resultData = record;
    Play();
}

void GiphyImage::Play() {
    // The mode is an index into the table of names, so the enum and the table must keep the same
    // order. The unsigned cast turns a negative stored value into a huge one, so the single
    // comparison below catches both ends: -1 and 22 fall back to entry 0, original_mp4, while 11
    // gives fixed_height.
    const size_t index = static_cast<size_t>(urlSourceMode);
    const Json rendition = resultData["images"][kRenditions[index < std::size(kRenditions) ? index : 0]];
    const std::string mp4 = rendition["mp4"].IsString() ? rendition["mp4"].AsString() : "";
    // A rendition without MP4 text ends here, before the player is touched, so an earlier video
    // goes on.
    if (mp4.empty()) return Log::Error("播放MP4路径为空");

    const std::optional<std::string> cached = GiphyUtils::GetCacheUrl(mp4, "mp4");
    // This only fills the cache for a later call; the player below gets the web link and does not
    // wait for the download.
    if (!cached) GiphyUtils::SetCacheUrl(mp4, "mp4");
    const auto player = GetComponent<VideoPlayer>();
    player->SetUrl(cached.value_or(mp4));
    if (aspectMode != AspectRatioMode::None) {
        Resize({Dimension(rendition["width"]), Dimension(rendition["height"])});
        // The video fills the whole texture whatever its shape, and the rectangle restores the
        // proportions: 480 by 270 is squeezed into the default 256 by 256 and drawn wide again.
        player->aspectRatio = VideoAspectRatio::Stretch;
    }
    player->Play();
}

void GiphyImage::Resize(Vector2 size) {
    const auto rectangle = RectTransform::Of(*this);
    const Vector2 current = rectangle->rect().size();
    // Two unknown dimensions count as a square. If one alone is 0, the clamp keeps the ratio
    // usable: a height of 0 divides to infinity and becomes 1000, a width of 0 becomes 0.001. For
    // 480 by 270 the ratio is about 1.78, so a rectangle 200 wide gets a height of 112.5.
    const float ratio = size == Vector2() ? 1 : Math::Clamp(size.x / size.y, 0.001f, 1000.f);
    switch (aspectMode) {
        case AspectRatioMode::ActualSize: break;
        case AspectRatioMode::WidthControlsHeight: size = {current.x, current.x / ratio}; break;
        case AspectRatioMode::HeightControlsWidth: size = {current.y * ratio, current.y}; break;
        // None ends up here as well, but Play does not call this method in that mode.
        default: throw Error("The aspect mode {} is out of range", static_cast<int>(aspectMode));
    }
    rectangle->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rectangle->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

}  // namespace Tavlo
