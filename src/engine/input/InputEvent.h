#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/KeyCode.h"

namespace Morvex {

enum class PointerAction { Down, Move, Up, Cancel };

struct FingerEvent {
    PointerAction action;
    int fingerId;
    Vector2 position;
};

struct MouseEvent {
    PointerAction action;
    int button;
    Vector2 position;
};

struct WheelEvent {
    Vector2 notches;
};

/// Going down again while it is down is a repeat.
struct KeyEvent {
    KeyCode key;
    bool down;
};

struct TextEvent {
    std::string text;
    bool composing = false;
};

/// How much of the screen an on-screen keyboard covers while it is open, from the bottom edge.
struct KeyboardHeightEvent {
    float pixels;
};

/// Nothing that is held now will report its release.
struct FocusLostEvent {};

/// What a window, a replay or a test reports.
using InputEvent =
    std::variant<FingerEvent, MouseEvent, WheelEvent, KeyEvent, TextEvent, KeyboardHeightEvent, FocusLostEvent>;

/// It takes effect in the next input step. A pointer goes down or up once a frame, so what comes faster waits its turn.
void PostInputEvent(InputEvent event);
/// The event of a pointer as this platform has it: a finger on a phone, elsewhere the mouse button of that number.
InputEvent PlatformPointerEvent(PointerAction action, int pointer, Vector2 position);

struct ReplayedEvent {
    int64_t frame;
    InputEvent event;
};

/// The events of a replay file by frame; docs/content.md has the format. Pointers come as fingers. Throws an Error that
/// names the bad line.
std::vector<ReplayedEvent> ParseInputReplay(std::string_view text);

/// For the engine: joins the frame, and loads the replay file of its options.
void StartInput();

}  // namespace Morvex
