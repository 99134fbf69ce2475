/*
 * Turns the input state of a frame into calls to the handlers of the objects under each pointer.
 * Dispatch serves the selected object first, then the touches, the mouse and the wheel. For a
 * finger or mouse button, Track stores the position and the front hit, Hover sends exits and
 * enters, and Press, Drag and Release follow. Press picks the objects that get the later drag,
 * release and click; Release clears them again. Handlers run in the middle of all this and may
 * change the selection, so state is copied or set before they are called.
 */
#include "engine/input/PointerDispatcher.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Application.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/InputState.h"

namespace Morvex {

using namespace ExecuteEvents;

namespace {

constexpr float kMultiClickTime = 0.3f;  // seconds from one press to the next
constexpr int kMouseId = PointerEventData::kMouseId;

// Tuples compare from left to right, so a later key matters just when the earlier ones are equal.
// Distance is negated because the nearer hit wins: -2 is greater than -5.
bool IsInFront(const RaycastResult& a, const RaycastResult& b) {
    const auto key = [](const RaycastResult& hit) {
        return std::tuple(hit.cameraDepth, hit.sortingLayer, hit.sortingOrder, -hit.distance, hit.depth);
    };
    return key(a) > key(b);
}

}  // namespace

void PointerDispatcher::Dispatch() {
    if (!enabled) return CancelAll();
    const InputState& input = Service<InputState>();
    // A lifted finger is kept through its last frame, for those who ask what it was over.
    std::erase_if(_pointers, [](const auto& entry) {
        // Fingers have ids from 0 up and leave here in the Dispatch after their release; the mouse
        // buttons have negative ids and stay.
        return entry.first >= 0 && !entry.second.pressed && entry.second.hovered.empty();
    });

    DispatchToSelected();
    DispatchTouches();
    if (input.hasMouse && !Application::isMobilePlatform()) DispatchMouse();
    if (input.scrollDelta != Vector2()) DispatchWheel();
}

void PointerDispatcher::DispatchToSelected() {
    // Read before the handler runs: if that closes the keyboard on Return, the same Return must
    // not submit as well.
    const bool typing = Service<InputState>().keyboardOpen;
    // Passes a copy, since the handler may call Select and change _selected during the call.
    Execute(Ref(_selected), &IUpdateSelectedHandler::OnUpdateSelected);
    if (typing) return;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        Execute(Ref(_selected), &ISubmitHandler::OnSubmit);
    }
    if (Input::GetKeyDown(KeyCode::Escape)) Execute(Ref(_selected), &ICancelHandler::OnCancel);
}

void PointerDispatcher::DispatchTouches() {
    for (const Touch& touch : Input::touches()) {
        Pointer& pointer = Track(touch.fingerId, touch.position, touch.deltaPosition, FrontHit(touch.position));
        Hover(pointer, pointer.data.pointerCurrentRaycast.gameObject);
        touch.phase == TouchPhase::Began ? Press(pointer) : Drag(pointer);
        // The release comes before the exit, so a handler gets its up and click while still
        // hovered. The raycast result is left in place, and IsPointerOverGameObject goes on
        // answering from it.
        if (touch.isEnding()) {
            Release(pointer, touch.phase == TouchPhase::Canceled);
            Hover(pointer, nullptr);
        }
    }
}

void PointerDispatcher::DispatchMouse() {
    const InputState& input = Service<InputState>();
    // One raycast serves all the buttons, whose pointers have the ids -1, -2 and -3.
    const RaycastResult hit = FrontHit(input.mousePosition);
    for (int index = 0; index < InputState::kMouseButtonCount; ++index) {
        Pointer& pointer = Track(kMouseId - index, input.mousePosition, input.mouseDelta, hit);
        pointer.data.button = static_cast<PointerEventData::InputButton>(index);
        pointer.data.pointerEnter = hit.gameObject;
        // Just the left button's pointer hovers, or an object would get its enter and exit once
        // for each button.
        if (index == 0) Hover(pointer, hit.gameObject);

        const InputState::Button button = input.mouseButtons[index];
        button.pressed ? Press(pointer) : Drag(pointer);
        // Runs in each frame that the button is up; Release returns at once unless a press is
        // open.
        if (!button.held) Release(pointer, input.mouseCanceled);
    }
}

