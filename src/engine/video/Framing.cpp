/*
 * Fits a picture to a target of another shape by working out which region of the picture, in
 * fractions of its size, the target covers, and blitting with that.
 */
#include "engine/video/Framing.h"

#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"

namespace Morvex {
namespace {

struct FramingMaterial {
    Ref<Material> material;
};

/// How much of the picture's width and height the target spans: below 1 cuts, above 1 leaves room.
Vector2 Span(Vector2 picture, Vector2 target, VideoAspectRatio fit) {
    // For 1920x1080 into 1000x1000 this is (1.92, 1.08): FitVertically then gives (0.5625, 1),
    // cutting the sides, and FitInside (1, 1.78), leaving room above and below.
    const Vector2 ratio = picture / target;
    switch (fit) {
        case VideoAspectRatio::FitVertically: return ratio.y / ratio;
        case VideoAspectRatio::FitHorizontally: return ratio.x / ratio;
        case VideoAspectRatio::FitInside: return std::max(ratio.x, ratio.y) / ratio;
        case VideoAspectRatio::FitOutside: return std::min(ratio.x, ratio.y) / ratio;
        default: return {1, 1};
    }
}

}  // namespace

void DrawFramed(const Ref<Texture>& picture, const Ref<RenderTexture>& target, VideoAspectRatio fit) {
    Ref<Material>& material = Service<FramingMaterial>().material;
    if (!material) material = Material::New("Hidden/Framing");
    const Vector2 span = Span(picture->size(), target->size(), fit);
    // Half the remainder centres the region: a span of 0.5625 starts at 0.21875.
    material->SetVector("_Region", {span, (1.f - span) / 2.f});
    const RenderStateScope restore;
    Graphics::Blit(picture, target, material);
}

}  // namespace Morvex
