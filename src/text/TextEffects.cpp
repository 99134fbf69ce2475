/*
 * Changes a mesh as it is built: one effect lays shifted copies under a graphic, one recolours its
 * quads and one adds bars below the characters of a text. The setters only store values and mark
 * the vertices dirty; the work is done in ModifyMesh. Their order matters, since bars added before
 * the gradient runs are recoloured with the glyphs, and the outline copies whatever the mesh holds
 * by then.
 */
#include "text/TextEffects.h"

#include "core/containers/Pools.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void OutlineEx::Describe(Fields<OutlineEx>& fields) {
    fields.Add("m_EffectColor", &OutlineEx::m_EffectColor);
    fields.Add("m_EffectDistance", &OutlineEx::m_EffectDistance);
    fields.Add("m_UseGraphicAlpha", &OutlineEx::m_UseGraphicAlpha);
}

void OutlineEx::SetEffectColor(Color color) {
    if (Change(m_EffectColor, color)) SetVerticesDirty();
}

void OutlineEx::SetEffectDistance(Vector2 distance) {
    // Clamped before it is compared, so 700 counts as no change when 600 is stored.
    if (Change(m_EffectDistance, glm::clamp(distance, -kMaxEffectDistance, kMaxEffectDistance))) SetVerticesDirty();
}

void OutlineEx::SetUseGraphicAlpha(bool use) {
    if (Change(m_UseGraphicAlpha, use)) SetVerticesDirty();
}

void OutlineEx::ModifyMesh(VertexList& mesh) {
    // Makes the slanting copies about as far away as the straight ones when both distances are
    // equal. The directions mirror each other, so the sign of a distance makes no difference.
    constexpr float kDiagonal = 0.707f;
    constexpr Vector2 kDirections[] = {{kDiagonal, kDiagonal},
                                       {kDiagonal, -kDiagonal},
                                       {-kDiagonal, kDiagonal},
                                       {-kDiagonal, -kDiagonal},
                                       {0, 1},
                                       {0, -1},
                                       {-1, 0},
                                       {1, 0}};
    if (!IsActive()) return;
    const auto verts = ListPool<UIVertex>::Get();
    mesh.GetTriangleStream(*verts);
    const size_t count = verts->size();
    // Eight passes add `count` vertices each, so 6 grow to 54 without the list moving on the way.
    verts->reserve(count * (std::size(kDirections) + 1));
    // Each pass starts at the plain vertices that the one before left at the end: with 6 of them
    // at 0, 6, 12 and so on. The plain ones thus stay last and are drawn over the copies.
    for (const Vector2 direction : kDirections)
        ApplyShadowZeroAlloc(*verts, verts->size() - count, direction * m_EffectDistance);
    mesh.SetTriangleStream(*verts);
    ListPool<UIVertex>::Release(verts);
}

void OutlineEx::ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, size_t start, Vector2 offset) const {
    const Color32 color = m_EffectColor;
    // `end` is fixed before the list grows; otherwise the loop would run on into its own copies.
    for (size_t i = start, end = verts.size(); i < end; ++i) {
        verts.push_back(verts[i]);
        verts[i].position += Vector3(offset, 0);
        // The copy above has kept the old colour for the next pass. With graphic alpha, 128 on a
        // vertex of 128 gives 64.
        verts[i].color = {color.r, color.g, color.b,
                          static_cast<uint8_t>(m_UseGraphicAlpha ? color.a * verts[i].color.a / 255 : color.a)};
    }
}

void TextGradient::Describe(Fields<TextGradient>& fields) {
    fields.Add("topColor", &TextGradient::topColor);
    fields.Add("bottomColor", &TextGradient::bottomColor);
}

void TextGradient::SetColors(Color top, Color bottom) {
    topColor = top;
    bottomColor = bottom;
    SetVerticesDirty();
}

void TextGradient::ModifyMesh(VertexList& mesh) {
    if (!enabled()) return;
    // The first two vertices of a quad are its top ones. The colour is replaced, not blended, so
    // colour tags and the text's alpha do not show through.
    for (int i = 0; i < mesh.count(); ++i)
        mesh.vertices[i].color = i % VERTEX_COUNT_PER_QUAD < 2 ? topColor : bottomColor;
}

void TextUnderline::Describe(Fields<TextUnderline>& fields) {
    fields.Add("_weight", &TextUnderline::_weight);
    fields.Add("_offset", &TextUnderline::_offset);
}

void TextUnderline::ModifyMesh(VertexList& mesh) {
    const Ref<Text> text = uiText();
    if (!text) return;
    const TextGenerator& generator = text->cachedTextGenerator();
    // A glyph's own corner is clear, so the bars take the font's opaque spot.
    UIVertex like{.color = text->color(), .uv0 = {text->font()->solidUv(), 0, 0}};
    for (size_t line = 0; line < generator.lines().size(); ++line) {
        // With a base line at -20 and the default offset and weight, the bar reaches from -24 up
        // to -22.
        const float top = generator.lines()[line].baseline + _offset;
        for (int i = generator.lines()[line].start; i < generator.LineEnd(line); ++i) {
            const TextCharacter& character = generator.characters()[i];
            // A character without a quad, such as a space, keeps the colour of the one before it,
            // so a bar runs on evenly between words.
            if (character.quad != TextCharacter::kNoQuad) like.color = generator.quads()[character.quad].color;
            if (character.width > 0) AddBar(mesh, like, {character.x, top - _weight, character.width, _weight});
        }
    }
}

}  // namespace Tavlo
