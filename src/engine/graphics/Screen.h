#pragma once

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"

namespace Morvex {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The surface that frames are drawn on, in pixels from the bottom left. Asking about it starts no graphics driver.
namespace Screen {

int width();
int height();
inline Vector2 size() { return {width(), height()}; }
/// The part that no notch covers.
Rect safeArea();
float dpi();

ScreenOrientation orientation();
/// Turns the screen, and the safe area with it.
void SetOrientation(ScreenOrientation orientation);

bool fullScreen();
/// Takes effect at once, though a window manager may settle on another size later. Throws for an impossible size.
void SetResolution(int width, int height, bool fullScreen = false);
Event<>& sizeChanged();

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepSetting = -2;
int sleepTimeout();
void SetSleepTimeout(int timeout);

/// The display refreshes that each frame waits for; 0 or less does not wait.
int vSyncCount();
void SetVSyncCount(int count);

/// For the window, when the user has resized it.
void ReportSize(int width, int height);

}  // namespace Screen
}  // namespace Morvex
