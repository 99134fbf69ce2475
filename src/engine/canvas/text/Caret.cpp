/*
 * Turns positions between UTF-16 units into places in a laid-out text, and back. XAt is the common
 * measure: RectAt shows the caret with it and PositionAt searches with it, so both agree on where
 * a position stands. Places are unscrolled with y up, and ScrollTo finds the offset that brings
 * the caret into its window.
 */
#include "engine/canvas/text/Caret.h"

#include <algorithm>

#include "engine/canvas/text/Unicode.h"

namespace Morvex::Caret {
namespace {

/// After the character before it, or else in front of the one after it.
float XAt(const TextGenerator& generator, size_t line, int position) {
    const int start = generator.lines()[line].start, end = generator.LineEnd(line);
    if (start == end) return generator.emptyLineX();
    const bool after = position > start;
    const TextCharacter& character = generator.characters()[after ? std::min(position, end) - 1 : start];
    // Right-to-left characters swap their edges: for x 10 and width 8, the place after one is at
    // 10, not 18.
    return character.x + (after != character.rightToLeft ? character.width : 0);
}

}  // namespace

Rect RectAt(const TextGenerator& generator, int position) {
    const size_t number = generator.LineOf(position);
    const TextLine& line = generator.lines()[number];
    return {XAt(generator, number, position), line.top - line.height, 0, line.height};
}

int EndOfLine(const TextGenerator& generator, int position) {
    const size_t line = generator.LineOf(position);
    // On a line with another below it, the place after the last unit belongs to that next line.
    return generator.LineEnd(line) - (line + 1 < generator.lines().size() ? 1 : 0);
}

int PositionAt(const TextGenerator& generator, std::u16string_view text, Vector2 point) {
    const std::vector<TextLine>& lines = generator.lines();
    size_t line = 0;
    while (line + 1 < lines.size() && point.y < lines[line + 1].top) ++line;

    const auto distance = [&](int position) { return std::abs(XAt(generator, line, position) - point.x); };
    const int last = std::min(EndOfLine(generator, lines[line].start), static_cast<int>(text.size()));
    int nearest = lines[line].start;
    for (int position = nearest; position < last;) {
        position = static_cast<int>(Unicode::NextBoundary(text, position));
        // The whole line is searched, since x may jump back where the direction changes. On a tie
        // the later place wins: among edges at 0, 10 and 20, a point at 5 gives the one at 10.
        if (position <= last && distance(position) <= distance(nearest)) nearest = position;
    }
    return nearest;
}

std::vector<Rect> Cover(const TextGenerator& generator, int start, int end) {
    constexpr float kTouching = 0.01f;
    std::vector<Rect> cover;
    for (int i = start; i < end && i < std::ssize(generator.characters()); ++i) {
        const TextLine& line = generator.lines()[generator.LineOf(i)];
        const TextCharacter& character = generator.characters()[i];
        const Rect box{character.x, line.top - line.height, character.width, line.height};
        Rect* last = cover.empty() ? nullptr : &cover.back();
        // Joins on both sides, as right-to-left boxes follow one another leftwards: 30 to 40 and
        // then 20 to 30 make 20 to 40.
        if (last && last->y == box.y && box.x <= last->xMax() + kTouching && box.xMax() >= last->x - kTouching) {
            const float left = std::min(last->x, box.x);
            *last = {left, box.y, std::max(last->xMax(), box.xMax()) - left, box.height};
        } else {
            cover.push_back(box);
        }
    }
    return cover;
}

Rect ContentRect(const TextGenerator& generator) {
    Vector2 min(generator.emptyLineX(), generator.lines().back().top - generator.lines().back().height);
    Vector2 max(generator.emptyLineX(), generator.lines().front().top);
    for (const TextCharacter& character : generator.characters()) {
        min.x = std::min(min.x, character.x);
        max.x = std::max(max.x, character.x + character.width);
    }
    return Rect::FromMinMax(min, max);
}

Vector2 ScrollTo(Vector2 scroll, const Rect& caret, const Rect& content, const Rect& window) {
    // Two steps take back scrolling that leaves a gap beside the content. The two for the caret
    // come last, so that they win. With a window of 0 to 100, content of 0 to 252 and a caret at
    // 250 to 252, an offset of 0 becomes -152.
    scroll = glm::max(scroll, glm::min(window.max() - content.max(), 0.f));
    scroll = glm::min(scroll, glm::max(window.min() - content.min(), 0.f));
    scroll = glm::max(scroll, window.min() - caret.min());
    return glm::min(scroll, window.max() - caret.max());
}

}  // namespace Morvex::Caret
