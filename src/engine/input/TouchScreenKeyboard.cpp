/*
 * Starts and stops text input through SDL and reads and writes the clipboard. The open flag, the
 * height and the composition live in the InputState service, which itself calls Close when a touch
 * outside the keyboard is consumed. Without a window the flags still change, but SDL is left alone
 * and the clipboard is a string in memory.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <SDL_clipboard.h>
#include <SDL_keyboard.h>

#include "engine/base/Service.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Window.h"
#include "engine/input/InputState.h"

namespace Morvex {
namespace {

InputState& State() { return Service<InputState>(); }

struct OwnClipboard {
    std::string text;
};

/// Windows count from the top left, and their points need not be pixels.
SDL_Rect InWindow(Rect rect) {
    int width = 0, height = 0;
    SDL_GetWindowSize(Window::handle(), &width, &height);
    // Points for each pixel: a window 400 points wide showing 800 pixels gives 0.5, so x = 100
    // lands at 50.
    const Vector2 scale = Vector2(width, height) / Screen::size();
    // The upper edge becomes the y: with 800 pixels of height, a yMax of 700 is 100 pixels, or 50
    // points, from the top.
    return {Math::RoundToInt(rect.x * scale.x), Math::RoundToInt((Screen::size().y - rect.yMax()) * scale.y),
            Math::RoundToInt(rect.width * scale.x), Math::RoundToInt(rect.height * scale.y)};
}

}  // namespace

namespace TouchScreenKeyboard {

void Open(Rect caret) {
    const bool wasOpen = std::exchange(State().keyboardOpen, true);
    if (!Window::handle()) return;
    // Done on each call, so the place follows a moving caret while text input is started just
    // once.
    const SDL_Rect place = InWindow(caret);
    SDL_SetTextInputRect(&place);
    if (!wasOpen) SDL_StartTextInput();
}

void Close() {
    if (!std::exchange(State().keyboardOpen, false)) return;
    State().composition.clear();
    if (!Window::handle()) return;
    // A hardware keyboard goes on typing, or the first letters after a click into the next field would be lost.
    SDL_HasScreenKeyboardSupport() ? SDL_StopTextInput() : SDL_ClearComposition();
}

bool visible() { return State().keyboardOpen; }

Rect area() {
    // The stored height may outlast the keyboard, so it counts just while that is open, and at
    // most up to the screen's height.
    const float height = visible() ? std::min(State().keyboardHeight, Screen::size().y) : 0;
    return height > 0 ? Rect{0, 0, Screen::size().x, height} : Rect();
}

bool consumesOutsideTouches() { return State().keyboardConsumesOutsideTouches; }
void SetConsumesOutsideTouches(bool consumes) { State().keyboardConsumesOutsideTouches = consumes; }

}  // namespace TouchScreenKeyboard

namespace Clipboard {

std::string text() {
    if (!Window::handle()) return Service<OwnClipboard>().text;
    // SDL hands over the buffer, which is freed on return, after its text was copied into the
    // result.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetText(const std::string& text) {
    if (!Window::handle()) {
        Service<OwnClipboard>().text = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("The clipboard refused the text: {}", SDL_GetError());
    }
}

}  // namespace Clipboard
}  // namespace Morvex
