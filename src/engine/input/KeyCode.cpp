/*
 * Pairs each key code with its name and looks keys up in both directions. KeyName and ParseKey
 * both walk the table of AllKeys from the start, so that table is the single place where a name is
 * tied to a code.
 */
#include "engine/input/KeyCode.h"

#include "engine/base/Strings.h"

namespace Morvex {

// The table is static, so the span stays valid after the return. An enumerator without an entry
// here would still compile, but ParseKey could not find it and KeyName would call it "None".
std::span<const NamedKey> AllKeys() {
    using enum KeyCode;
    // clang-format off
    static constexpr NamedKey kKeys[] = {
        {"None", None}, {"Backspace", Backspace}, {"Tab", Tab}, {"Return", Return}, {"Escape", Escape},
        {"Space", Space}, {"Quote", Quote}, {"Comma", Comma}, {"Minus", Minus}, {"Period", Period}, {"Slash", Slash},
        {"Alpha0", Alpha0}, {"Alpha1", Alpha1}, {"Alpha2", Alpha2}, {"Alpha3", Alpha3}, {"Alpha4", Alpha4},
        {"Alpha5", Alpha5}, {"Alpha6", Alpha6}, {"Alpha7", Alpha7}, {"Alpha8", Alpha8}, {"Alpha9", Alpha9},
        {"Semicolon", Semicolon}, {"Equals", Equals}, {"LeftBracket", LeftBracket}, {"Backslash", Backslash},
        {"RightBracket", RightBracket}, {"BackQuote", BackQuote}, {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E},
        {"F", F}, {"G", G}, {"H", H}, {"I", I}, {"J", J}, {"K", K}, {"L", L}, {"M", M}, {"N", N}, {"O", O}, {"P", P},
        {"Q", Q}, {"R", R}, {"S", S}, {"T", T}, {"U", U}, {"V", V}, {"W", W}, {"X", X}, {"Y", Y}, {"Z", Z},
        {"Delete", Delete}, {"UpArrow", UpArrow}, {"DownArrow", DownArrow}, {"LeftArrow", LeftArrow},
        {"RightArrow", RightArrow}, {"Insert", Insert}, {"Home", Home}, {"End", End}, {"PageUp", PageUp},
        {"PageDown", PageDown}, {"LeftShift", LeftShift}, {"RightShift", RightShift}, {"LeftControl", LeftControl},
        {"RightControl", RightControl}, {"LeftAlt", LeftAlt}, {"RightAlt", RightAlt}, {"CapsLock", CapsLock},
        {"F1", F1}, {"F2", F2}, {"F3", F3}, {"F4", F4}, {"F5", F5}, {"F6", F6}, {"F7", F7}, {"F8", F8}, {"F9", F9},
        {"F10", F10}, {"F11", F11}, {"F12", F12}, {"Keypad0", Keypad0}, {"Keypad1", Keypad1}, {"Keypad2", Keypad2},
        {"Keypad3", Keypad3}, {"Keypad4", Keypad4}, {"Keypad5", Keypad5}, {"Keypad6", Keypad6}, {"Keypad7", Keypad7},
        {"Keypad8", Keypad8}, {"Keypad9", Keypad9}, {"KeypadPeriod", KeypadPeriod}, {"KeypadDivide", KeypadDivide},
        {"KeypadMultiply", KeypadMultiply}, {"KeypadMinus", KeypadMinus}, {"KeypadPlus", KeypadPlus},
        {"KeypadEnter", KeypadEnter},
    };
    // clang-format on
    return kKeys;
}

// A result of "None" does not tell KeyCode::None from a number that is no key. The view points at
// a string literal and stays valid.
std::string_view KeyName(KeyCode key) {
    for (const auto& [name, code] : AllKeys()) {
        if (code == key) return name;
    }
    return "None";
}

// "leftshift" finds LeftShift, while "5" finds nothing because that key is called "Alpha5". "None"
// parses as a key too, so a result does not prove that a real key was named.
std::optional<KeyCode> ParseKey(std::string_view name) {
    for (const NamedKey& key : AllKeys()) {
        if (Strings::EqualsIgnoreCase(key.name, name)) return key.code;
    }
    return std::nullopt;
}

}  // namespace Morvex
