#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What text layout needs to know about characters.
namespace Morvex::Unicode {

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr char32_t Combine(char16_t high, char16_t low) { return 0x10000 + (high - 0xD800) * 0x400 + (low - 0xDC00); }
/// The character that begins at `index`. A lone surrogate is itself.
char32_t CharacterAt(std::u16string_view text, size_t index);
/// Empty for a number that is no character.
std::u16string ToUnits(char32_t character);

bool IsWhiteSpace(char32_t character);
/// Controls, joiners, direction marks and the like: they take no room and draw nothing.
bool IsInvisible(char32_t character);
/// Whether the text generator gives it a quad.
inline bool HasQuad(char32_t character) { return !IsWhiteSpace(character) && !IsInvisible(character); }
/// An accent or vowel sign that sits on the character before it.
bool IsMark(char32_t character);
bool IsSymbol(char32_t character);
bool IsPunctuation(char32_t character);
bool IsSeparator(char32_t character);
/// False for surrogates, private use and code points without a meaning.
bool IsAssigned(char32_t character);

/// Whether a line may end between two neighbours. It looks no further than they, so it also suits text whose words are
/// already in drawing order.
bool CanBreakBetween(char32_t before, char32_t after);

/// The places where a caret may stand, next to `index`: never inside a pair or before a mark.
size_t NextBoundary(std::u16string_view text, size_t index);
size_t PreviousBoundary(std::u16string_view text, size_t index);

/// The units of one line from left to right.
struct VisualUnit {
    int index;
    bool rightToLeft;
};
/// By its first letter.
bool IsRightToLeft(std::u16string_view paragraph);
std::vector<VisualUnit> VisualOrder(std::u16string_view line, bool rightToLeftParagraph);
/// "(" for ")", and so on.
char32_t Mirror(char32_t character);

}  // namespace Morvex::Unicode
