#pragma once

#include <string>
#include <string_view>

namespace Tavlo {

/// Replaces each emoji sequence by "<emoji=KEY/>". The key, which names its sprite in the atlas, is the sequence's code
/// points in lower-case hexadecimal of at least four digits, joined by "-".
class EmojiParser {
public:
    /// `maxLength` counts units of the result, and a tag that does not fit ends it; 0 or less is no limit.
    static std::u16string ToRichText(std::u16string_view text, int maxLength = 0);

private:
    explicit EmojiParser(std::u16string_view text) : _text(text) {}

    bool TryReadNormalSequence();
    bool TryReadSymbolSequence();

    bool TryReadSingleSurrogatePair();
    bool TryReadSingleSkinColor();
    bool TryReadSingleSymbol();
    bool TryReadSingleVariationSelector();
    bool TryReadSingleJoiner();
    bool TryReadSingleKeyCap();

    /// 0 at the end.
    char32_t Peek() const;
    /// Moves the next character to the list if `wanted`.
    bool TakeIf(bool wanted);
    /// The tag of the list, which is emptied.
    std::u16string TakeTag();

    std::u16string_view _text;
    size_t _offset = 0;
    std::u32string _list;
};

}  // namespace Tavlo
