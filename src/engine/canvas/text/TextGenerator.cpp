/*
 * Turns the lines and units measured by TextLayout into records of lines, UTF-16 units and quads.
 * Populate() works in a fixed order: LinePlacer gives each unit its x, the font is asked for the
 * glyphs, and only then are the old records replaced and the quads built, since these need the
 * glyphs' uvs. All of this is computed in pixels and divided by the scale when stored. The
 * preferred sizes come from a layout alone and leave the records untouched.
 */
#include "engine/canvas/text/TextGenerator.h"

#include <algorithm>

#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/Unicode.h"

namespace Morvex {
namespace {

using Kind = TextCharacter::Kind;

/// Gives the units of each line their places, in pixels.
class LinePlacer {
public:
    LinePlacer(std::u16string_view text, TextLayout& layout, std::vector<TextCharacter>& characters)
        : _text(text), _units(layout.units()), _characters(characters) {}

    void PlaceAsWritten(const TextLayout::Line& line, float left) {
        for (int i = line.start; i < line.end; ++i) Place(i, false, left);
    }

    void PlaceByDirection(const TextLayout::Line& line, float left) {
        // The direction is settled at the start of a paragraph, from its text up to the next
        // newline, and kept for the lines wrapped from it. Lines must therefore be placed in
        // order.
        if (line.start == 0 || _text[line.start - 1] == '\n') {
            _rightToLeft = Unicode::IsRightToLeft(_text.substr(line.start, _text.find('\n', line.start) - line.start));
        }
        if (_rightToLeft) {
            // The spaces at which it was wrapped hang over its left end.
            left += line.width;
            // Steps back from the right edge by all advances. With a width of 100 and advances of
            // 110, of which 10 are hanging spaces, the pen starts 10 left of the line.
            for (int i = line.start; i < line.end; ++i) left -= _units[i].advance;
        }
        const std::u16string_view units = _text.substr(line.start, line.end - line.start);
        // Units are visited as seen from left to right, but each record is stored at its index in
        // the text.
        for (const auto [index, rightToLeft] : Unicode::VisualOrder(units, _rightToLeft)) {
            Place(line.start + index, rightToLeft, left);
        }
    }

private:
    void Place(int index, bool rightToLeft, float& pen) {
        TextLayout::Unit& unit = _units[index];
        // Changes the layout's own unit, so that the glyph request and QuadOf() later use the
        // mirrored character. Placing must come before both.
        if (rightToLeft) unit.glyph.character = Unicode::Mirror(unit.glyph.character);
        _characters[index] = {
            .x = pen, .width = static_cast<float>(unit.advance), .kind = unit.kind, .rightToLeft = rightToLeft};
        pen += unit.advance;
    }

