/*
 * Turns SDL's window events into the engine's input events. One Translator is registered as a
 * listener on the window's events; it sorts them by type, works out keys, buttons and screen
 * positions through the helpers above it, and passes the result to PostInputEvent. Nearly all of
 * this is stateless: only the finger slots last from one event to the next, so a finger keeps its
 * number from touch to lift.
 */
#include "engine/input/WindowInput.h"

#include <SDL_events.h>

#include <algorithm>
#include <array>

#include "engine/graphics/Screen.h"
#include "engine/graphics/Window.h"
#include "engine/input/InputEvent.h"

namespace Morvex {
namespace {

// Counts on from `first`, so it relies on the KeyCode values of a run being consecutive: Nth(F1,
// 4) is F5.
KeyCode Nth(KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); }

// Tries the table first, then the runs of function and keypad keys, then plain characters, and
// last the key's place on the board. A key that none of these knows becomes None, and is still
// posted.
KeyCode KeyOf(const SDL_Keysym& symbol) {
    using enum KeyCode;
    // clang-format off
    static constexpr std::pair<SDL_Keycode, KeyCode> kNamed[] = {
        {SDLK_UP, UpArrow}, {SDLK_DOWN, DownArrow}, {SDLK_LEFT, LeftArrow}, {SDLK_RIGHT, RightArrow},
        {SDLK_INSERT, Insert}, {SDLK_HOME, Home}, {SDLK_END, End}, {SDLK_PAGEUP, PageUp}, {SDLK_PAGEDOWN, PageDown},
        {SDLK_LSHIFT, LeftShift}, {SDLK_RSHIFT, RightShift}, {SDLK_LCTRL, LeftControl}, {SDLK_RCTRL, RightControl},
        {SDLK_LALT, LeftAlt}, {SDLK_RALT, RightAlt}, {SDLK_CAPSLOCK, CapsLock}, {SDLK_AC_BACK, Escape},
        {SDLK_KP_0, Keypad0}, {SDLK_KP_PERIOD, KeypadPeriod}, {SDLK_KP_DIVIDE, KeypadDivide},
        {SDLK_KP_MULTIPLY, KeypadMultiply}, {SDLK_KP_MINUS, KeypadMinus}, {SDLK_KP_PLUS, KeypadPlus},
        {SDLK_KP_ENTER, KeypadEnter},
    };
    // clang-format on
    const SDL_Keycode code = symbol.sym;
    for (const auto& [theirs, ours] : kNamed) {
        if (theirs == code) return ours;
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) return Nth(F1, code - SDLK_F1);
    // SDL numbers the keypad from 1 to 9 with 0 after them, which is why 0 has its own entry in
    // the table.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return Nth(Keypad1, code - SDLK_KP_1);
    // Here both sides share the character's number, so SDLK_a, 97, is taken over as it is. KeyName
    // sorts out the numbers that belong to no key.
    if (code > 0 && code <= SDLK_DELETE && KeyName(Nth(None, code)) != "None") return Nth(None, code);
    // Under an Arabic layout, say, letter keys go by their places, so that shortcuts still work.
    const bool isLetter = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
    return isLetter ? Nth(A, symbol.scancode - SDL_SCANCODE_A) : None;
}

void PostButton(const SDL_MouseButtonEvent& event) {
    // SDL also reports touches as a mouse. Those are dropped, since PostFinger already posts them;
    // so are the extra buttons beyond the third.
    if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
    // SDL counts left, middle, right as 1, 2, 3; here they become 0, 2, 1.
    const int button = event.button == SDL_BUTTON_LEFT ? 0 : event.button == SDL_BUTTON_RIGHT ? 1 : 2;
    const PointerAction action = event.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up;
    PostInputEvent(MouseEvent{action, button, Window::ToScreen({event.x, event.y})});
}

class Translator {
public:
    void operator()(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) return;
                return PostInputEvent(
                    MouseEvent{PointerAction::Move, 0, Window::ToScreen({event.motion.x, event.motion.y})});
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return PostButton(event.button);
            case SDL_MOUSEWHEEL: return PostInputEvent(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
            case SDL_FINGERDOWN: return PostFinger(PointerAction::Down, event.tfinger);
            case SDL_FINGERMOTION: return PostFinger(PointerAction::Move, event.tfinger);
            case SDL_FINGERUP: return PostFinger(PointerAction::Up, event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return PostInputEvent(KeyEvent{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN});
            case SDL_TEXTINPUT: return PostInputEvent(TextEvent{event.text.text});
            case SDL_TEXTEDITING: return PostInputEvent(TextEvent{event.edit.text, true});
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) PostInputEvent(FocusLostEvent());
        }
    }

private:
    /// The system's ids are arbitrary; a finger of ours has the lowest number that was free when it came down.
    void PostFinger(PointerAction action, const SDL_TouchFingerEvent& event) {
        // The reverse of the touch mouse: a finger that SDL makes up from the real mouse, whose
        // own events are posted already.
        if (event.touchId == SDL_MOUSE_TOUCHID) return;
        auto slot = std::ranges::find(_fingers, event.fingerId);
        // Only a finger coming down may take a free slot. If fingers 0 and 1 are down and 0 lifts,
        // the next one becomes 0 again.
        if (slot == _fingers.end() && action == PointerAction::Down)
            slot = std::ranges::find(_fingers, std::optional<SDL_FingerID>());
        // An eleventh finger finds no slot, so its moves and its lifting are ignored too.
        if (slot == _fingers.end()) return;
        *slot = action == PointerAction::Up ? std::nullopt : std::optional(event.fingerId);
        // SDL gives fractions of the window measured from the top. On a screen of 800 by 600,
        // (0.25, 0.25) becomes (200, 450), measured from the bottom.
        const Vector2 position = Vector2(event.x, 1 - event.y) * Screen::size();
        PostInputEvent(FingerEvent{action, static_cast<int>(slot - _fingers.begin()), position});
    }

    std::array<std::optional<SDL_FingerID>, 10> _fingers;
};

}  // namespace

void ListenToWindow() { Window::events().AddListener(Translator()); }

}  // namespace Morvex
