#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace Morvex {

/// Text entry: the system's input method and, where it has one, its on-screen keyboard. What is typed arrives as
/// Input::keyStrokes.
namespace TouchScreenKeyboard {

/// `caret` is the place on screen beside which an input method shows its candidates. Calling it again moves that.
void Open(Rect caret = {});
void Close();
/// From Open until Close, or until a touch outside the keyboard dismisses it.
bool visible();
/// The part of the screen that it covers. Empty while it is closed, and with a hardware keyboard.
Rect area();

/// On at first: a touch beside an on-screen keyboard only dismisses it. Off, the application gets that touch.
bool consumesOutsideTouches();
void SetConsumesOutsideTouches(bool consumes);

}  // namespace TouchScreenKeyboard

/// The system's clipboard. Without a window it is the application's own.
namespace Clipboard {

std::string text();
void SetText(const std::string& text);

}  // namespace Clipboard
}  // namespace Morvex
