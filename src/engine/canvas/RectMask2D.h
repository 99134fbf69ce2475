#pragma once

#include "engine/canvas/RaycastFilter.h"
#include "engine/canvas/UIBehaviour.h"

namespace Morvex {

/// Clips the maskable graphics below it, and the pointer's hits on them, to its rectangle. A canvas that overrides the
/// sorting escapes it.
class RectMask2D final : public UIBehaviour, public ICanvasRaycastFilter {
public:
    static void Describe(Fields<RectMask2D>& fields);

    /// Moves the left, bottom, right and top sides inward.
    Vector4 padding() const { return _padding; }
    void SetPadding(Vector4 padding) { _padding = padding; }

    /// What it leaves visible, in the space of `root`.
    Rect ClipIn(const Transform& root) const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector4 _padding;
};

}  // namespace Morvex
