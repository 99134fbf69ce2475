#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/scene/Transform.h"

namespace Morvex {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;

/// The UI rectangle: a transform that is placed and sized against its parent's rectangle.
///
/// The anchors are fractions of the parent's rectangle and span a box. The size is that box's plus `sizeDelta`, and the
/// pivot lies `anchoredPosition` away from the same fraction of the box. Every change applies at once, downward too.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    /// The components of this object that drawing looks for, entered by themselves so that it need not search: the
    /// canvas once it is created, the others while they are enabled.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        RectMask2D* mask = nullptr;
    };

    static void Describe(Fields<RectTransform>& fields);
    /// The rectangle of the component's object; none when that has a plain transform.
    static Ref<RectTransform> Of(const Component& component) { return component.transform().As<RectTransform>(); }
    /// Empty for a plain transform.
    static Parts PartsOf(const Transform& transform) {
        const auto* rect = dynamic_cast<const RectTransform*>(&transform);
        return rect ? rect->parts : Parts();
    }

    /// In its own space, whose origin is the pivot.
    const Rect& rect() const { return _rect; }
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector3 anchoredPosition3D() const { return {_anchoredPosition, localPosition().z}; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    /// The lower left and upper right corners, each from its anchor.
    Vector2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 offsetMax() const { return _anchoredPosition + _sizeDelta * (1.f - _pivot); }

    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredPosition3D(Vector3 position);
    void SetSizeDelta(Vector2 size);
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Anchors it to the whole parent, `inset` away from the edges.
    void Stretch(Vector2 inset = {});
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors it to that edge of the parent.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    Parts parts;

private:
    void OnLocalPositionSet() override;
    void OnPlaced(bool keepLocalPosition) override;
    void OnFieldsSet() override;

    Rect AnchorBox() const;
    void Apply();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Rect _rect;
};

}  // namespace Morvex
