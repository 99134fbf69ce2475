/*
 * Answers questions about the running frame's input from the InputState service, and hooks input
 * into the frame. Events from a window, a replay or a test go through PostInputEvent into that
 * state, and BeginFrame is run on it in the Input phase. Pointer events are dispatched in a phase
 * of their own. The functions of the Input namespace read the state and change nothing.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/EngineOptions.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/input/WindowInput.h"
#include "engine/scene/Frame.h"

namespace Morvex {
namespace {

// A mouse that moved 25 pixels reads as 2.5 on its axis, and one notch of the wheel as 0.1.
constexpr float kMouseAxisScale = 0.1f;

InputState& State() { return Service<InputState>(); }

// The flag is a pointer to a member of Button, such as held or pressed, which any_of reads from
// each key and mouse button in turn.
bool AnyButton(bool InputState::Button::* flag) {
    return std::ranges::any_of(State().keys, flag) || std::ranges::any_of(State().mouseButtons, flag);
}

// The caller passes eased or raw key axes, so GetAxis and GetAxisRaw differ for "Horizontal" and
// "Vertical" and agree on the rest.
float ReadAxis(std::string_view name, Vector2 keyAxes) {
    if (name == "Horizontal") return keyAxes.x;
    if (name == "Vertical") return keyAxes.y;
    if (name == "Mouse X") return State().mouseDelta.x * kMouseAxisScale;
    if (name == "Mouse Y") return State().mouseDelta.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return State().scrollDelta.y * kMouseAxisScale;
    throw Error("there is no input axis \"{}\"", name);
}

void StartReplay(const std::string& path) {
    // The file is read and parsed right here, so a bad one throws at the start and not in some
    // later frame. The listener keeps the events and its place among them from frame to frame.
    Frame::On(FramePhase::Devices)
        .AddListener([events = ParseInputReplay(File::ReadAllText(path)), next = size_t(0)]() mutable {
            // With events for frames 3, 3 and 5, frame 3 posts two, frame 4 none and frame 5 the
            // last. Events for frames already past are posted at the first chance. The list must
            // be in order of frames, since the loop stops at the first one that is still to come.
            for (; next < events.size() && events[next].frame <= Time::frameCount(); ++next) {
                const InputEvent& event = events[next].event;
                const auto* finger = std::get_if<FingerEvent>(&event);
                // Replays hold pointers as fingers; off a phone, finger 0 thus becomes mouse
                // button 0. Other events are posted as they are.
                PostInputEvent(finger ? PlatformPointerEvent(finger->action, finger->fingerId, finger->position)
                                      : event);
            }
        });
}

}  // namespace

void StartInput() {
    ListenToWindow();
    // Without a path in the options no replay listener is added.
    if (const std::string& path = Application::options().inputPath; !path.empty()) StartReplay(path);
    Frame::On(FramePhase::Input).AddListener([] { State().BeginFrame(); });
    Frame::On(FramePhase::PointerEvents).AddListener([] { Service<PointerDispatcher>().Dispatch(); });
}

void PostInputEvent(InputEvent event) { State().Post(std::move(event)); }

InputEvent PlatformPointerEvent(PointerAction action, int pointer, Vector2 position) {
    if (Application::isMobilePlatform()) return FingerEvent{action, pointer, position};
    return MouseEvent{action, pointer, position};
}

namespace Input {

// A view into the shared state, not a copy: read it within the frame, and copy a Touch to keep it
// longer.
std::span<const Touch> touches() { return State().touches; }
int touchCount() { return static_cast<int>(touches().size()); }

Touch GetTouch(int index) {
    // A negative index has to be caught here, as it would turn into a huge one in the span.
    if (index < 0 || index >= touchCount()) throw Error("there is no touch {} among {}", index, touchCount());
    return touches()[index];
}

Vector3 mousePosition() { return {State().mousePosition, 0}; }
bool GetMouseButton(int button) { return State().mouseButton(button).held; }
bool GetMouseButtonDown(int button) { return State().mouseButton(button).pressed; }
bool GetMouseButtonUp(int button) { return State().mouseButton(button).released; }
Vector2 mouseScrollDelta() { return State().scrollDelta; }

bool GetKey(KeyCode key) { return State().key(key).held; }
bool GetKeyDown(KeyCode key) { return State().key(key).pressed; }
bool GetKeyUp(KeyCode key) { return State().key(key).released; }
bool anyKey() { return AnyButton(&InputState::Button::held); }
bool anyKeyDown() { return AnyButton(&InputState::Button::pressed); }

float GetAxis(std::string_view name) { return ReadAxis(name, State().axes); }
float GetAxisRaw(std::string_view name) { return ReadAxis(name, State().rawAxes()); }

std::span<const KeyStroke> keyStrokes() { return State().strokes; }
const std::string& compositionString() { return State().composition; }

std::string inputString() {
    std::string text;
    // Strokes that are keys carry no text and add nothing.
    for (const KeyStroke& stroke : keyStrokes()) text += stroke.text;
    return text;
}

}  // namespace Input
}  // namespace Morvex
