/*
 * Builds a single line of text as quads, one for each UTF-16 unit, with four more behind it when
 * an outline is shown. DoGenerateMesh asks the font for the glyphs at a real pixel size, binds the
 * font's texture, and lays the quads along a pen position scaled back to _fontSize. The mesh holds
 * coordinates into the font's texture, so a subscription made in OnStart builds it again whenever
 * that texture is rebuilt.
 */
#include "text/hud/HudTextMesh.h"

#include "core/utility/Display.h"
#include "engine/base/Strings.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void HudTextMesh::Describe(Fields<HudTextMesh>& fields) {
    fields.Inherit<HudMeshBase>();
    fields.Add("_text", &HudTextMesh::_text);
    fields.Add("_font", &HudTextMesh::_font);
    fields.Add("_overrideMaterial", &HudTextMesh::_overrideMaterial);
    fields.Add("_fontSize", &HudTextMesh::_fontSize);
    fields.Add("_characterSpace", &HudTextMesh::_characterSpace);
    fields.Add("_showOutline", &HudTextMesh::_showOutline);
    fields.Add("_outlineColor", &HudTextMesh::_outlineColor);
    fields.Add("_outlineDistance", &HudTextMesh::_outlineDistance);
    fields.Add("_precision", &HudTextMesh::_precision);
}

void HudTextMesh::OnStart() {
    _started = true;
    meshRenderer()->SetSharedMaterial(_overrideMaterial ? _overrideMaterial : _font ? _font->material() : nullptr);
    _fontRebuilt = Font::textureRebuilt().Subscribe([this](const Ref<Font>& font) {
        // While graphicsDirty is set a build is due or under way, because the flag is cleared
        // after UpdateGraphics returns. The test thus also keeps a rebuild raised by the glyph
        // request below from starting a second build inside the first.
        if (font == _font && !graphicsDirty) DoGenerateMesh();
    });
    graphicsDirty = true;
}

void HudTextMesh::OnDestroy() {
    // The subscription's callback holds a plain this, so it must end with the element.
    _fontRebuilt.Reset();
    HudMeshBase::OnDestroy();
}

void HudTextMesh::DoGenerateMesh() {
    if (!_font) return;
    const std::u16string units = Strings::ToUtf16(text());
    // Glyphs are rasterised at this size and scaled back: font size 20, precision 2 and a UI scale
    // of 1 give 40 and a scale of 0.5. The lower limit of 1 keeps the division below valid.
    const int realFontSize =
        Math::Clamp(Math::TruncateToInt(Utility::GetUIFontScale() * _fontSize * _precision), 1, Font::kMaxSize);
    const float scale = static_cast<float>(_fontSize) / realFontSize;
    // Must precede both the binding and the glyph lookups, since the request can change the
    // texture and the coordinates in it.
    _font->RequestCharactersInTexture(units, realFontSize);
    BindGlyphTexture();

    BeginMesh();
    float pen = 0;
    for (const char16_t unit : units) {
        const GlyphInfo glyph = _font->GetGlyphInfo({unit, realFontSize}).value_or(GlyphInfo());
        const auto quadAt = [&](Vector2 offset) {
            return Rect{glyph.minX * scale + pen + offset.x, (glyph.minY + offset.y) * scale,
                        glyph.glyphWidth() * scale, glyph.glyphHeight() * scale};
        };
        // Added before the glyph's own quad, so that the glyph is drawn over its outline.
        for (const Vector2 direction : {Vector2(1, 0), Vector2(0, 1), Vector2(-1, 0), Vector2(0, -1)}) {
            if (_showOutline) AddQuad(quadAt(direction * _outlineDistance), glyph.uv, _outlineColor);
        }
        const Rect quad = quadAt({});
        AddQuad(quad, glyph.uv, color());
        // The outline is left out, so switching it on does not change the size in the layout.
        _bounds.Encapsulate(Bounds::FromMinMax({quad.min(), 0}, {quad.max(), 0}));
        pen += scale * glyph.advance + _characterSpace;
    }
    // Vertically the centre is brought to 0 and then moved by the pivot. Bounds from -4 to 16 have
    // centre 6 and size 20: pivot 0.5 shifts by -6 to -10..10, and pivot 0 by 4 to 0..20.
    EndMesh({-_bounds.size().x * pivot().x, -_bounds.center.y - _bounds.size().y * (pivot().y - 0.5f)});
}

/// The material stays as it was chosen, but it must sample the texture that the mesh's coordinates refer to.
void HudTextMesh::BindGlyphTexture() {
    // Until OnStart has run, no material has been chosen to bind to.
    if (!_started) return;
    MeshRenderer& renderer = *meshRenderer();
    if (!renderer.sharedMaterial()) renderer.SetSharedMaterial(_font->material());
    // An existing property block overrides the material's texture, so it is updated even when the
    // material itself already matches.
    if (renderer.sharedMaterial()->mainTexture() != _font->texture() || renderer.HasPropertyBlock()) {
        renderer.propertyBlock().SetTexture("_MainTex", _font->texture());
    }
}

}  // namespace Tavlo
