/*
 * Folds the queued events into the state that the rest of the engine reads for one frame.
 * BeginFrame clears what held for the last frame, applies events from the front of the queue until
 * one refuses, then eases the axes by the keys now held. A refused event waits with everything
 * behind it, which keeps the order and puts a finger's press and its release into separate frames.
 * On mobile platforms the left mouse button is turned into finger 0, and a first finger in turn
 * drives mouse button 0.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/base/Application.h"
#include "engine/base/Time.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace Morvex {
namespace {

constexpr float kAxisSpeed = 3;  // a second

}  // namespace

void InputState::BeginFrame() {
    ForgetLastFrame();
    // An Apply must refuse before it changes anything, because the same event is applied again in
    // the next frame.
    while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
        _queue.pop_front();
    }
    EaseAxes();
}

InputState::Button InputState::key(KeyCode key) const {
    const auto index = static_cast<size_t>(key);
    // A negative code turns into a huge index, so one comparison guards both ends.
    return index < keys.size() ? keys[index] : Button();
}

InputState::Button InputState::mouseButton(int button) const {
    return button >= 0 && button < kMouseButtonCount ? mouseButtons[button] : Button();
}

Vector2 InputState::rawAxes() const {
    using enum KeyCode;
    // Two keys for one direction still count 1, and opposite directions cancel out to 0.
    const auto either = [this](KeyCode a, KeyCode b) { return key(a).held || key(b).held ? 1.f : 0.f; };
    return {either(RightArrow, D) - either(LeftArrow, A), either(UpArrow, W) - either(DownArrow, S)};
}

void InputState::ForgetLastFrame() {
    // Ended touches stay in the list for the whole frame in which they ended, and go here.
    std::erase_if(touches, [](const Touch& touch) { return touch.isEnding(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (Button& button : mouseButtons) button = {button.held};
    for (Button& button : keys) button = {button.held};
    mouseDelta = scrollDelta = {};
    mouseCanceled = false;
    strokes.clear();
}

bool InputState::Apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    // An unknown finger, such as one whose press the keyboard took, can do nothing but begin; its
    // moves and its release are accepted and dropped.
    if (touch == touches.end()) return event.action != PointerAction::Down || BeginTouch(event);
    // A Down and an Up posted together thus show as Began in one frame and Ended in the next.
    if (touch->phase == TouchPhase::Began || touch->isEnding()) return false;

    if (event.position != touch->position) touch->phase = TouchPhase::Moved;
    // Adds up over the frame: moves from 10 to 12 and on to 15 give a delta of 5.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    if (event.action == PointerAction::Up) touch->phase = TouchPhase::Ended;
    if (event.action == PointerAction::Cancel) touch->phase = TouchPhase::Canceled;

    if (_mouseFinger == event.fingerId) {
        MoveMouse(event.position);
        mouseButtons[0].Set(!touch->isEnding());
        if (touch->isEnding()) _mouseFinger.reset();
    }
    return true;
}

bool InputState::BeginTouch(const FingerEvent& event) {
    // Button 0 came up in this frame, and a new press would put both transitions into one frame.
    if (!_mouseFinger && mouseButtons[0].released) return false;
    if (KeyboardTakes(event.position)) return true;
    // A finger stands in for the mouse if it lands while no other touch is listed. The position is
    // set directly, so the jump to it does not count as mouseDelta.
    if (touches.empty()) {
        _mouseFinger = event.fingerId;
        mousePosition = event.position;
        mouseButtons[0].Set(true);
        hasMouse = false;
    }
    touches.push_back({event.fingerId, TouchPhase::Began, event.position, {}});
    return true;
}

// Positions count from the bottom of the screen. With a height of 300, y = 299 is on the keyboard
// and 300 is outside it, where a touch is taken, and closes the keyboard, if
// keyboardConsumesOutsideTouches is set.
bool InputState::KeyboardTakes(Vector2 position) {
    if (!keyboardOpen || keyboardHeight <= 0) return false;
    if (position.y < keyboardHeight) return true;
    if (keyboardConsumesOutsideTouches) TouchScreenKeyboard::Close();
    return keyboardConsumesOutsideTouches;
}

bool InputState::Apply(const MouseEvent& event) {
    const bool moves = event.action == PointerAction::Move;
    // Moves go to finger 0 just while it stands in for the mouse; other moves and buttons are
    // handled as a mouse below.
    if (Application::isMobilePlatform() && (moves ? _mouseFinger == 0 : event.button == 0)) {
        return Apply(FingerEvent{event.action, 0, event.position});
    }
    // The frame of a press or a release shows the pointer where that happened.
    if (std::ranges::any_of(mouseButtons, [](Button button) { return button.pressed || button.released; }))
        return false;

    // The first mouse event after a touch starts from its own place, so mouseDelta holds no jump
    // from the finger.
    if (!std::exchange(hasMouse, true)) mousePosition = event.position;
    MoveMouse(event.position);
    if (!moves && event.button >= 0 && event.button < kMouseButtonCount) {
        mouseButtons[event.button].Set(event.action == PointerAction::Down);
        mouseCanceled = event.action == PointerAction::Cancel;
    }
    return true;
}

void InputState::MoveMouse(Vector2 position) {
    mouseDelta += position - mousePosition;
    mousePosition = position;
}

bool InputState::Apply(const WheelEvent& event) {
    scrollDelta += event.notches;
    return true;
}

bool InputState::Apply(const KeyEvent& event) {
    using enum KeyCode;
    const auto index = static_cast<size_t>(event.key);
    // Accepted, though it changes nothing, so that it does not block the queue.
    if (event.key == None || index >= keys.size()) return true;
    // Whoever follows the transitions would take this frame's release for the later one.
    if (event.down && keys[index].released) return false;
    keys[index].Set(event.down);
    // A down for a key already held changes no flag but adds another stroke, so key repeat reaches
    // those who read strokes.
    if (event.down) {
        strokes.push_back({.key = event.key,
                           .text = {},
                           .shift = key(LeftShift).held || key(RightShift).held,
                           .control = key(LeftControl).held || key(RightControl).held,
                           .alt = key(LeftAlt).held || key(RightAlt).held});
    }
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    // Text being composed replaces the last composition; finished text clears it and becomes a
    // stroke.
    composition = event.composing ? event.text : "";
    if (!event.composing && !event.text.empty()) strokes.push_back({.text = event.text});
    return true;
}

bool InputState::Apply(const KeyboardHeightEvent& event) {
    keyboardHeight = std::max(event.pixels, 0.f);
    return true;
}

bool InputState::Apply(const FocusLostEvent&) {
    // What began in this frame has to be seen for one frame before it is canceled.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    if (std::ranges::any_of(mouseButtons, &Button::pressed)) return false;
    for (Touch& touch : touches) {
        if (!touch.isEnding()) touch.phase = TouchPhase::Canceled;
    }
    // Has to be read before the loop below lifts the buttons.
    mouseCanceled = std::ranges::any_of(mouseButtons, &Button::held);
    for (Button& button : mouseButtons) button.Set(false);
    for (Button& button : keys) button.Set(false);
    _mouseFinger.reset();
    return true;
}

void InputState::EaseAxes() {
    const Vector2 wanted = rawAxes();
    for (int axis = 0; axis < 2; ++axis) {
        // At 0.6 with -1 wanted, a step of 0.1 seconds goes to 0 first and then to -0.3.
        if (axes[axis] * wanted[axis] < 0) axes[axis] = 0;  // turning round takes no time
        axes[axis] = Math::MoveTowards(axes[axis], wanted[axis], kAxisSpeed * Time::unscaledDeltaTime());
    }
}

}  // namespace Morvex
