#pragma once

#include "engine/canvas/RawImage.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

/// Shows one of a stream of pictures on the raw image beside `owner`. The first makes `texture`, which the owner is to
/// destroy, and the later ones refill it.
inline void ShowPicture(Picture picture, Ref<Texture2D>& texture, const Component& owner) {
    if (texture) return texture->SetPicture(std::move(picture));
    texture = Create<Texture2D>(std::move(picture));
    texture->SetWrapMode(TextureWrapMode::Clamp);
    owner.GetComponent<RawImage>()->SetTexture(texture);
}

}  // namespace Morvex
