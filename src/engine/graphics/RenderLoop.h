#pragma once

#include <deque>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"

namespace Morvex {

/// The service that knows the enabled cameras and renderers and this frame's queued draws, and runs the cameras. Only
/// the graphics folder uses it.
class RenderLoop {
public:
    /// What one camera works with. Cameras render inside each other's hooks, so there is one for each level.
    struct Workspace {
        DrawList list;
        std::vector<Renderer*> visible;
        std::vector<Ref<IImageEffect>> effects;
    };

    RenderLoop();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Queue(Mesh& mesh, int subMesh, Material& material, std::span<const Matrix4x4> matrices, bool instanced,
               const DrawOptions& options);

    void FindVisible(const Camera& camera, std::vector<Renderer*>& visible) const;
    /// Adds the draws of those renderers that are still enabled, and the queued ones.
    void Collect(std::span<Renderer* const> visible, DrawList& list) const;
    /// In drawing order.
    void SortedCameras(std::vector<Ref<Camera>>& sorted) const;

    std::vector<Camera*> cameras;
    Ref<Camera> current;
    size_t nesting = 0;
    std::deque<Workspace> workspaces;
    Event<Ref<Camera>> onPreCull, onPreRender, onPostRender;
    Event<DrawList&> onCollectDraws;

private:
    struct QueuedDraw {
        Ref<Object> mesh;
        Ref<Material> material;
        Ref<Camera> camera;
        PropertySheet properties;
        std::vector<Matrix4x4> matrices;
        int subMesh, layer;
        bool instanced, castShadows, receiveShadows;
    };

    void RenderCameras();
    void ForgetQueued();

    std::vector<Renderer*> _renderers;  // in the order of enabling; null where one was removed
    size_t _gaps = 0;
    std::vector<QueuedDraw> _queued;  // those past the count are kept for their memory
    size_t _queuedCount = 0;
    std::vector<Ref<Camera>> _thisFrame;
    Subscription _rendering, _forgetting;
};

}  // namespace Morvex
