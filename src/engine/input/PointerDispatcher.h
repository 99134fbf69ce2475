/*
 * Keeps what pointer events need from one frame to the next: an entry for each finger or mouse
 * button with what it hovers and presses, the last press for counting multi-clicks, and the
 * selected object. Dispatch moves all of it on by one frame, while the queries answer from what it
 * left behind.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/input/BaseRaycaster.h"

namespace Morvex {

/// The service behind EventSystem: follows each pointer from frame to frame and sends its events.
class PointerDispatcher {
public:
    // Call it once a frame, after InputState::BeginFrame; a second call would send the same
    // presses again.
    void Dispatch();

    // Appends to results, then sorts all of them with the front hit first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    bool IsPointerOverGameObject(int pointerId) const;
    const Ref<GameObject>& selected() const { return _selected; }
    void Select(const Ref<GameObject>& object);

    std::vector<Ref<BaseRaycaster>> raycasters;
    int dragThreshold = 10;
    bool enabled = true;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // innermost first
        bool pressed = false;
    };

    // Shared by all pointers, so taps with different fingers can add up to a double click.
    struct LastPress {
        Ref<GameObject> object;
        float time = 0;
        int count = 0;
    };

    void DispatchTouches();
    void DispatchMouse();
    void DispatchWheel();
    void DispatchToSelected();
    void CancelAll();

    RaycastResult FrontHit(Vector2 screenPosition);
    Pointer& Track(int pointerId, Vector2 position, Vector2 delta, const RaycastResult& hit);
    void Hover(Pointer& pointer, const Ref<GameObject>& target);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool canceled);

    // A map, since references to its entries have to stay valid while others are added.
    std::map<int, Pointer> _pointers;
    std::vector<RaycastResult> _hits;  // kept for its storage
    LastPress _lastPress;
    Ref<GameObject> _selected;
};

}  // namespace Morvex
