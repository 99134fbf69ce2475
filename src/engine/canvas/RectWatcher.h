#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

/// Tells when the UI rectangle of its object has got another size. It looks once a frame, outside the layout pass, so
/// that a listener is free to change the hierarchy.
class RectWatcher final : public Behaviour {
public:
    /// The event of the rectangle's watcher, which is added when it has none.
    static Event<Vector2>& SizeChangedOf(RectTransform& rect);

private:
    void OnCreate() override { _size = CurrentSize(); }
    void OnLateUpdate() override;
    Vector2 CurrentSize() const;

    Event<Vector2> _sizeChanged;
    Vector2 _size;
};

}  // namespace Morvex
