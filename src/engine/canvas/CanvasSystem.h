#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasBatches.h"

namespace Morvex {

/// The service that brings the canvases up to date late in each frame and hands them to the cameras and the screen.
///
/// Layouts and meshes are rebuilt only where they were marked. What is drawn is found by walking the hierarchy, so that
/// moving, reordering and fading need no notices; a canvas is batched again only when that walk finds a difference.
class CanvasSystem {
public:
    CanvasSystem();
    /// Makes sure that the service takes part in the frames.
    static void Start();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas);
    void QueueRebuild(Graphic& graphic) { _dirty.push_back(&graphic); }
    void Rebuild();

    Event<> willRender;

private:
    /// What a node takes over from those above it.
    struct Inherited {
        CanvasBatches* batches = nullptr;
        float alpha = 1;
        std::optional<Rect> clip;
    };

    bool RebuildGraphics();
    void Collect();
    void Visit(const Transform& node, Inherited inherited, const Transform& root);
    void AddGraphic(Graphic& graphic, const Inherited& inherited);
    void SubmitTo(DrawList& list) const;
    void DrawOverlays();

    std::vector<Ref<Canvas>> _canvases;  // the enabled ones
    std::vector<Ref<Canvas>> _sorting;   // those with batches of their own, as the last walk met them
    std::vector<size_t> _overlayOrder;
    std::vector<Ref<Graphic>> _dirty, _rebuilding;
    Ref<Material> _defaultMaterial;
    int _nextDepth = 0;
    bool _busy = false;
    Subscription _onLayout, _onCollectDraws, _onOverlay;
};

}  // namespace Morvex
