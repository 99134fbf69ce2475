/*
 * Runs the canvas work of a frame from events it subscribes to on construction. In the layout
 * phase Rebuild settles marked layouts and dirty meshes, then Collect walks down from each root
 * canvas, fills the batches and notes their canvases in _sorting. Camera draws and the overlay
 * phase read _sorting and those batches without walking again. Visit hands alpha, clip and target
 * batches down by value, so what a node changes reaches its children but not its siblings.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace Morvex {
namespace {

/// One rebuild may call for another (a fitter resizes its group, a glyph atlas grows). What has not settled after this
/// many rounds waits for the next frame.
constexpr int kMaxRounds = 6;

}  // namespace

CanvasSystem::CanvasSystem()
    : _onLayout(Frame::On(FramePhase::Layout).Subscribe([this] {
          Rebuild();
          Collect();
      })),
      _onCollectDraws(Camera::onCollectDraws().Subscribe([this](DrawList& list) { SubmitTo(list); })),
      _onOverlay(Frame::On(FramePhase::Overlay).Subscribe([this] { DrawOverlays(); })) {}

void CanvasSystem::Start() { Service<CanvasSystem>(); }

void CanvasSystem::Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

void CanvasSystem::Rebuild() {
    // A nested call, such as one from a willRender handler, returns at once rather than starting
    // the rounds again.
    if (std::exchange(_busy, true)) return;
    willRender.Invoke();
    for (size_t i = 0; i < _canvases.size(); ++i) _canvases[i]->FitToScreen();
    for (int round = 0; round < kMaxRounds; ++round) {
        // Layouts go first, as meshes are built from the rectangles they set. If one graphic is
        // dirty and its rebuild marks nothing, there are two rounds: the first rebuilds it, the
        // second finds the queue empty and stops.
        for (int layouts = 0; layouts < kMaxRounds && LayoutRebuilder::RebuildMarked();) ++layouts;
        if (!RebuildGraphics()) break;
    }
    _busy = false;
}

bool CanvasSystem::RebuildGraphics() {
    _rebuilding.clear();
    // Graphics marked during the loop land in the emptied _dirty and wait for the next round, so
    // the list being walked does not change.
    _rebuilding.swap(_dirty);
    for (const Ref<Graphic>& graphic : _rebuilding) {
        if (graphic) Guarded([&] { graphic->Rebuild(); });
    }
    return !_rebuilding.empty();
}

void CanvasSystem::Collect() {
    _sorting.clear();
    _nextDepth = 0;
    for (size_t i = 0; i < _canvases.size(); ++i) {
        if (!_canvases[i]->isRootCanvas()) continue;
        const Transform& root = *_canvases[i]->transform();
        Visit(root, {}, root);
    }
    for (const Ref<Canvas>& canvas : _sorting) {
        if (canvas) canvas->_batches->End(*canvas->rootCanvas()->transform());
    }
}

void CanvasSystem::Visit(const Transform& node, Inherited inherited, const Transform& root) {
    const RectTransform::Parts parts = RectTransform::PartsOf(node);
    if (parts.canvas && !parts.canvas->IsActive()) return;
    // A nested canvas without its own sorting adds to the batches above it. One with its own
    // starts without the clip, yet keeps the alpha from above.
    if (parts.canvas && (&node == &root || parts.canvas->overrideSorting())) {
        _sorting.push_back(parts.canvas);
        inherited.batches = parts.canvas->_batches.get();
        inherited.batches->Begin();
        inherited.clip.reset();
    }
    if (!inherited.batches) return;
    // An alpha of 0.5 under another 0.5 gives 0.25, or 0.5 if the group ignores its parents.
    if (parts.group) inherited.alpha = parts.group->alpha() * (parts.group->ignoreParentGroups() ? 1 : inherited.alpha);
    for (Graphic* graphic = parts.graphic; graphic; graphic = graphic->nextOnObject()) AddGraphic(*graphic, inherited);

    // Comes after the node's own graphics were added, so a mask leaves those unclipped.
    if (parts.mask) {
        const Rect clip = parts.mask->ClipIn(root);
        inherited.clip = RectTransformUtility::Intersection(clip, inherited.clip.value_or(clip));
    }
    for (size_t i = 0; i < node.children().size(); ++i) {
        const Transform& child = *node.children()[i];
        if (child.gameObject()->activeInHierarchy()) Visit(child, inherited, root);
    }
}

void CanvasSystem::AddGraphic(Graphic& graphic, const Inherited& inherited) {
    graphic._depth = _nextDepth++;
    // Taken before the test for visibility, so a clear graphic still learns of a changed clip.
    const std::optional<Rect> clip = graphic.TakeClip(inherited.clip);
    const Color tint = graphic._tint.WithAlpha(graphic._tint.a * inherited.alpha);
    // The negated test also skips an alpha that is NaN.
    if (!(tint.a > 0) || graphic._meshIsClear) return;

    if (!_defaultMaterial) _defaultMaterial = Graphic::defaultGraphicMaterial();
    inherited.batches->Add(graphic, graphic._material ? *graphic._material : *_defaultMaterial, tint, clip);
}

void CanvasSystem::SubmitTo(DrawList& list) const {
    const Camera& camera = list.camera();
    if (camera.shadowCastersOnly) return;
    for (const Ref<Canvas>& canvas : _sorting) {
        if (!canvas || !canvas->IsActive() || !Layers::Contains(camera.cullingMask, canvas->gameObject()->layer())) {
            continue;
        }
        // A world canvas goes to each camera whose mask holds its layer, the others only to the
        // camera they name.
        if (canvas->renderMode() != RenderMode::WorldSpace && canvas->worldCamera() != &camera) continue;
        const Transform& root = *canvas->rootCanvas()->transform();
        const DrawOrder order{canvas->sortingLayerID(), canvas->sortingOrder(), root.position(),
                              RenderQueue::kTransparent};
        for (int i = 0; i < canvas->batchCount(); ++i) list.Add(canvas->_batches->CallFor(i, root), order);
    }
}

void CanvasSystem::DrawOverlays() {
    _overlayOrder.clear();
    for (size_t i = 0; i < _sorting.size(); ++i) {
        const Ref<Canvas>& canvas = _sorting[i];
        if (canvas && canvas->IsActive() && canvas->isOverlay() && canvas->batchCount() > 0) _overlayOrder.push_back(i);
    }
    if (_overlayOrder.empty()) return;
    std::ranges::sort(_overlayOrder, {}, [this](size_t i) {
        // The place in the walk breaks ties, as the sort is not stable: of two canvases with equal
        // layer and order, the one met later is drawn on top.
        return std::tuple(_sorting[i]->sortingLayerID(), _sorting[i]->sortingOrder(), i);
    });

    Graphics::BeginOverlay();
    for (const size_t index : _overlayOrder) {
        const Canvas& canvas = *_sorting[index];
        const Transform& root = *canvas.rootCanvas()->transform();
        for (int i = 0; i < canvas.batchCount(); ++i) {
            if (const DrawCall call = canvas._batches->CallFor(i, root); call.mesh && call.material) {
                Graphics::DrawNow(call);
            }
        }
    }
}

}  // namespace Morvex
