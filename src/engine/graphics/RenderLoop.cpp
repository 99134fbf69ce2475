/*
 * Keeps the list of enabled renderers and the draws queued for this frame, and renders the cameras
 * in the Cameras phase. A renderer stores its own slot in the list, so removal only empties that
 * slot, and a later addition closes the gaps once they pile up. FindVisible picks the renderers
 * that a camera sees, and Collect then turns those and the queued draws into draw calls. Queued
 * draws stay until the Present phase forgets them, so several cameras can use the same ones.
 */
#include "engine/graphics/RenderLoop.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace Morvex {
namespace {

bool Takes(const Camera& camera, int layer, bool castsShadows) {
    return Layers::Contains(camera.cullingMask, layer) && (castsShadows || !camera.shadowCastersOnly);
}

}  // namespace

RenderLoop::RenderLoop()
    : _rendering(Frame::On(FramePhase::Cameras).Subscribe([this] { RenderCameras(); })),
      _forgetting(Frame::On(FramePhase::Present).Subscribe([this] { ForgetQueued(); })) {}

void RenderLoop::Add(Renderer& renderer) {
    // Waits until more than half of the slots are empty, so with 10 slots it takes 6 gaps. Closing
    // them keeps the order of enabling but shifts the slots, so each renderer's stored index has
    // to be rewritten.
    if (_gaps > _renderers.size() / 2) {
        std::erase(_renderers, nullptr);
        for (size_t index = 0; Renderer * listed : _renderers) listed->_listIndex = index++;
        _gaps = 0;
    }
    renderer._listIndex = _renderers.size();
    _renderers.push_back(&renderer);
}

void RenderLoop::Remove(Renderer& renderer) {
    // The index can be stale, as closing the gaps may give a removed renderer's slot to another.
    // Only a slot that still holds this renderer is emptied, so a second removal changes nothing
    // and is not counted as a gap.
    if (renderer._listIndex >= _renderers.size() || _renderers[renderer._listIndex] != &renderer) return;
    _renderers[renderer._listIndex] = nullptr;
    ++_gaps;
}

void RenderLoop::Queue(Mesh& mesh, int subMesh, Material& material, std::span<const Matrix4x4> matrices, bool instanced,
                       const DrawOptions& options) {
    // Comes before an entry is taken, so that a throw leaves the queue as it was.
    mesh.GetTriangles(subMesh);  // throws for one that it does not have
    if (_queuedCount == _queued.size()) _queued.emplace_back();
    QueuedDraw& draw = _queued[_queuedCount++];
    draw.mesh = &mesh;
    draw.material = &material;
    draw.camera = options.camera;
    // Without properties the sheet is already empty, because ForgetQueued clears it before the
    // entry is used again.
    if (options.properties) draw.properties = *options.properties;
    draw.matrices.assign(matrices.begin(), matrices.end());
    draw.subMesh = subMesh;
    draw.layer = options.layer;
    draw.instanced = instanced;
    draw.castShadows = options.castShadows;
    draw.receiveShadows = options.receiveShadows;
}

void RenderLoop::ForgetQueued() {
    // The exchange sets the count to zero and yields the old one, so just the entries used in this
    // frame are emptied.
    for (QueuedDraw& draw : std::span(_queued).first(std::exchange(_queuedCount, 0))) {
        draw.mesh = draw.material = nullptr;
        draw.properties.Clear();
    }
}

void RenderLoop::FindVisible(const Camera& camera, std::vector<Renderer*>& visible) const {
    const Frustum frustum = camera.frustum();
    visible.clear();
    for (Renderer* renderer : _renderers) {
        if (renderer && Takes(camera, renderer->gameObject()->layer(), renderer->castShadows) &&
            frustum.Intersects(renderer->bounds())) {
            visible.push_back(renderer);
        }
    }
}

void RenderLoop::Collect(std::span<Renderer* const> visible, DrawList& list) const {
    for (Renderer* renderer : visible) {
        if (!renderer->isActiveAndEnabled()) continue;
        renderer->_lastDrawnFrame = Time::frameCount();
        renderer->Submit(list);
    }

    const Camera& camera = list.camera();
    const Frustum frustum = camera.frustum();
    for (const QueuedDraw& draw : std::span(_queued).first(_queuedCount)) {
        Mesh* mesh = static_cast<Mesh*>(draw.mesh.get());
        if (!mesh || !Takes(camera, draw.layer, draw.castShadows) || (draw.camera.identity() && draw.camera != &camera))
            continue;
        const Bounds bounds = mesh->bounds().Transformed(draw.matrices[0]);
        // The bounds cover the first matrix alone and say nothing about the other instances, so an
        // instanced draw is not culled. Their centre still gives its place in the draw order.
        if (!draw.instanced && !frustum.Intersects(bounds)) continue;
        DrawCall call{.mesh = mesh,
                      .material = draw.material.get(),
                      .subMesh = draw.subMesh,
                      .properties = &draw.properties,
                      .layer = draw.layer,
                      .receiveShadows = draw.receiveShadows};
        if (draw.instanced) {
            call.instances = draw.matrices;
        } else {
            call.matrix = draw.matrices[0];
        }
        list.Add(call, {.position = bounds.center});
    }
}

void RenderLoop::SortedCameras(std::vector<Ref<Camera>>& sorted) const {
    sorted.clear();
    // An insertion keeps equal depths in the order of enabling.
    for (Camera* camera : cameras) {
        // Inserts before the first camera that is strictly deeper: A, B and C with depths 0, 1 and
        // 0 come out as A, C, B.
        sorted.insert(
            std::ranges::find_if(sorted, [camera](const Ref<Camera>& other) { return other->depth > camera->depth; }),
            camera);
    }
}

void RenderLoop::RenderCameras() {
    SortedCameras(_thisFrame);
    // Textures first, so that the screen shows what they hold in this frame.
    for (const bool toTexture : {true, false}) {
        for (Ref<Camera>& camera : _thisFrame) {
            if (!camera || !camera->isActiveAndEnabled() || static_cast<bool>(camera->targetTexture) != toTexture)
                continue;
            // Taking the camera out of the list keeps the second pass from rendering it again if
            // its target texture changes meanwhile.
            Guarded([&] { std::exchange(camera, nullptr)->Render(); });
        }
    }
}

}  // namespace Morvex
