// A display text, parsed again as the line layout does, keeps its length.

#include <cstdlib>

#include "engine/base/Strings.h"
#include "engine/canvas/text/ArabicShaping.h"
#include "text/ArabicTextParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Morvex;
    const std::u16string text = Strings::ToUtf16(AsText({data, size}));
    const std::u16string display = Tavlo::ArabicTextParser(text).MakeDisplayText();
    if (Tavlo::ArabicTextParser(display).MakeDisplayText().size() != display.size()) std::abort();
    if (JoinArabicLetters(text).size() != text.size()) std::abort();
    ShapeArabic(text, {.showTashkeel = true, .useHinduNumbers = true});
    return 0;
}
