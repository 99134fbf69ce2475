/*
 * Draws one quad over the graphic's pixel-adjusted rectangle, and a setter marks the vertices
 * dirty only when its value really differs.
 */
#include "engine/canvas/RawImage.h"

#include "engine/graphics/Texture.h"
#include "engine/scene/Fields.h"

namespace Morvex {

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<MaskableGraphic>();
    fields.Add("texture", &RawImage::_texture);
    fields.Add("uvRect", &RawImage::_uvRect);
}

// Mesh effects shape the quad by the texture.
void RawImage::SetTexture(const Ref<Texture>& texture) {
    if (Change(_texture, texture)) SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
    if (Change(_uvRect, uvRect)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!_texture) return;
    RectTransform& rect = *rectTransform();
    // With both anchors at one point the size delta is the whole size: a 200 by 100 texture with
    // uv size (-0.5, 1) gives 100 by 100.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(_texture->size() * glm::abs(_uvRect.size()));
}

void RawImage::OnPopulateMesh(VertexList& mesh) { mesh.AddQuad(GetPixelAdjustedRect(), color(), _uvRect); }

}  // namespace Morvex
