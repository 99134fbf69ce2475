/*
 * Answers questions about characters from ICU's tables: their kind, where lines may break, where a
 * caret may stand and in which order a line is drawn. Texts are UTF-16, so functions that walk a
 * text join surrogate pairs through CharacterAt before asking about a character. The line breaking
 * sorts characters into a few groups and judges by two neighbours alone.
 */
#include "engine/canvas/text/Unicode.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace Morvex::Unicode {
namespace {

bool InCategories(char32_t character, uint32_t mask) { return (U_GET_GC_MASK(character) & mask) != 0; }

enum class Breaking { Letter, Space, Hyphen, Ideograph, Opens, Closes, Glue };

Breaking BreakingOf(char32_t character) {
    switch (u_getIntPropertyValue(character, UCHAR_LINE_BREAK)) {
        case U_LB_SPACE:
        case U_LB_ZWSPACE: return Breaking::Space;
        // This class holds tabs and several widths of space as well as dashes such as the en dash,
        // and only the spaces may vanish at a line's end.
        case U_LB_BREAK_AFTER: return IsWhiteSpace(character) ? Breaking::Space : Breaking::Hyphen;
        case U_LB_HYPHEN: return Breaking::Hyphen;
        case U_LB_IDEOGRAPHIC:
        case U_LB_CONDITIONAL_JAPANESE_STARTER:
        case U_LB_CONTINGENT_BREAK:
        case U_LB_E_BASE:
        case U_LB_H2:
        case U_LB_H3: return Breaking::Ideograph;
        case U_LB_OPEN_PUNCTUATION: return Breaking::Opens;
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_INSEPARABLE:
        case U_LB_NONSTARTER: return Breaking::Closes;
        case U_LB_QUOTATION:
            // Curly quotes tell their side by category. The straight quote does not and is treated
            // like a letter.
            return InCategories(character, U_GC_PI_MASK)   ? Breaking::Opens
                   : InCategories(character, U_GC_PF_MASK) ? Breaking::Closes
                                                           : Breaking::Letter;
        case U_LB_GLUE:
        case U_LB_WORD_JOINER:
        case U_LB_COMBINING_MARK: return Breaking::Glue;
        default: return Breaking::Letter;
    }
}

/// Chinese punctuation, which needs no space to part words.
bool IsFullWidth(char32_t character) {
    const int width = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

bool ContinuesCharacter(std::u16string_view text, size_t index) {
    // The index must be at least 1. A mark right after a line end has nothing to sit on and stands
    // by itself.
    return (IsLowSurrogate(text[index]) && IsHighSurrogate(text[index - 1])) ||
           (IsMark(CharacterAt(text, index)) && text[index - 1] != '\n');
}

}  // namespace

char32_t CharacterAt(std::u16string_view text, size_t index) {
    // The index must lie within the text.
    const bool paired = IsHighSurrogate(text[index]) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]);
    return paired ? Combine(text[index], text[index + 1]) : text[index];
}

std::u16string ToUnits(char32_t character) {
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) return {};
    // 0x1F600 is above this range and becomes the pair 0xD83D 0xDE00.
    if (character <= 0xFFFF) return {static_cast<char16_t>(character)};
    return {U16_LEAD(character), U16_TRAIL(character)};
}

bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(character); }

bool IsInvisible(char32_t character) {
    return InCategories(character, U_GC_CC_MASK) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Marks that take up room of their own (category Mc) are not included, so a caret may stand before
// them.
bool IsMark(char32_t character) { return InCategories(character, U_GC_MN_MASK | U_GC_ME_MASK); }
bool IsSymbol(char32_t character) { return InCategories(character, U_GC_S_MASK); }
bool IsPunctuation(char32_t character) { return InCategories(character, U_GC_P_MASK); }
bool IsSeparator(char32_t character) { return InCategories(character, U_GC_Z_MASK); }
bool IsAssigned(char32_t character) { return !InCategories(character, U_GC_CS_MASK | U_GC_CO_MASK | U_GC_CN_MASK); }

bool CanBreakBetween(char32_t before, char32_t after) {
    using enum Breaking;
    const Breaking first = BreakingOf(before), second = BreakingOf(after);
    // The order of these tests matters. In a run of spaces only the end of the run allows a break,
    // and it does so even before closing punctuation.
    if (second == Space) return false;
    if (first == Space) return true;
    if (first == Opens || first == Glue || second == Closes || second == Glue || second == Hyphen) return false;
    // "well-known" may break after the hyphen, while "-5" stays whole.
    if (first == Hyphen) return u_isalpha(after);
    // A full-width comma allows a break before a letter that follows it, while an ordinary comma
    // does not.
    return first == Ideograph || second == Ideograph || IsFullWidth(before) || IsFullWidth(after);
}

size_t NextBoundary(std::u16string_view text, size_t index) {
    if (index >= text.size()) return text.size();
    // At least one unit is passed, then all that belong to it: from 0, an "e" with a combining
    // accent gives 2.
    do ++index;
    while (index < text.size() && ContinuesCharacter(text, index));
    return index;
}

size_t PreviousBoundary(std::u16string_view text, size_t index) {
    index = std::min(index, text.size());
    if (index == 0) return 0;
    do --index;
    while (index > 0 && ContinuesCharacter(text, index));
    return index;
}

bool IsRightToLeft(std::u16string_view paragraph) {
    // Text without a letter of either direction, such as digits alone, counts as left to right.
    return !paragraph.empty() && ubidi_getBaseDirection(paragraph.data(), paragraph.size()) == UBIDI_RTL;
}

std::vector<VisualUnit> VisualOrder(std::u16string_view line, bool rightToLeftParagraph) {
    if (line.empty()) return {};
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    std::vector<int32_t> indices(line.size());
    // ICU calls do nothing once the status holds a failure, so it is enough to look at it in the
    // end.
    ubidi_setPara(bidi.getAlias(), line.data(), line.size(), rightToLeftParagraph, nullptr, &status);
    ubidi_getVisualMap(bidi.getAlias(), indices.data(), &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);

    std::vector<VisualUnit> order(line.size());
    for (int i = 0; i < std::ssize(order); ++i) {
        // Odd levels run from right to left. Two Latin letters followed by two Hebrew ones give
        // the indices 0, 1, 3, 2. If ICU failed, the units keep their order in the text.
        order[i] = U_SUCCESS(status) ? VisualUnit{indices[i], levels[indices[i]] % 2 == 1} : VisualUnit{i, false};
    }
    return order;
}

char32_t Mirror(char32_t character) { return u_charMirror(character); }

}  // namespace Morvex::Unicode
