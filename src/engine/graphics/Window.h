#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

union SDL_Event;
struct SDL_Window;

/// The desktop window that shows the screen. A headless engine has none, and draws all the same.
namespace Morvex::Window {

/// Starts the graphics driver and, unless headless or without a display, opens the window. Throws without a driver.
void Open();
/// Null unless a window is shown.
SDL_Window* handle();

/// Every event of the window, raised in FramePhase::Devices. Listening opens nothing.
Event<const SDL_Event&>& events();
/// From the coordinates of the window's mouse events to screen pixels.
Vector2 ToScreen(Vector2 windowPoint);

}  // namespace Morvex::Window
