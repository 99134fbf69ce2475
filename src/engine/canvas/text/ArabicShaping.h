#pragma once

#include <string>
#include <string_view>

namespace Morvex {

struct ShapingOptions {
    bool showTashkeel = false;     // keep the vowel signs
    bool useHinduNumbers = false;  // write 0 to 9 as Arabic-Indic digits
};

/// Gives each Arabic letter the form that joins it to its neighbours. Every unit keeps its place: the second letter of
/// a ligature becomes an invisible one.
std::u16string JoinArabicLetters(std::u16string_view text);

/// Right-to-left text as it must be drawn from the left, line by line: letters joined and turned round, numbers and
/// Latin words as they are read. Shaping a shaped word again keeps its length.
std::u16string ShapeArabic(std::u16string_view text, ShapingOptions options = {});

}  // namespace Morvex