void PointerDispatcher::DispatchWheel() {
    // A fresh event, so scrolling leaves a press or drag in progress untouched.
    PointerEventData data;
    data.position = Input::mousePosition();
    data.scrollDelta = Input::mouseScrollDelta();
    data.pointerCurrentRaycast = FrontHit(data.position);
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
    ExecuteHierarchy(data.pointerEnter, &IScrollHandler::OnScroll, data);
}

// Each open press still gets its up and, if dragging, its end of drag, but no click or drop. The
// delta is zeroed because nothing moved.
void PointerDispatcher::CancelAll() {
    for (auto& [id, pointer] : _pointers) {
        pointer.data.delta = {};
        Release(pointer, true);
        Hover(pointer, nullptr);
    }
    _pointers.clear();
}

void PointerDispatcher::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    // Goes by index and reads the size each time, so a raycaster that is added during a Raycast
    // does not invalidate the loop.
    for (size_t i = 0; i < raycasters.size(); ++i) {
        Guarded([&] { raycasters[i]->Raycast(screenPosition, results); });
    }
    // NaN compares false with everything, which would break the ordering that the search below
    // relies on.
    std::erase_if(results,
                  [](const RaycastResult& hit) { return std::isnan(hit.distance) || std::isnan(hit.cameraDepth); });
    // An insertion sort: it is stable without allocating, and hits are few.
    for (auto hit = results.begin(); hit != results.end(); ++hit) {
        // Finds the place behind equal hits in the sorted part and shifts the rest by one. Hits
        // that differ in depth alone, 1, 3, 2, become 3, 1, 2 and then 3, 2, 1.
        std::rotate(std::upper_bound(results.begin(), hit, *hit, IsInFront), hit, hit + 1);
    }
}

RaycastResult PointerDispatcher::FrontHit(Vector2 screenPosition) {
    // RaycastAll appends, so _hits has to be empty here; clearing it below keeps its storage.
    RaycastAll(screenPosition, _hits);
    RaycastResult front = _hits.empty() ? RaycastResult() : _hits.front();
    _hits.clear();
    return front;
}

bool PointerDispatcher::IsPointerOverGameObject(int pointerId) const {
    // Any negative id asks for the first touch or, without touches, for the left mouse button, so
    // -2 is answered like -1.
    if (pointerId < 0) pointerId = Input::touchCount() > 0 ? Input::touches().front().fingerId : kMouseId;
    if (const auto found = _pointers.find(pointerId); found != _pointers.end()) {
        // By identity: what a press destroyed has still taken that press.
        return found->second.data.pointerCurrentRaycast.gameObject.identity() != nullptr;
    }
    return false;
}

PointerDispatcher::Pointer& PointerDispatcher::Track(int pointerId, Vector2 position, Vector2 delta,
                                                     const RaycastResult& hit) {
    Pointer& pointer = _pointers[pointerId];
    pointer.data.pointerId = pointerId;
    pointer.data.position = position;
    pointer.data.delta = delta;
    pointer.data.pointerCurrentRaycast = hit;
    return pointer;
}

void PointerDispatcher::Hover(Pointer& pointer, const Ref<GameObject>& target) {
    pointer.data.pointerEnter = target;
    std::vector<Ref<GameObject>>& hovered = pointer.hovered;
    if (hovered.empty() ? !target : hovered.front() == target) return;

    // The new chain from the target up to its root is complete before a handler runs. Moving from
    // one button to another in the same panel sends an exit to the first and an enter to the
    // second, while the panel, being in both chains, hears nothing.
    const std::vector<Ref<GameObject>> before = std::exchange(hovered, {});
    for (Ref<Transform> node = target ? target->transform() : nullptr; node; node = node->parent()) {
        hovered.push_back(node->gameObject());
    }
    for (const Ref<GameObject>& object : before) {
        if (std::ranges::count(hovered, object) == 0)
            Execute(object, &IPointerExitHandler::OnPointerExit, pointer.data);
    }
    for (const Ref<GameObject>& object : hovered) {
        if (std::ranges::count(before, object) == 0)
            Execute(object, &IPointerEnterHandler::OnPointerEnter, pointer.data);
    }
}

