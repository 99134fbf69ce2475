/*
 * Draws a sprite as the shared quad mesh, stretched and placed by a matrix. Submit fills a
 * property sheet with the texture, the sprite's part of it and the tint, then hands the call to
 * the draw list.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Mesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Morvex {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("flipX", &SpriteRenderer::flipX);
    fields.Add("flipY", &SpriteRenderer::flipY);
}

Matrix4x4 SpriteRenderer::QuadToWorld() const {
    const Bounds local = sprite ? sprite->bounds() : Bounds();
    const Vector3 flip(flipX ? -1 : 1, flipY ? -1 : 1, 1);
    // Flipping the centre along with the size mirrors the sprite about its pivot: a centre at x =
    // 1 moves to -1.
    return transform()->localToWorldMatrix() *
           Math::TRS(local.center * flip, {}, Vector3(Vector2(local.size()), 1) * flip);
}

Bounds SpriteRenderer::bounds() const { return Bounds::FromSize({}, {1, 1, 0}).Transformed(QuadToWorld()); }

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite || !sprite->texture()) return;
    DrawCall call = CallFor(0);
    const Rect uv = sprite->outerUV();
    // The call's own properties are copied first, so the sprite's values win over equal names. The
    // sheet is a member because the call keeps a pointer to it after Submit returns.
    _spriteValues = *call.moreProperties;
    _spriteValues.SetTexture("_MainTex", sprite->texture());
    _spriteValues.SetVector("_MainTex_ST", {uv.size(), uv.min()});
    _spriteValues.SetColor("_RendererColor", color);

    call.moreProperties = &_spriteValues;
    call.mesh = Mesh::Primitive(PrimitiveType::Quad).get();
    call.matrix = QuadToWorld();
    if (!call.material) call.material = Material::Shared("Morvex/Sprite").get();
    list.Add(call, order());
}

}  // namespace Morvex
