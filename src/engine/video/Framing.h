#pragma once

#include "engine/scene/Object.h"

namespace Morvex {

class RenderTexture;
class Texture;

enum class VideoAspectRatio { Stretch, FitVertically, FitHorizontally, FitInside, FitOutside };

/// Draws the picture centred into the target. What overhangs is cut off, and what stays free is clear.
void DrawFramed(const Ref<Texture>& picture, const Ref<RenderTexture>& target, VideoAspectRatio fit);

}  // namespace Morvex
