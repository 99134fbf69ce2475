/*
 * Turns user gestures into input events and steps the sandbox so that the engine takes them in.
 * Single-finger calls keep the finger's place in _positions, from which MoveTo starts and at which
 * Up releases; a finger above 9 throws. Pinch and Wheel leave _positions as it was.
 */
#include "support/Gestures.h"

#include "engine/input/InputEvent.h"

namespace Testing {
namespace {

void Post(PointerAction action, int finger, Vector2 position) {
    PostInputEvent(PlatformPointerEvent(action, finger, position));
}

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void Gestures::Down(Vector2 position, int finger) {
    Post(PointerAction::Down, finger, _positions.at(finger) = position);
    _sandbox.Step();
}

void Gestures::MoveTo(Vector2 position, int frames, int finger) {
    const Vector2 from = std::exchange(_positions.at(finger), position);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last step takes the target itself, so rounding cannot leave the finger beside it.
        Post(PointerAction::Move, finger,
             frame == frames ? position : Math::Lerp(from, position, Share(frame, frames)));
        _sandbox.Step();
    }
}

void Gestures::Up(int finger, Vector2 lastMove) {
    Post(PointerAction::Up, finger, _positions.at(finger) += lastMove);
    _sandbox.Step();
}

void Gestures::Tap(Vector2 position) {
    Down(position);
    Up();
}

void Gestures::Drag(Vector2 from, Vector2 to, int frames) {
    Down(from);
    MoveTo(to, frames);
    Up();
}

void Gestures::Fling(Vector2 from, Vector2 to, int frames) {
    // From 0 to 100 in 10 frames, nine moves reach 90 and the release itself makes the last step
    // of 10, so the finger does not rest before it.
    const Vector2 step = (to - from) / static_cast<float>(frames);
    Down(from);
    MoveTo(to - step, frames - 1);
    Up(0, step);
}

void Gestures::Pinch(Vector2 centre, float fromDistance, float toDistance, int frames) {
    const auto both = [&](PointerAction action, float distance) {
        // Both fingers are posted before the step, so they act in the same frame.
        Post(action, 0, centre - Vector2(distance / 2, 0));
        Post(action, 1, centre + Vector2(distance / 2, 0));
        _sandbox.Step();
    };
    both(PointerAction::Down, fromDistance);
    for (int frame = 1; frame <= frames; ++frame)
        both(PointerAction::Move, Math::Lerp(fromDistance, toDistance, Share(frame, frames)));
    both(PointerAction::Up, toDistance);
}

void Gestures::Wheel(Vector2 position, float notches) {
    // The wheel's event has no position, so a move brings the pointer there first.
    PostInputEvent(MouseEvent{PointerAction::Move, 0, position});
    PostInputEvent(WheelEvent{{0, notches}});
    _sandbox.Step();
}

void Gestures::KeyDown(KeyCode key) {
    PostInputEvent(KeyEvent{key, true});
    _sandbox.Step();
}

void Gestures::KeyUp(KeyCode key) {
    PostInputEvent(KeyEvent{key, false});
    _sandbox.Step();
}

void Gestures::PressKey(KeyCode key, KeyCode modifier) {
    // The modifier shares a frame with the key, on the way down and up.
    PostInputEvent(KeyEvent{modifier, true});
    KeyDown(key);
    PostInputEvent(KeyEvent{modifier, false});
    KeyUp(key);
}

void Gestures::Type(std::string_view text) {
    PostInputEvent(TextEvent{std::string(text)});
    _sandbox.Step();
}

}  // namespace Testing
