/*
 * Scans UTF-16 text from left to right and writes a tag for each emoji sequence, copying
 * everything else unit by unit. A reader that succeeds has moved _offset past its sequence and
 * left the code points in _list, which TakeTag turns into the tag and empties. A reader that fails
 * has changed neither, so the next one can try from the same place.
 */
#include "text/EmojiParser.h"

#include <fmt/core.h>

#include "engine/canvas/text/Unicode.h"

namespace Tavlo {
namespace {

using namespace Morvex;

constexpr char32_t kVariationSelector = 0xFE0F;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
// Signs below this, such as "<" and "+", never begin a symbol sequence, so markup that is already
// in the text is not taken for emojis.
constexpr char32_t kFirstSymbol = 0x00A9;

bool IsSurrogatePair(char32_t character) { return character > 0xFFFF; }
bool IsSkinColor(char32_t character) { return character >= 0x1F3FB && character <= 0x1F3FF; }
bool IsFlagRegion(char32_t character) { return character >= 0x1F1E6 && character <= 0x1F1FF; }

}  // namespace

std::u16string EmojiParser::ToRichText(std::u16string_view text, int maxLength) {
    const size_t limit = maxLength > 0 ? maxLength : std::u16string::npos;
    std::u16string output;
    output.reserve(std::min(text.size(), limit));
    for (EmojiParser parser(text); parser._offset < text.size() && output.size() < limit;) {
        if (parser.TryReadNormalSequence() || parser.TryReadSymbolSequence() || parser.TryReadSingleKeyCap()) {
            const std::u16string tag = parser.TakeTag();
            // A tag is never cut in two: with a limit of 15 and "ab" already written, the 14 units
            // of "<emoji=1f600/>" would make 16, so the result ends as "ab".
            if (output.size() + tag.size() > limit) break;
            output += tag;
        } else {
            output += text[parser._offset++];
        }
    }
    return output;
}

bool EmojiParser::TryReadNormalSequence() {
    if (!TryReadSingleSurrogatePair()) return false;
    // Two region characters make one flag: 1F1E9 1F1EA gives the single key "1f1e9-1f1ea".
    if (IsFlagRegion(_list.back())) {
        TryReadSingleSurrogatePair();
    } else if (!IsSkinColor(_list.back())) {
        TryReadSingleSkinColor();
        TryReadSingleVariationSelector();
    }
    // Joiners stay in the key, so 1F468 200D 1F469 gives "1f468-200d-1f469".
    while (TryReadSingleJoiner()) {
        if (TryReadSingleSurrogatePair()) {
            TryReadSingleSkinColor();
            TryReadSingleVariationSelector();
        } else if (TryReadSingleSymbol()) {
            TryReadSingleVariationSelector();
            TryReadSingleSkinColor();
        }
    }
    return true;
}

bool EmojiParser::TryReadSymbolSequence() {
    if (!TryReadSingleSymbol()) return false;
    // After a joiner without a symbol behind it, only another joiner can carry the sequence on.
    for (bool afterSymbol = true;; afterSymbol = TryReadSingleSymbol()) {
        if (afterSymbol) {
            TryReadSingleVariationSelector();
            TryReadSingleSkinColor();
        }
        if (!TryReadSingleJoiner()) return true;
    }
}

bool EmojiParser::TryReadSingleKeyCap() {
    const std::u16string_view units = _text.substr(_offset, 3);
    if (units.size() < 3 || units[1] != kVariationSelector || units[2] != kKeycap) return false;
    _list.assign(units.begin(), units.end());
    _offset += units.size();
    return true;
}

bool EmojiParser::TryReadSingleSurrogatePair() { return TakeIf(IsSurrogatePair(Peek())); }
bool EmojiParser::TryReadSingleSkinColor() { return TakeIf(IsSkinColor(Peek())); }
bool EmojiParser::TryReadSingleVariationSelector() { return TakeIf(Peek() == kVariationSelector); }
bool EmojiParser::TryReadSingleJoiner() { return TakeIf(Peek() == kZeroWidthJoiner); }

bool EmojiParser::TryReadSingleSymbol() {
    const char32_t character = Peek();
    return TakeIf(character >= kFirstSymbol && !IsSurrogatePair(character) && Unicode::IsSymbol(character));
}

// The 0 at the end passes none of the readers' tests, so they need no bounds check of their own.
char32_t EmojiParser::Peek() const { return _offset < _text.size() ? Unicode::CharacterAt(_text, _offset) : 0; }

bool EmojiParser::TakeIf(bool wanted) {
    if (!wanted) return false;
    _list += Peek();
    _offset += IsSurrogatePair(_list.back()) ? 2 : 1;
    return true;
}

// Only a single character followed by the selector loses it: 2764 FE0F gives "<emoji=2764/>". In
// longer sequences the selector remains part of the key.
std::u16string EmojiParser::TakeTag() {
    // A picture has one key whether or not the text asks for its coloured form.
    if (_list.size() == 2 && _list.back() == kVariationSelector) _list.pop_back();
    std::string tag;
    for (const char32_t element : _list)
        tag += fmt::format("{}{:04x}", tag.empty() ? "<emoji=" : "-", static_cast<uint32_t>(element));
    tag += "/>";
    _list.clear();
    return {tag.begin(), tag.end()};
}

}  // namespace Tavlo