    std::u16string_view _text;
    std::vector<TextLayout::Unit>& _units;
    std::vector<TextCharacter>& _characters;
    bool _rightToLeft = false;
};

/// In pixels.
TextQuad QuadOf(const TextLayout::Unit& unit, Vector2 pen, const Font& font) {
    if (unit.kind == Kind::Placeholder) {
        const float bottom = pen.y - TextLayout::PlaceholderDescent(unit.glyph.size);
        return {{pen.x, bottom, static_cast<float>(unit.advance), static_cast<float>(unit.glyph.size)}, {}, unit.color};
    }
    // Even a blank glyph, or one that found no room in the texture, has an area: effects count quads by it.
    GlyphInfo glyph = font.GetGlyphInfo(unit.glyph).value_or(GlyphInfo());
    if (glyph.glyphWidth() == 0) glyph = {.maxX = 1, .maxY = 1};
    const Rect box = Rect::FromMinMax(pen + Vector2(glyph.minX, glyph.minY), pen + Vector2(glyph.maxX, glyph.maxY));
    return {box, glyph.uv, unit.color};
}

bool Wraps(const TextSettings& settings) { return settings.horizontalOverflow == HorizontalWrapMode::Wrap; }

}  // namespace

void TextGenerator::Populate(std::u16string_view text, const TextSettings& settings) {
    TextLayout layout(text, settings, Wraps(settings));
    const float scale = layout.scale();
    const Rect area = Rect::FromMinMax(settings.area.min() * scale, settings.area.max() * scale);
    const bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate;
    // A view into the layout's lines, which must not be empty, because lines.back() is read below
    // even for an empty text.
    const std::span lines(layout.lines().data(), truncate ? layout.LinesWithin(area.height) : layout.lines().size());

    // Lines begin on whole pixels, which keeps the glyphs sharp.
    const Vector2 alignment = AlignmentOf(settings.alignment);
    // An area from 0 with width 200, a line of 50 and an alignment of 0.5 give 75.
    const auto leftOf = [&](float width) { return std::round(area.x + (area.width - width) * alignment.x); };
    float top = std::round(area.yMax() - (area.height - layout.Height(lines.size())) * alignment.y);

    _emptyLineX = leftOf(0) / scale;
    std::vector<TextCharacter> characters(lines.back().end);
    LinePlacer placer(text, layout, characters);
    for (const TextLayout::Line& line : lines) {
        settings.bidirectional ? placer.PlaceByDirection(line, leftOf(line.width))
                               : placer.PlaceAsWritten(line, leftOf(line.width));
    }

    std::vector<GlyphKey> glyphs;
    // Placed units of truncated lines do not exist, so their glyphs are not requested either.
    for (const TextLayout::Unit& unit : std::span(layout.units()).first(characters.size())) {
        if (unit.kind == Kind::Glyph) glyphs.push_back(unit.glyph);
    }
    // All glyphs are requested together before any is read, because a request can rebuild the
    // texture and move glyphs that were already there.
    layout.font().RequestGlyphs(glyphs);

    // Not sooner: the font's listeners may read the records, which must agree with the lines.
    _characters = std::move(characters);
    _lines.clear();
    _quads.clear();
    for (const TextLayout::Line& line : lines) {
        const float baseline = top - line.ascent;
        for (int i = line.start; i < line.end; ++i) {
            TextCharacter& character = _characters[i];
            if (character.kind == Kind::Glyph || character.kind == Kind::Placeholder) {
                // The index of the quad about to be appended. Spaces, line ends and hidden units
                // keep kNoQuad.
                character.quad = static_cast<int>(_quads.size());
                TextQuad quad = QuadOf(layout.units()[i], {character.x, baseline}, layout.font());
                quad.position = Rect::FromMinMax(quad.position.min() / scale, quad.position.max() / scale);
                _quads.push_back(quad);
            }
            // Converted only now, as QuadOf() above needs x in pixels.
            character.x /= scale;
            character.width /= scale;
        }
        const float pitch = layout.Pitch(line);
        _lines.push_back(
            {line.start, top / scale, baseline / scale, line.height() / scale, (pitch - line.height()) / scale});
        top -= pitch;
    }
}

int TextGenerator::LineEnd(size_t line) const {
    return line + 1 < _lines.size() ? _lines[line + 1].start : static_cast<int>(_characters.size());
}

size_t TextGenerator::LineOf(int index) const {
    const auto after = std::ranges::upper_bound(_lines, index, {}, &TextLine::start);
    return after == _lines.begin() ? 0 : after - _lines.begin() - 1;
}

float TextGenerator::GetPreferredWidth(std::u16string_view text, const TextSettings& settings) {
    // With wrapping off, the widest line decides.
    const TextLayout layout(text, settings, false);
    return std::ranges::max(layout.lines(), {}, &TextLayout::Line::width).width / layout.scale();
}

float TextGenerator::GetPreferredHeight(std::u16string_view text, const TextSettings& settings) {
    const TextLayout layout(text, settings, Wraps(settings));
    return layout.Height(layout.lines().size()) / layout.scale();
}

}  // namespace Morvex
