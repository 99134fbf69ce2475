#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/canvas/UIBehaviour.h"

namespace Morvex {

class Camera;
class CanvasBatches;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// Draws the graphics below it in the order of the hierarchy. Every vertex carries both sets of texture coordinates.
///
/// A canvas below another takes the root's mode, camera and scale, and is drawn as part of its parent unless it
/// overrides the sorting. A root in screen space sizes and places its own rectangle; over the screen, world
/// coordinates are pixels. A camera canvas without a camera is drawn over the screen. A disabled canvas hides all below
/// it.
class Canvas final : public UIBehaviour {
public:
    static void Describe(Fields<Canvas>& fields);
    Canvas();
    ~Canvas() override;

    /// The nearest enabled canvas on `transform` or above it.
    static Ref<Canvas> Above(const Transform& transform);
    /// Does now the layout and mesh rebuilds that wait for the end of the frame.
    static void ForceUpdateCanvases();
    /// Raised before each round of rebuilds.
    static Event<>& willRenderCanvases();

    Ref<Canvas> rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }

    RenderMode renderMode() const { return rootCanvas()->_renderMode; }
    void SetRenderMode(RenderMode mode);
    /// None while the canvas is drawn over the screen.
    Ref<Camera> worldCamera() const;
    void SetWorldCamera(const Ref<Camera>& camera);
    bool isOverlay() const { return renderMode() != RenderMode::WorldSpace && !worldCamera(); }
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    /// The part of the screen that the canvas covers or is seen in.
    Rect pixelRect() const;
    /// Pixels for each unit.
    float scaleFactor() const { return rootCanvas()->_scaleFactor; }
    void SetScaleFactor(float factor);
    /// A sprite with this many pixels per unit shows one pixel in each unit of the canvas.
    float referencePixelsPerUnit() const { return rootCanvas()->_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels);

    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    /// The canvas whose sorting holds for this one: itself when it is a root or overrides.
    Ref<Canvas> sortingCanvas() const;
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int sortingLayerID() const;
    void SetSortingLayerID(int id);

    /// The draws that the last frame took for what is sorted with this canvas.
    int batchCount() const;

private:
    friend class CanvasSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

    Ref<Canvas> parentCanvas() const;
    void FitToScreen();
    void AnnounceChange();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    std::unique_ptr<CanvasBatches> _batches;
};

}  // namespace Morvex
