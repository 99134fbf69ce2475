#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavlo {

namespace ArabicTextUtil {

constexpr bool IsArabic(char16_t unit) {
    return (unit >= 0x0600 && unit <= 0x06FF) || (unit >= 0x0750 && unit <= 0x077F) ||
           (unit >= 0xFB50 && unit <= 0xFEFF);
}
constexpr bool IsDrawable(char16_t unit) { return unit != u'\n' && unit != u' ' && unit != u'\t' && unit != u'\r'; }
/// Symbols, punctuation and separators; the space is one.
bool IsSymbol(char16_t unit);
bool HasArabic(std::u16string_view text);

}  // namespace ArabicTextUtil

/// What moves as one when a line is laid out from the right.
struct ArabicTextPiece {
    enum class Kind { ArabicWord, NoneArabicSequence, Symbol };

    Kind kind;
    /// A word is shaped and in drawing order, a bracket is mirrored, and the rest is unchanged.
    std::u16string displayText;
    int drawableCharCount;
};

/// Cuts a text into Arabic words, runs of other characters and single symbols, in the order in which they are read.
class ArabicTextParser {
public:
    explicit ArabicTextParser(std::u16string_view rawText);

    const std::vector<ArabicTextPiece>& GetPieces() const { return _pieces; }
    std::u16string MakeDisplayText() const;

private:
    std::vector<ArabicTextPiece> _pieces;
};

}  // namespace Tavlo
