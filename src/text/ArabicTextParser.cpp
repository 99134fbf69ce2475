#include "text/ArabicTextParser.h"

#include <algorithm>

#include "engine/canvas/text/ArabicShaping.h"
#include "engine/canvas/text/Unicode.h"

namespace Tavlo {

using namespace Morvex;
using namespace ArabicTextUtil;

bool ArabicTextUtil::IsSymbol(char16_t unit) {
    return Unicode::IsSymbol(unit) || Unicode::IsPunctuation(unit) || Unicode::IsSeparator(unit);
}

bool ArabicTextUtil::HasArabic(std::u16string_view text) { return std::ranges::any_of(text, IsArabic); }

namespace {

using Kind = ArabicTextPiece::Kind;

char16_t MirrorBracket(char16_t unit) {
    constexpr std::u16string_view kPairs = u"()[]{}";
    const size_t at = kPairs.find(unit);
    return at == kPairs.npos ? unit : kPairs[at ^ 1];
}

/// A symbol stays in a run only while something drawable that is not Arabic follows it.
/// `nextDrawable` only ever moves on, so that a stretch of white space is searched once.
size_t EndOfRun(std::u16string_view text, size_t begin, size_t& nextDrawable) {
    size_t end = begin + 1;
    for (; end < text.size() && !IsArabic(text[end]); ++end) {
        if (!IsSymbol(text[end])) continue;
        nextDrawable = std::max(nextDrawable, end + 1);
        while (nextDrawable < text.size() && !IsDrawable(text[nextDrawable])) ++nextDrawable;
        if (nextDrawable == text.size() || IsArabic(text[nextDrawable])) break;
    }
    return end;
}

/// The piece that begins at `at`, which is moved past it.
ArabicTextPiece NewPiece(std::u16string_view text, size_t& at, size_t& nextDrawable) {
    const size_t begin = at++;
    if (IsArabic(text[begin])) {
        while (at < text.size() && IsArabic(text[at])) ++at;
        const std::u16string word = ShapeArabic(text.substr(begin, at - begin));
        return {Kind::ArabicWord, word, static_cast<int>(word.size())};
    }
    if (IsSymbol(text[begin])) return {Kind::Symbol, {MirrorBracket(text[begin])}, text[begin] == u' ' ? 0 : 1};
    at = EndOfRun(text, begin, nextDrawable);
    const std::u16string run(text.substr(begin, at - begin));
    return {Kind::NoneArabicSequence, run, static_cast<int>(std::ranges::count_if(run, IsDrawable))};
}

}  // namespace

ArabicTextParser::ArabicTextParser(std::u16string_view rawText) {
    for (size_t at = 0, nextDrawable = 0; at < rawText.size();) _pieces.push_back(NewPiece(rawText, at, nextDrawable));
}

std::u16string ArabicTextParser::MakeDisplayText() const {
    std::u16string text;
    for (const ArabicTextPiece& piece : _pieces) text += piece.displayText;
    return text;
}

}  // namespace Tavlo
