#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/canvas/VertexList.h"

namespace Morvex {

class Camera;
class Canvas;
class Material;
class Texture;

/// What a canvas draws: a mesh, made again late in a frame in which it was marked dirty, with a material and a texture.
/// Material and texture are read each frame, so changing them needs no dirty mark.
class Graphic : public UIBehaviour {
public:
    static void Describe(Fields<Graphic>& fields);
    /// Of the shader "Morvex/UI"; shared by all graphics that have no material of their own.
    static Ref<Material> defaultGraphicMaterial();

    Color color() const { return _color; }
    void SetColor(Color color);
    /// The default one while none is set.
    Ref<Material> material() const;
    void SetMaterial(const Ref<Material>& material);
    /// Drawn as the material's "_MainTex". None leaves the material's own, which is white unless set.
    virtual Ref<Texture> mainTexture() const;
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The nearest enabled canvas on this object or above it.
    Ref<Canvas> canvas() const;
    /// Whether the canvases draw it as things stand: it is active, no canvas above it is disabled, its colour, its tint
    /// and the groups above it leave it some alpha in 8 bits, and its rectangle, clipped by the masks above it and seen
    /// in depth between the near and the far plane of its canvas's camera, holds the centre of a pixel. Whether that
    /// pixel is on the screen, and what covers it, are not asked.
    bool IsShown() const;
    /// The place in the last frame's drawing order; -1 before it has had one.
    int depth() const { return _depth; }
    /// The enabled graphics of an object form a list, from its rectangle's parts.
    Graphic* nextOnObject() const { return _next; }
    /// The rectangle that the mesh should fill.
    Rect GetPixelAdjustedRect() const { return rectTransform()->rect(); }
    /// As last built.
    const VertexList& mesh() const { return _mesh; }
    /// Counts the builds of the mesh.
    uint32_t meshVersion() const { return _meshVersion; }

    /// Multiplies the finished mesh without rebuilding it; how controls show their state.
    Color tint() const { return _tint; }
    /// In unscaled seconds. At once on an inactive object.
    void CrossFadeColor(Color tint, float duration);
    void CrossFadeAlpha(float alpha, float duration) { CrossFadeColor(_tint.WithAlpha(alpha), duration); }

    void SetAllDirty();
    virtual void SetVerticesDirty();
    virtual void SetLayoutDirty();
    /// Raised by the two above while the graphic is active.
    Event<> onVerticesDirty;
    Event<> onLayoutDirty;
    /// Builds the mesh now if it is dirty.
    void Rebuild();

    /// Gives the rectangle the size of the content, for graphics that have one.
    virtual void SetNativeSize() {}
    /// Whether the canvas groups and raycast filters on this object and above it let a pointer hit the graphic.
    bool Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera);

protected:
    /// Fills the empty list. The default is one quad over the rectangle.
    virtual void OnPopulateMesh(VertexList& mesh);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnRectTransformDimensionsChange() override;
    void OnCanvasHierarchyChanged() override;

private:
    friend class CanvasBatches;
    friend class CanvasSystem;
    friend class MaskableGraphic;

    /// Told each frame what the masks above leave visible; gives what the graphic is to be clipped to.
    virtual std::optional<Rect> TakeClip(const std::optional<Rect>& /*clip*/) { return std::nullopt; }
    Routine CoFade(Color from, float duration);

    Color _color = Colors::kWhite;
    Color _tint = Colors::kWhite;
    Color _tintTarget = Colors::kWhite;
    Ref<Material> _material;
    bool _raycastTarget = true;

    VertexList _mesh;
    Rect _meshBounds;
    uint32_t _meshVersion = 0;
    bool _meshIsClear = true;
    bool _verticesDirty = false;
    int _depth = -1;
    RoutineHandle _fade;
    Graphic* _next = nullptr;
};

/// A graphic that rectangular masks clip.
class MaskableGraphic : public Graphic {
public:
    static void Describe(Fields<MaskableGraphic>& fields);

    bool maskable() const { return _maskable; }
    void SetMaskable(bool maskable) { _maskable = maskable; }

    /// A notice that the clip has changed, in the root canvas's space. Not valid: nothing clips the graphic any more.
    /// The graphic's own mesh is clipped whatever an override does.
    virtual void SetClipRect(Rect /*clipRect*/, bool /*validRect*/) {}

private:
    std::optional<Rect> TakeClip(const std::optional<Rect>& clip) override;

    bool _maskable = true;
    std::optional<Rect> _clip;
};

}  // namespace Morvex
