/*
 * Turns a string and its settings into a mesh by way of a cached TextGenerator. The property
 * setters drop the cache and mark the graphic dirty; OnPopulateMesh() then calls Generate(), which
 * lays the text out again only if the cache is gone or the settings differ from those of the last
 * run. _units is the UTF-16 form of _text and must change along with it, because the generator's
 * records are indexed by those units. With an edit view set, the same quads are drawn scrolled and
 * clipped, on top of the view's marks.
 */
#include "engine/canvas/text/Text.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Fields.h"

namespace Morvex {
namespace {

void AddQuad(VertexList& mesh, const TextQuad& quad) {
    const Rect &at = quad.position, &uv = quad.uv;
    const UIVertex corners[] = {{{at.x, at.yMax(), 0}, quad.color, {uv.x, uv.yMax(), 0, 0}},
                                {{at.xMax(), at.yMax(), 0}, quad.color, {uv.xMax(), uv.yMax(), 0, 0}},
                                {{at.xMax(), at.y, 0}, quad.color, {uv.xMax(), uv.y, 0, 0}},
                                {{at.x, at.y, 0}, quad.color, {uv.x, uv.y, 0, 0}}};
    mesh.AddQuad(corners);
}

/// Adds the part that shows through `window` once the quad is scrolled.
void AddQuad(VertexList& mesh, const TextQuad& quad, Vector2 scroll, const Rect& window) {
    const Vector2 origin = quad.position.min() + scroll;
    const Vector2 min = glm::max(origin, window.min()), max = glm::min(origin + quad.position.size(), window.max());
    // Drops a quad that lies outside the window or only touches its edge. A quad without width or
    // height goes too, which keeps uvAt() from dividing by zero, and the negated form also catches
    // NaN.
    if (!(min.x < max.x && min.y < max.y)) return;
    const auto uvAt = [&](Vector2 point) {
        // Moves the uv in step with the cut: a quad 10 wide with uv from 0.2 to 0.4, cut after 5,
        // ends at uv 0.3.
        return quad.uv.min() + quad.uv.size() * (point - origin) / quad.position.size();
    };
    AddQuad(mesh, {Rect::FromMinMax(min, max), Rect::FromMinMax(uvAt(min), uvAt(max)), quad.color});
}

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<MaskableGraphic>();
    fields.Add("text", &Text::_text);
    fields.Add("font", &Text::_font);
    fields.Add("fontSize", &Text::_fontSize);
    fields.Add("fontStyle", &Text::_fontStyle);
    fields.Add("lineSpacing", &Text::_lineSpacing);
    fields.Add("supportRichText", &Text::_supportRichText);
    fields.Add("alignment", &Text::_alignment);
    fields.Add("horizontalOverflow", &Text::_horizontalOverflow);
    fields.Add("verticalOverflow", &Text::_verticalOverflow);
}

template <class T>
void Text::SetProperty(T& field, const T& value) {
    if (!Change(field, value)) return;
    // The text is not part of TextSettings, so the comparison in Generate() would miss a new one
    // unless the cache is dropped here.
    _generatedWith.reset();
    SetAllDirty();
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    // Converted before SetProperty() marks the graphic dirty, so that the units already match by
    // then.
    _units = Strings::ToUtf16(text);
    SetProperty(_text, text);
}

Ref<Font> Text::font() const { return _font ? _font : Font::Default(); }
void Text::SetFont(const Ref<Font>& font) { SetProperty(_font, font); }
void Text::SetFontSize(int size) { SetProperty(_fontSize, size); }
void Text::SetFontStyle(FontStyle style) { SetProperty(_fontStyle, style); }
void Text::SetLineSpacing(float spacing) { SetProperty(_lineSpacing, spacing); }
void Text::SetSupportRichText(bool support) { SetProperty(_supportRichText, support); }
void Text::SetAlignment(TextAnchor alignment) { SetProperty(_alignment, alignment); }
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { SetProperty(_horizontalOverflow, mode); }
void Text::SetVerticalOverflow(VerticalWrapMode mode) { SetProperty(_verticalOverflow, mode); }

void Text::SetEditView(std::optional<TextEditView> view) {
    if (view == _editView) return;
    // Scroll and marks only move or add vertices. Entering or leaving the edit view, or switching
    // multiLine, changes wrapping and thus the preferred size. The cache needs no reset, since
    // GetGenerationSettings() reflects those switches.
    const bool sameLayout = view && _editView && view->multiLine == _editView->multiLine;
    _editView = std::move(view);
    sameLayout ? SetVerticesDirty() : SetAllDirty();
}

float Text::pixelsPerUnit() const {
    const Ref<Canvas> above = canvas();
    return above ? above->scaleFactor() : 1;
}

TextSettings Text::GetGenerationSettings(Rect area) const {
    TextSettings settings{.font = font(),
                          .fontSize = _fontSize,
                          .fontStyle = _fontStyle,
                          .color = color(),
                          .lineSpacing = _lineSpacing,
                          .richText = _supportRichText && !_editView,
                          .bidirectional = _editView.has_value(),
                          .alignment = _alignment,
                          .horizontalOverflow = _horizontalOverflow,
                          .verticalOverflow = _verticalOverflow,
                          .area = area,
                          .scaleFactor = pixelsPerUnit()};
    // The view overrules the overflow modes that were set: a single line runs on and a multi-line
    // text wraps, and neither is truncated, so that scrolling can reach all of it.
    if (_editView) {
        settings.horizontalOverflow = _editView->multiLine ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
        settings.verticalOverflow = VerticalWrapMode::Overflow;
    }
    return settings;
}

const TextGenerator& Text::Generate() {
    const TextSettings settings = GetGenerationSettings(GetPixelAdjustedRect());
    // A font listener may call this while Populate() is still running. It then gets the records as
    // they stand instead of starting a second run inside the first.
    if (_generating || settings == _generatedWith) return _generator;
    _generatedWith = settings;  // beforehand: a listener to the font may change the text meanwhile
    _generating = true;
    Guarded([&] { _generator.Populate(_units, settings); });
    _generating = false;
    return _generator;
}

// Nothing is wrapped for this width, so an empty area will do. The height below needs the real
// one, as its width decides the number of lines.
float Text::preferredWidth() const { return TextGenerator::GetPreferredWidth(_units, GetGenerationSettings({})); }

float Text::preferredHeight() const {
    return TextGenerator::GetPreferredHeight(_units, GetGenerationSettings(GetPixelAdjustedRect()));
}

Ref<Texture> Text::mainTexture() const { return font()->texture(); }

void Text::OnEnable() {
    // While disabled the text does not hear of font texture rebuilds, so the uvs in old quads may
    // be out of date.
    _generatedWith.reset();
    _fontRebuilt = Font::textureRebuilt().Subscribe([this](const Ref<Font>& rebuilt) {
        // The generator reads its glyphs only after the notice that it has caused.
        if (_generating || rebuilt != font()) return;
        // The settings still compare equal after a rebuild, so only this reset makes Generate()
        // fetch the new uvs. The layout stays as it was, hence vertices alone are dirty.
        _generatedWith.reset();
        SetVerticesDirty();
    });
    MaskableGraphic::OnEnable();
}

void Text::OnDisable() {
    _fontRebuilt.Reset();
    MaskableGraphic::OnDisable();
}

void Text::OnFieldsSet() {
    MaskableGraphic::OnFieldsSet();
    // The fields are bound to _text directly and bypass SetText(), so the units have to be renewed
    // here.
    _units = Strings::ToUtf16(_text);
}

void Text::OnPopulateMesh(VertexList& mesh) {
    const std::vector<TextQuad>& quads = Generate().quads();
    if (!_editView) {
        for (const TextQuad& quad : quads) AddQuad(mesh, quad);
        return;
    }
    // Only the direction in which it scrolls is cut, so that tails and accents stay whole.
    const Rect area = GetPixelAdjustedRect();
    // Widens the window by one usable font size across the scrolling direction: sideways for
    // multi-line text, up and down for a single line.
    const Vector2 margin =
        static_cast<float>(Font::UsableSize(_fontSize)) * (_editView->multiLine ? Vector2(1, 0) : Vector2(0, 1));
    const Rect window = Rect::FromMinMax(area.min() - margin, area.max() + margin);
    // Minimum and maximum coincide, so all corners of a mark sample one point of the font's
    // texture, and marks can share a mesh with the glyphs.
    const Rect solid = Rect::FromMinMax(font()->solidUv(), font()->solidUv());
    for (const auto& mark : _editView->marks) AddQuad(mesh, {mark.area, solid, mark.color}, _editView->scroll, window);
    for (const TextQuad& quad : quads) AddQuad(mesh, quad, _editView->scroll, window);
}

}  // namespace Morvex
