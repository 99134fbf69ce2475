#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/input/KeyCode.h"

namespace Morvex {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in one frame. It is in the Began phase for one frame and in Ended or Canceled for a later one.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame

    bool isEnding() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What a text editor acts on: either a key that went down or repeated, or typed text.
struct KeyStroke {
    KeyCode key = KeyCode::None;
    std::string text;
    bool shift = false, control = false, alt = false;
};

/// The input of the running frame. Positions are screen pixels from the bottom left.
///
/// On a phone platform the left mouse button is finger 0. Everywhere, the first finger down also moves the mouse
/// pointer and holds its left button, so code written for a mouse works under a finger.
namespace Input {

/// Oldest finger first.
std::span<const Touch> touches();
int touchCount();
/// Throws for an index out of range.
Touch GetTouch(int index);

/// Buttons are 0 left, 1 right and 2 middle; any other is never down.
Vector3 mousePosition();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
/// In notches of the wheel, positive away from the user.
Vector2 mouseScrollDelta();

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
/// Mouse buttons count as keys here.
bool anyKey();
bool anyKeyDown();

/// "Horizontal" and "Vertical" (arrows and WASD, easing between -1 and 1), "Mouse X" and "Mouse Y" (a tenth of the
/// pixels moved in this frame) and "Mouse ScrollWheel" (a tenth of the notches). Any other name throws.
float GetAxis(std::string_view name);
/// Without the easing.
float GetAxisRaw(std::string_view name);

/// In the order in which they came.
std::span<const KeyStroke> keyStrokes();
/// The text of this frame's strokes.
std::string inputString();
/// What an input method is composing and has not yet typed.
const std::string& compositionString();

}  // namespace Input
}  // namespace Morvex
