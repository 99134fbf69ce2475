#pragma once

#include <string_view>

#include "engine/input/KeyCode.h"
#include "support/Sandbox.h"

namespace Testing {

/// Plays a user, through the queue that the window and replays feed too. Every call steps at least one frame. On the
/// desktop platform a finger is the mouse button of that number.
///
///     Gestures user{*this};
///     user.Tap({100, 40});
class Gestures {
public:
    explicit Gestures(Sandbox& sandbox) : _sandbox(sandbox) {}

    void Down(Vector2 position, int finger = 0);
    /// In equal steps, one a frame.
    void MoveTo(Vector2 position, int frames = 1, int finger = 0);
    void MoveBy(Vector2 offset, int frames = 1, int finger = 0) {
        MoveTo(_positions.at(finger) + offset, frames, finger);
    }
    /// At rest, unless it is given a last movement.
    void Up(int finger = 0, Vector2 lastMove = {});

    void Tap(Vector2 position);
    /// A drag is released at rest, and a fling at its full speed, in the last of its frames.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void Fling(Vector2 from, Vector2 to, int frames = 10);
    /// Two fingers side by side.
    void Pinch(Vector2 centre, float fromDistance, float toDistance, int frames = 10);
    void Wheel(Vector2 position, float notches);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void PressKey(KeyCode key, KeyCode modifier = KeyCode::None);
    void Type(std::string_view text);

private:
    Sandbox& _sandbox;
    std::array<Vector2, 10> _positions{};
};

}  // namespace Testing
