#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class RenderTexture;
}

namespace Tavlo {

/// Loops one rendition of a Giphy search result on the video player and the raw image beside it.
class GiphyImage final : public Morvex::Behaviour {
public:
    enum class AspectRatioMode { None, ActualSize, WidthControlsHeight, HeightControlsWidth };
    enum class UrlSourceMode {
        OriginalMp4,
        DownsizedLarge,
        FixedHeightSmallStill,
        Original,
        FixedHeightDownsampled,
        DownsizedStill,
        FixedHeightStill,
        DownsizedMedium,
        Downsized,
        PreviewWebp,
        FixedHeightSmall,
        FixedHeight,
        DownsizedSmall,
        Preview,
        FixedWidthDownsampled,
        FixedWidthSmallStill,
        FixedWidthSmall,
        OriginalStill,
        FixedWidthStill,
        Looping,
        FixedWidth,
        PreviewGif,
    };

    static void Describe(Morvex::Fields<GiphyImage>& fields);

    /// The JSON of one element of the service's result list.
    const std::string& data() const { return _data; }
    /// Plays it. Throws for malformed JSON.
    void SetData(const std::string& json);
    void PlayWithData(const Morvex::Json& record);
    /// From the cache if the video is there; else from the web, while the cache is filled for the next time.
    void Play();

    /// Of the render texture that is taken when the component is enabled.
    Morvex::Vector2 textureSize{256, 256};
    AspectRatioMode aspectMode = AspectRatioMode::None;
    UrlSourceMode urlSourceMode = UrlSourceMode::OriginalMp4;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetRenderTexture(const Morvex::Ref<Morvex::RenderTexture>& texture);
    void Resize(Morvex::Vector2 size);

    std::string _data;
    Morvex::Json resultData;
    Morvex::Ref<Morvex::RenderTexture> renderTexture;
};

}  // namespace Tavlo
