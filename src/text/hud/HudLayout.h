#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// A part of a display in the 3D scene, with a size and a pivot. It acts on its dirty flags late in each frame, and
/// passes every change on to the elements of its parent.
class HudLayoutElement : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<HudLayoutElement>& fields);

    /// In its own units.
    const Morvex::Bounds& bounds() const { return _bounds; }
    /// A fraction of its size, from the lower left.
    Morvex::Vector2 pivot() const { return _pivot; }
    void SetPivot(Morvex::Vector2 pivot);

    void SetAllDirty() { graphicsDirty = layoutDirty = true; }
    void TryUpdateGraphicsDirty();
    void TryUpdateLayoutDirty();
    virtual void UpdateGraphics() {}
    virtual void UpdateSelfLayout() {}
    virtual void UpdateParentLayout();

    bool graphicsDirty = true;
    bool layoutDirty = true;

protected:
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { UpdateParentLayout(); }
    void SetBoundsSize(Morvex::Vector2 size) { _bounds.extents = {size / 2.f, 0}; }

    Morvex::Bounds _bounds;

private:
    void OnLateUpdate() override;

    Morvex::Vector2 _pivot{0.5f, 0.5f};
};

/// Lines up the elements of its active children: from the left, or from the bottom.
class HudLayout final : public HudLayoutElement {
public:
    enum class LayoutType { Horizontal, Vertical };

    static void Describe(Morvex::Fields<HudLayout>& fields);

    LayoutType layoutType() const { return _layoutType; }
    void SetLayoutType(LayoutType type);
    float space() const { return _space; }
    void SetSpace(float space);
    /// Added to its size and to where the children start.
    Morvex::Vector2 offset() const { return _offset; }
    void SetOffset(Morvex::Vector2 offset);

    void UpdateSelfLayout() override;

private:
    LayoutType _layoutType = LayoutType::Horizontal;
    float _space = 0;
    Morvex::Vector2 _offset;
};

}  // namespace Tavlo