void PointerDispatcher::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    const Ref<GameObject> target = data.pointerCurrentRaycast.gameObject;
    pointer.pressed = true;
    data.delta = {};
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = data.useDragThreshold = true;

    // A press anywhere but on the selected object deselects it. This comes before OnPointerDown,
    // so a handler can then select its own object without losing it again.
    if (GetEventHandler<ISelectHandler>(target) != _selected) Select(nullptr);

    // The object that gets the release is the nearest with a down handler, else the one with a
    // click handler, else one with an up handler. Multi-clicks are counted on it too.
    data.pointerClick = GetEventHandler<IPointerClickHandler>(target);
    data.pointerPress = GetEventHandler<IPointerDownHandler>(target);
    if (!data.pointerPress) data.pointerPress = data.pointerClick;
    if (!data.pointerPress) data.pointerPress = GetEventHandler<IPointerUpHandler>(target);

    const float now = Time::unscaledTime();
    // Measured from the press before: presses on one object at 0, 0.2 and 0.4 seconds count 1, 2,
    // 3, and one at 0.8 starts again at 1.
    const bool again = data.pointerPress == _lastPress.object && now - _lastPress.time < kMultiClickTime;
    _lastPress = {data.pointerPress, now, again ? _lastPress.count + 1 : 1};
    data.clickCount = _lastPress.count;

    Execute(data.pointerPress, &IPointerDownHandler::OnPointerDown, data);
    // Looked up after OnPointerDown, so what that handler changed in the scene counts.
    data.pointerDrag = GetEventHandler<IDragHandler>(target);
    Execute(data.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

void PointerDispatcher::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    if (!data.pointerDrag || data.delta == Vector2()) return;
    if (!data.dragging) {
        // The straight distance from the press, not the path: with a threshold of 10, being 9
        // pixels away does not begin a drag and 10 does.
        const float moved = glm::distance(data.position, data.pressPosition);
        if (data.useDragThreshold && moved < static_cast<float>(dragThreshold)) return;
        Execute(data.pointerDrag, &IBeginDragHandler::OnBeginDrag, data);
        data.dragging = true;
        // A button in a list that has begun to scroll is let go, and not clicked.
        if (data.pointerPress != data.pointerDrag) {
            data.eligibleForClick = false;
            // Cleared before the call, so that Release has no object left for a second
            // OnPointerUp.
            Execute(std::exchange(data.pointerPress, nullptr), &IPointerUpHandler::OnPointerUp, data);
        }
    }
    Execute(data.pointerDrag, &IDragHandler::OnDrag, data);
}

void PointerDispatcher::Release(Pointer& pointer, bool canceled) {
    // Makes a release act once for each press, however often it is called.
    if (!std::exchange(pointer.pressed, false)) return;
    PointerEventData& data = pointer.data;
    const Ref<GameObject> target = data.pointerCurrentRaycast.gameObject;
    if (canceled) data.eligibleForClick = false;

    Execute(data.pointerPress, &IPointerUpHandler::OnPointerUp, data);
    // Compares handlers, not the objects hit: pressing a button's label and releasing over its
    // icon is a click if both lead to the same handler.
    if (data.eligibleForClick && data.pointerClick == GetEventHandler<IPointerClickHandler>(target)) {
        Execute(data.pointerClick, &IPointerClickHandler::OnPointerClick, data);
    }
    if (data.dragging) {
        // The object under the pointer gets the drop before the dragged one hears of the end. A
        // canceled drag has no drop but still ends, so its handler can tidy up.
        if (!canceled) ExecuteHierarchy(target, &IDropHandler::OnDrop, data);
        Execute(data.pointerDrag, &IEndDragHandler::OnEndDrag, data);
    }
    data.pointerPress = data.pointerClick = data.pointerDrag = nullptr;
    data.eligibleForClick = data.dragging = false;
}

void PointerDispatcher::Select(const Ref<GameObject>& object) {
    if (object == _selected) return;
    // Copied because the reference may point at something that OnDeselect changes.
    const Ref<GameObject> wanted = object;
    // Empty during OnDeselect, which is how a selection made by that handler is noticed below.
    const Ref<GameObject> previous = std::exchange(_selected, nullptr);
    Execute(previous, &IDeselectHandler::OnDeselect);
    if (_selected) return;  // a handler chose for itself
    // Set before OnSelect, so that the handler already finds its object selected.
    _selected = wanted;
    Execute(wanted, &ISelectHandler::OnSelect);
}

}  // namespace Morvex
