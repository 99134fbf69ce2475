/*
 * Turns a text into measured units and then into lines. The constructor does the work in a fixed
 * order: units are read with their kind, look and advance, the places where a line may end are
 * marked on them, and lines are cut as ranges of unit indices. There is one unit for each UTF-16
 * unit of the text that is read, and those with nothing of their own to show, such as the second
 * half of a pair or the rest of a tag, stay Hidden and take no room. Even an empty text gets one
 * line, on which the height methods rely.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>

#include "engine/canvas/text/ArabicShaping.h"
#include "engine/canvas/text/Markup.h"
#include "engine/canvas/text/Unicode.h"

namespace Morvex {
namespace {

using Kind = TextCharacter::Kind;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEmbeddedObject = 0xFFFC;
constexpr int kSpacesToATab = 4;
constexpr float kMaxPlaceholderAspect = 64;
/// A rectangle sized to a text's own measure must hold it, whatever scaling has done to the last digits.
constexpr float kSlack = 0.05f;

float OrOne(float factor) { return std::isfinite(factor) ? factor : 1; }

struct Look {
    int size;
    FontStyle style;
    Color32 color;

    void Add(FontStyle bit) { style = static_cast<FontStyle>(static_cast<int>(style) | static_cast<int>(bit)); }
};

}  // namespace

// ToPixels multiplies by _scale, so _scale has to be declared, and thereby set, before _size. A
// scale that is zero, negative, infinite or not a number counts as 1.
TextLayout::TextLayout(std::u16string_view text, const TextSettings& settings, bool wrap)
    : _font(*(settings.font ? settings.font : Font::Default())),
      _scale(settings.scaleFactor > 0 ? OrOne(settings.scaleFactor) : 1),
      _lineSpacing(OrOne(settings.lineSpacing)),
      _size(ToPixels(settings.fontSize > 0 ? settings.fontSize : Font::kDefaultSize)) {
    ReadUnits(settings.bidirectional ? JoinArabicLetters(text) : text, settings);
    wrap = wrap && settings.area.width > 0;
    if (wrap) MarkBreaks();
    BreakLines(wrap ? settings.area.width * _scale + kSlack : Math::kInfinity);
}

int TextLayout::ToPixels(float size) const {
    // A size of 15 at a scale of 1.5 gives 22. Sizes that would come to less than a pixel give 1.
    return Math::Clamp(Math::TruncateToInt(size * _scale), 1, Font::kMaxSize);
}

void TextLayout::ReadUnits(std::u16string_view text, const TextSettings& settings) {
    const std::vector<MarkupTag> tags = settings.richText ? FindMarkup(text) : std::vector<MarkupTag>();
    auto tag = tags.begin();
    // The last look is the one in force and the first is that of the settings. Each closing tag
    // takes one away, so tags must come balanced; a quad adds none.
    std::vector<Look> looks{{_size, settings.fontStyle, settings.color}};
    _units.resize(text.size());
    for (size_t i = 0; i < text.size();) {
        Look look = looks.back();
        Unit& unit = _units[i];
        unit.glyph = {0, look.size, look.style};
        unit.color = look.color;
        // A tag is recognised only when the index lands exactly on its start, so tags must be in
        // order and must not overlap.
        if (tag == tags.end() || tag->begin != i) {
            const char32_t character = Unicode::CharacterAt(text, i);
            ReadCharacter(unit, character);
            i += character > 0xFFFF ? 2 : 1;
            continue;
        }
        if (tag->size > 0) look.size = ToPixels(tag->size);
        if (tag->closes) {
            looks.pop_back();
        } else if (tag->kind == MarkupTag::Kind::Quad) {
            unit.kind = Kind::Placeholder;
            unit.glyph = {kEmbeddedObject, look.size};
            unit.advance = std::max(1, Math::RoundToInt(look.size * std::min(tag->aspect, kMaxPlaceholderAspect)));
        } else {
            if (tag->kind == MarkupTag::Kind::Bold) look.Add(FontStyle::Bold);
            if (tag->kind == MarkupTag::Kind::Italic) look.Add(FontStyle::Italic);
            // Fading a text fades its coloured parts too.
            if (tag->color) look.color = tag->color->WithAlpha(tag->color->a * settings.color.a);
            looks.push_back(look);
        }
        i = (tag++)->end;
    }
}

void TextLayout::ReadCharacter(Unit& unit, char32_t character) {
    unit.glyph.character = character;
    // Line ends and tabs are control characters, which IsInvisible would hide, so both have to be
    // told apart before it decides.
    if (character == '\n') {
        unit.kind = Kind::LineEnd;
    } else if (character != '\t' && Unicode::IsInvisible(character)) {
        unit.kind = Kind::Hidden;
    } else if (Unicode::IsWhiteSpace(character)) {
        unit.kind = Kind::Space;
        // A space that the font lacks is as wide as its plain space in the same size and style. A
        // tab is four of those, wherever in the line it stands.
        const std::optional<int> own = character == '\t' ? std::nullopt : _font.GetAdvance(unit.glyph);
        unit.advance = own ? *own : _font.GetAdvance({' ', unit.glyph.size, unit.glyph.style}).value_or(0);
        if (character == '\t') unit.advance *= kSpacesToATab;
    } else {
        unit.kind = Kind::Glyph;
        std::optional<int> advance = _font.GetAdvance(unit.glyph);
        if (!advance) {
            unit.glyph.character = kReplacement;
            advance = _font.GetAdvance(unit.glyph);
        }
        unit.advance = advance.value_or(0);
    }
}

void TextLayout::MarkBreaks() {
    char32_t before = 0;
    size_t next = 0;  // the first unit after `before`, so that a line takes the tags that lead up to it
    for (size_t i = 0; i < _units.size(); ++i) {
        const char32_t character = _units[i].glyph.character;
        if (_units[i].kind == Kind::Hidden && character != 0x200B) continue;
        // In "a <b>c" the break goes before the tag rather than before "c". After a character
        // above 0xFFFF the next unit is its second half, so the mark moves one further.
        if (before) _units[next + (before > 0xFFFF)].breakBefore = Unicode::CanBreakBetween(before, character);
        before = character;
        next = i + 1;
    }
}

// With a limit of 100 and 20 for each character, "aaa bbbb" reaches 100 at the first "b". The
// second does not fit, so the line ends at the break before the word, where the width was 80, and
// the next line goes on with the remaining 20.
void TextLayout::BreakLines(float limit) {
    const int count = static_cast<int>(_units.size());
    int start = 0, lastBreak = 0;
    double width = 0, widthAtBreak = 0;
    for (int i = 0; i < count; ++i) {
        const Unit& unit = _units[i];
        if (unit.breakBefore) lastBreak = i, widthAtBreak = width;
        if (unit.kind == Kind::LineEnd) {
            AddLine(start, i + 1, false);
            // The last break now lies before the start, which makes the loop below ignore it.
            start = i + 1;
            width = 0;
            continue;
        }
        // Spaces may hang over the edge. A word that is too long for a line of its own is cut.
        while (unit.kind != Kind::Space && unit.advance > 0 && width > 0 && width + unit.advance > limit) {
            if (lastBreak <= start) lastBreak = i, widthAtBreak = width;
            AddLine(start, lastBreak, true);
            start = lastBreak;
            width -= widthAtBreak;
        }
        width += unit.advance;
    }
    // A text that ends in a line end gets an empty last line here.
    AddLine(start, count, false);
}

void TextLayout::AddLine(int start, int end, bool wrapped) {
    Line line{.start = start, .end = end, .wrapped = wrapped};
    double pen = 0;
    int size = 0;
    for (int i = start; i < end; ++i) {
        const Unit& unit = _units[i];
        if (unit.kind == Kind::Hidden) continue;
        pen += unit.advance;
        // Spaces at the end of a wrapped line move the pen but count only once something else
        // follows them.
        if (!wrapped || unit.kind != Kind::Space) line.width = static_cast<float>(pen);
        if (unit.kind == Kind::Placeholder) {
            line.descent = std::max(line.descent, PlaceholderDescent(unit.glyph.size));
            line.ascent = std::max(line.ascent, unit.glyph.size - PlaceholderDescent(unit.glyph.size));
        } else {
            size = std::max(size, unit.glyph.size);
        }
    }
    // A line with no text, or with placeholders alone, is at least as high as the default size
    // asks.
    line.ascent = std::max(line.ascent, _font.GetAscent(size > 0 ? size : _size));
    line.descent = std::max(line.descent, _font.GetDescent(size > 0 ? size : _size));
    _lines.push_back(line);
}

float TextLayout::Pitch(const Line& line) const { return std::round(line.height() * _lineSpacing); }

float TextLayout::Height(size_t count) const {
    float height = _lines[count - 1].height();
    for (size_t i = 0; i + 1 < count; ++i) height += Pitch(_lines[i]);
    return height;
}

size_t TextLayout::LinesWithin(float height) const {
    size_t count = 1;
    for (float top = Pitch(_lines[0]); count < _lines.size(); top += Pitch(_lines[count++])) {
        if (top + _lines[count].height() > height + kSlack) break;
    }
    return count;
}

}  // namespace Morvex
