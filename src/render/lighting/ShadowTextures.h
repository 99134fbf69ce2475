#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"

/// What the shadow-map components share.
namespace Tavlo {

/// An edge length in pixels. Scenes store the 2018.
enum class QmrTextSize { Size256 = 256, Size512 = 512, Size1024 = 1024, Size2048 = 2018 };

/// Where a shadow texture comes from and goes back to.
enum class TextureSource { Pool, Own };

struct ShadowTextureKind {
    TextureSource source;
    int depth;
    /// The first that the device supports is taken, or else the last.
    std::span<const Morvex::RenderTextureFormat> formats;
    Morvex::FilterMode filter;
    std::string_view name;
};

/// Makes `texture` a square of this edge, unless it is one. True when it is new.
bool FitShadowTexture(Morvex::Ref<Morvex::RenderTexture>& texture, int edge, const ShadowTextureKind& kind);
void DropShadowTexture(Morvex::Ref<Morvex::RenderTexture>& texture, TextureSource source);

/// Clears to the farthest depth, and passes over what casts no shadow.
void SetUpShadowCamera(Morvex::Camera& camera);
/// Leaves it disabled and without a target. A none is ignored.
void ParkShadowCamera(const Morvex::Ref<Morvex::Camera>& camera);

/// Does nothing for another kind of light.
void PublishPointLight(const Morvex::Light& light);
/// One bias for each of the four samples that a receiver takes.
Morvex::Vector4 BiasPerSample(float bias);

/// The light on a component's object. Its absence is logged once.
class OwnLight {
public:
    const Morvex::Ref<Morvex::Light>& Find(const Morvex::Component& owner);

private:
    Morvex::Ref<Morvex::Light> _light;
    bool _reported = false;
};

}  // namespace Tavlo
