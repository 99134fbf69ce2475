#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Morvex {

/// A key that types a character has that character's lower-case code. Scripts and stored files know these numbers.
// clang-format off
enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Quote = '\'', Comma = ',', Minus, Period, Slash,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = ';', Equals = '=', LeftBracket = '[', Backslash, RightBracket, BackQuote = '`',
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow, DownArrow, LeftArrow, RightArrow, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::KeypadEnter) + 1;

struct NamedKey {
    const char* name;
    KeyCode code;
};

/// Every key, under the name of its enumerator.
std::span<const NamedKey> AllKeys();
/// "None" for a number that is no key.
std::string_view KeyName(KeyCode key);
/// Ignores case.
std::optional<KeyCode> ParseKey(std::string_view name);

}  // namespace Morvex
