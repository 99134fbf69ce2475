/*
 * Describes the monitor that the window is on by asking SDL, and falls back to one monitor of the
 * Screen's size when there is no window. The Watch service condenses several kinds of SDL event
 * into a single update event.
 */
#include "engine/graphics/Display.h"

#include <SDL_events.h>

#include "engine/base/Service.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Window.h"

namespace Morvex::Display {
namespace {

struct Watch {
    Event<> updated;
    // Declared after `updated`, so the subscription ends before that event is destroyed.
    Subscription onEvent = Window::events().Subscribe([this](const SDL_Event& event) {
        const bool moved = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED;
        if (moved || event.type == SDL_DISPLAYEVENT) updated.Invoke();
    });
};

SDL_Point SystemSize() {
    SDL_Window* window = Window::handle();
    SDL_DisplayMode mode;
    if (window && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0) return {mode.w, mode.h};
    return {Screen::width(), Screen::height()};
}

}  // namespace

// SDL answers with a negative number on failure, which becomes 1.
int count() { return Window::handle() ? std::max(SDL_GetNumVideoDisplays(), 1) : 1; }
int systemWidth() { return SystemSize().x; }
int systemHeight() { return SystemSize().y; }
Event<>& onDisplaysUpdated() { return Service<Watch>().updated; }

}  // namespace Morvex::Display
