#pragma once

#include "loading/RawImageExtension.h"

namespace Morvex {
class Material;
class RenderTexture;
}  // namespace Morvex

namespace Tavlo {

/// Plays a transparent video once, and hides itself at its end. Each frame of the video has one area for the colour
/// and one for the opacity. The widget owns its material and its render texture.
class UIVap final : public RawImageExtension {
public:
    static void Describe(Morvex::Fields<UIVap>& fields);

    /// An empty name only stops it. Throws when the video's size has not been set.
    void Play(const std::string& name);
    void Stop();

    /// Called when the video ends.
    Morvex::Callback<void()> OnLoopAction;

    /// Read by Play. Sizes and offsets are in the video's pixels, from its left and top edges.
    std::string videoName;
    int videoWidth = 0, videoHeight = 0;
    float aFrameOffsetX = 0, aFrameOffsetY = 0, aFrameWidth = 0, aFrameHeight = 0;
    float rgbFrameOffsetX = 0, rgbFrameOffsetY = 0, rgbFrameWidth = 0, rgbFrameHeight = 0;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnVideoEnded();
    /// The scale and offset that map the widget's texture coordinates onto that area of the frame.
    Morvex::Vector4 MappingOnto(Morvex::Rect area) const;

    Morvex::Ref<Morvex::Material> mat;
    Morvex::Ref<Morvex::RenderTexture> tex;
    Morvex::Subscription _ends;
};

}  // namespace Tavlo
