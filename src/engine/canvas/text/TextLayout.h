#pragma once

#include "engine/canvas/text/TextGenerator.h"

namespace Morvex {

/// The measuring half of the text generator: what each unit is, and where the lines break. All is in pixels.
class TextLayout {
public:
    struct Unit {
        GlyphKey glyph;  // for a placeholder the size is its height
        int advance = 0;
        Color32 color;
        TextCharacter::Kind kind = TextCharacter::Kind::Hidden;
        bool breakBefore = false;
    };

    struct Line {
        int start = 0, end = 0;
        float width = 0;  // with the spaces at its end, unless it was wrapped there
        int ascent = 0, descent = 0;
        bool wrapped = false;

        int height() const { return ascent + descent; }
    };

    TextLayout(std::u16string_view text, const TextSettings& settings, bool wrap);

    Font& font() const { return _font; }
    float scale() const { return _scale; }
    std::vector<Unit>& units() { return _units; }
    const std::vector<Line>& lines() const { return _lines; }

    /// From a line's top to the next one's.
    float Pitch(const Line& line) const;
    /// Of the first `count` lines.
    float Height(size_t count) const;
    size_t LinesWithin(float height) const;
    /// A placeholder reaches a little below the base line, as capitals would look too low beside it.
    static int PlaceholderDescent(int height) { return height / 8; }

private:
    int ToPixels(float size) const;
    void ReadUnits(std::u16string_view text, const TextSettings& settings);
    void ReadCharacter(Unit& unit, char32_t character);
    void MarkBreaks();
    void BreakLines(float limit);
    void AddLine(int start, int end, bool wrapped);

    Font& _font;
    float _scale;
    float _lineSpacing;
    int _size;
    std::vector<Unit> _units;
    std::vector<Line> _lines;
};

}  // namespace Morvex
