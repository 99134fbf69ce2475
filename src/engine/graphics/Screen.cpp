/*
 * Holds the screen's size, insets, orientation, sleep and vsync settings in one State, filled from
 * the engine options by its constructor. Setters store their value with or without a window; those
 * that concern the window also pass it to SDL when there is one. A size changes along two paths:
 * SetOrientation swaps it by quarter turns, while SetResolution and the window's own resizes meet
 * in ReportSize. Both store the new size before they raise sizeChanged, so that listeners read the
 * new one.
 */
#include "engine/graphics/Screen.h"

#include <SDL.h>

#include "engine/base/EngineOptions.h"
#include "engine/base/Service.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Window.h"

namespace Morvex::Screen {
namespace {

constexpr float kPhoneDpi = 320;
constexpr float kDesktopDpi = 96;

struct State {
    State() {
        const EngineOptions& options = Application::options();
        width = options.screenWidth;
        height = options.screenHeight;
        // Turns the corners into distances from the edges: on 1080 by 2400, a rectangle from (0,
        // 60) to (1080, 2300) gives the insets 0, 60, 0, 100.
        if (const auto& safe = options.safeArea) insets = {safe->min(), Vector2(width, height) - safe->max()};
        orientation = NaturalOrientation();
    }

    ScreenOrientation NaturalOrientation() const {
        return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

    int width, height;
    Vector4 insets;  // left, bottom, right, top
    ScreenOrientation orientation;
    bool fullScreen = false;
    int sleepTimeout = kSystemSleepSetting;
    int vSyncCount = 0;
    Event<> sizeChanged;
};

State& state() { return Service<State>(); }

/// Counter-clockwise from upright.
int QuarterTurns(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::LandscapeLeft: return 1;
        case ScreenOrientation::PortraitUpsideDown: return 2;
        case ScreenOrientation::LandscapeRight: return 3;
        default: return 0;
    }
}

void ResizeWindow(int width, int height) {
    if (SDL_Window* window = Window::handle()) SDL_SetWindowSize(window, width, height);
}

}  // namespace

int width() { return state().width; }
int height() { return state().height; }

Rect safeArea() {
    const Vector4 insets = state().insets;
    // The lower corner stops at the far edge and the upper one at the lower, so oversized insets
    // give an empty rectangle and not an inverted one.
    const Vector2 min = glm::min(Vector2(insets), size());
    return Rect::FromMinMax(min, glm::max(min, size() - Vector2(insets.z, insets.w)));
}

float dpi() {
    if (Application::isMobilePlatform()) return kPhoneDpi;
    float dots = kDesktopDpi;
    if (SDL_Window* window = Window::handle())
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dots, nullptr, nullptr);
    return dots > 0 ? dots : kDesktopDpi;
}

ScreenOrientation orientation() { return state().orientation; }

void SetOrientation(ScreenOrientation orientation) {
    State& screen = state();
    // There is no sensor to follow.
    if (orientation == ScreenOrientation::AutoRotation || orientation == screen.orientation) return;
    // Adding 4 keeps the remainder from going negative: LandscapeRight to Portrait is (0 - 3 + 4)
    // % 4, one turn.
    for (int turns = (QuarterTurns(orientation) - QuarterTurns(screen.orientation) + 4) % 4; turns > 0; --turns) {
        std::swap(screen.width, screen.height);
        // One counter-clockwise turn moves the top inset to the left, left to bottom, bottom to
        // right and right to top.
        screen.insets = {screen.insets.w, screen.insets.x, screen.insets.y, screen.insets.z};
    }
    screen.orientation = orientation;
    // The state already has this size, so a ReportSize that echoes it returns early and raises no
    // second event.
    ResizeWindow(screen.width, screen.height);
    screen.sizeChanged.Invoke();
}

bool fullScreen() { return state().fullScreen; }

void SetResolution(int width, int height, bool fullScreen) {
    Picture::CheckSize(width, height);
    state().fullScreen = fullScreen;
    if (SDL_Window* window = Window::handle())
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    ResizeWindow(width, height);
    ReportSize(width, height);
}

void ReportSize(int width, int height) {
    State& screen = state();
    if (width < 1 || height < 1 || (width == screen.width && height == screen.height)) return;
    // Only a change between wide and tall resets the orientation; a square counts as tall.
    const bool turned = (width > height) != (screen.width > screen.height);
    screen.width = width;
    screen.height = height;
    if (turned) screen.orientation = screen.NaturalOrientation();
    screen.sizeChanged.Invoke();
}

Event<>& sizeChanged() { return state().sizeChanged; }

int sleepTimeout() { return state().sleepTimeout; }

void SetSleepTimeout(int timeout) {
    state().sleepTimeout = timeout;
    if (Window::handle()) timeout == kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

int vSyncCount() { return state().vSyncCount; }
void SetVSyncCount(int count) { state().vSyncCount = count; }

}  // namespace Morvex::Screen
