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

}  // namespace

ArabicTextParser::ArabicTextParser(std::u16string_view rawText) {
    size_t nextDrawable = 0;
    for (size_t begin = 0, end; begin < rawText.size(); begin = end) {
        const char16_t first = rawText[begin];
        end = begin + 1;
        if (IsArabic(first)) {
            while (end < rawText.size() && IsArabic(rawText[end])) ++end;
            std::u16string word = ShapeArabic(rawText.substr(begin, end - begin));
            const int count = static_cast<int>(word.size());
            _pieces.push_back({Kind::ArabicWord, std::move(word), count});
        } else if (IsSymbol(first)) {
            _pieces.push_back({Kind::Symbol, {MirrorBracket(first)}, first == u' ' ? 0 : 1});
        } else {
            end = EndOfRun(rawText, begin, nextDrawable);
            const std::u16string_view run = rawText.substr(begin, end - begin);
            _pieces.push_back({Kind::NoneArabicSequence, std::u16string(run),
                               static_cast<int>(std::ranges::count_if(run, IsDrawable))});
        }
    }
}

std::u16string ArabicTextParser::MakeDisplayText() const {
    std::u16string text;
    for (const ArabicTextPiece& piece : _pieces) text += piece.displayText;
    return text;
}

}  // namespace Tavlo
