// A limited result is a beginning of the whole one, and within its limit.

#include <cstdlib>

#include "engine/base/Strings.h"
#include "text/EmojiParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tavlo::EmojiParser;
    std::u16string raw;  // unlike decoded text it may hold lone surrogates
    for (size_t i = 0; i + 1 < size; i += 2) raw += Morvex::LoadLittleEndian<char16_t>(data + i);
    for (const std::u16string& text : {raw, Morvex::Strings::ToUtf16(Morvex::AsText({data, size}))}) {
        const std::u16string whole = EmojiParser::ToRichText(text);
        const std::u16string limited = EmojiParser::ToRichText(text, static_cast<int>(size) + 1);
        if (limited.size() > size + 1 || !whole.starts_with(limited)) std::abort();
    }
    return 0;
}
