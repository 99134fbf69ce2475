#pragma once

#include <array>
#include <deque>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace Morvex {

/// The service behind Input and TouchScreenKeyboard: folds the posted events into the state of one frame.
class InputState {
public:
    static constexpr int kMouseButtonCount = 3;

    struct Button {
        void Set(bool down) {
            if (down != held) (down ? pressed : released) = true;
            held = down;
        }

        bool held = false;
        bool pressed = false;  // in this frame, as is the next
        bool released = false;
    };

    void Post(InputEvent event) { _queue.push_back(std::move(event)); }
    void BeginFrame();

    /// Both are up for a number that is none.
    Button key(KeyCode key) const;
    Button mouseButton(int button) const;
    Vector2 rawAxes() const;

    std::vector<Touch> touches;
    std::array<Button, kMouseButtonCount> mouseButtons;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scrollDelta;
    bool hasMouse = false;       // a real one, since the last touch
    bool mouseCanceled = false;  // its buttons came up because the focus went

    std::array<Button, kKeyCodeCount> keys;
    Vector2 axes;
    std::vector<KeyStroke> strokes;
    std::string composition;

    bool keyboardOpen = false;
    bool keyboardConsumesOutsideTouches = true;
    float keyboardHeight = 0;

private:
    /// Each gives false when the event has to wait for the next frame.
    bool Apply(const FingerEvent& event);
    bool Apply(const MouseEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const KeyboardHeightEvent& event);
    bool Apply(const FocusLostEvent& event);

    void ForgetLastFrame();
    bool BeginTouch(const FingerEvent& event);
    bool KeyboardTakes(Vector2 position);
    void MoveMouse(Vector2 position);
    void EaseAxes();

    std::deque<InputEvent> _queue;
    std::optional<int> _mouseFinger;  // the one that stands in for the mouse
};

}  // namespace Morvex
