#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/canvas/TextAnchor.h"
#include "engine/canvas/text/Font.h"

namespace Morvex {

enum class HorizontalWrapMode { Wrap, Overflow };
/// Truncate leaves out the lines that do not fit, but never the first.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    bool operator==(const TextSettings&) const = default;

    Ref<Font> font;  // none is the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Colors::kWhite;
    float lineSpacing = 1;
    bool richText = true;
    /// Joins Arabic letters and orders each line by the Unicode rules. Without it all is drawn as it stands, from the
    /// left, which suits text that was prepared beforehand.
    bool bidirectional = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Where the text goes. A width of 0 or less wraps nothing.
    Rect area;
    /// Pixels to a unit. Glyphs are drawn at that density; all results are in units.
    float scaleFactor = 1;
};

struct TextLine {
    int start = 0;  // its first UTF-16 unit
    float top = 0;
    float baseline = 0;
    float height = 0;
    float leading = 0;  // from its bottom to the top of the next
};

/// The record of one UTF-16 unit.
struct TextCharacter {
    enum class Kind : uint8_t {
        Glyph,
        Placeholder,  // the first unit of a quad tag
        Space,
        LineEnd,
        Hidden,  // markup, controls, the second unit of a pair
    };
    static constexpr int kNoQuad = -1;

    float x = 0;  // its left edge
    float width = 0;
    int quad = kNoQuad;
    Kind kind = Kind::Hidden;
    bool rightToLeft = false;
};

struct TextQuad {
    Rect position;
    Rect uv;
    Color32 color;
};

/// Lays text out in lines and gives a quad to each visible character and placeholder, in the text's order.
///
/// The markup is <b>, <i>, <color=C> and <size=N>, each with its closing tag, and <quad size=N width=RATIO/>. Anything
/// else, a tag that is never closed included, is shown as it stands.
class TextGenerator {
public:
    void Populate(std::u16string_view text, const TextSettings& settings);

    /// At least one. Truncated lines, and the records of their characters, are left out.
    const std::vector<TextLine>& lines() const { return _lines; }
    const std::vector<TextCharacter>& characters() const { return _characters; }
    const std::vector<TextQuad>& quads() const { return _quads; }
    /// One past the last unit of a line.
    int LineEnd(size_t line) const;
    /// The line that holds a unit; the last for one beyond the text.
    size_t LineOf(int index) const;
    /// Where a line without characters would begin.
    float emptyLineX() const { return _emptyLineX; }

    /// The width without wrapping, and the height when wrapped as the settings say. Neither draws a glyph.
    static float GetPreferredWidth(std::u16string_view text, const TextSettings& settings);
    static float GetPreferredHeight(std::u16string_view text, const TextSettings& settings);

private:
    std::vector<TextLine> _lines{TextLine()};
    std::vector<TextCharacter> _characters;
    std::vector<TextQuad> _quads;
    float _emptyLineX = 0;
};

}  // namespace Morvex
