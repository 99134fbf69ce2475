/*
 * Turns Arabic text in reading order into joined letter forms in display order. Letters are joined
 * first, while neighbours still stand in reading order, and each line is reordered afterwards.
 * JoinArabicLetters keeps the length, so its indices match the input; ShapeArabic drops units and
 * does not.
 */
#include "engine/canvas/text/ArabicShaping.h"

#include <unicode/ushape.h>

#include <algorithm>
#include <vector>

#include "engine/canvas/text/Unicode.h"

namespace Morvex {
namespace {

// Fills the place that is freed when two letters become one ligature. ShapeArabic takes it out
// again.
constexpr char16_t kLigatureRest = 0x2060;  // word joiner

bool IsLetterToJoin(char16_t unit) { return unit >= 0x0621 && unit <= 0x06D3 && !Unicode::IsMark(unit); }
bool IsTashkeel(char16_t unit) { return unit >= 0x0610 && unit <= 0x06ED && Unicode::IsMark(unit); }

/// Joins the run of letters and vowel signs in [begin, end). The signs are kept from ICU, which would replace them.
void JoinRun(std::u16string& text, size_t begin, size_t end) {
    std::u16string letters;
    for (size_t i = begin; i < end; ++i) {
        if (!IsTashkeel(text[i])) letters += text[i];
    }
    std::u16string joined(letters.size(), u' ');
    UErrorCode status = U_ZERO_ERROR;
    u_shapeArabic(letters.data(), letters.size(), joined.data(), joined.size(),
                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR, &status);
    // On failure the run stays as it was, unjoined.
    if (U_FAILURE(status)) return;
    // `next` counts letters alone, so every form returns to its letter's place and the signs
    // between stay put.
    for (size_t i = begin, next = 0; i < end; ++i) {
        if (IsTashkeel(text[i])) continue;
        const char16_t form = joined[next++];
        // A run holds no spaces of its own, so a space here can only be padding from ICU after a
        // ligature.
        text[i] = form == u' ' ? kLigatureRest : form;
    }
}

}  // namespace

std::u16string JoinArabicLetters(std::u16string_view text) {
    std::u16string joined(text);
    for (size_t begin = 0; begin < joined.size(); ++begin) {
        if (!IsLetterToJoin(joined[begin])) continue;
        size_t end = begin;
        while (end < joined.size() && (IsLetterToJoin(joined[end]) || IsTashkeel(joined[end]))) ++end;
        JoinRun(joined, begin, end);
        // The loop's increment then skips the unit at `end`, already known not to be a letter.
        begin = end;
    }
    return joined;
}

std::u16string ShapeArabic(std::u16string_view text, ShapingOptions options) {
    std::u16string joined = JoinArabicLetters(text);
    std::erase_if(joined,
                  [&](char16_t unit) { return unit == kLigatureRest || (!options.showTashkeel && IsTashkeel(unit)); });

    std::u16string shaped;
    for (size_t begin = 0; begin < joined.size();) {
        // Without a further line break find returns npos, and the minimum makes that the end of
        // the text.
        const size_t end = std::min(joined.find(u'\n', begin), joined.size());
        const std::u16string_view line = std::u16string_view(joined).substr(begin, end - begin);
        for (const auto [index, rightToLeft] : Unicode::VisualOrder(line, true)) {
            const char16_t unit = line[index];
            if (options.useHinduNumbers && unit >= u'0' && unit <= u'9') {
                // The digits follow one another in both blocks, so '7' becomes 0x0667.
                shaped += static_cast<char16_t>(0x0660 + unit - u'0');
            } else if (rightToLeft && Unicode::IsHighSurrogate(unit) && !shaped.empty()) {
                shaped.insert(shaped.size() - 1, 1, unit);  // its pair came first
            } else {
                // Brackets in right-to-left text must swap shape to keep facing their content.
                shaped += rightToLeft ? static_cast<char16_t>(Unicode::Mirror(unit)) : unit;
            }
        }
        if (end < joined.size()) shaped += u'\n';
        begin = end + 1;
    }
    return shaped;
}

}  // namespace Morvex
