#pragma once

#include <optional>

#include "engine/graphics/RenderLoop.h"

namespace Morvex {

/// One rendering of one camera. While it lasts that camera is the current one; afterwards all state is as it was.
class CameraPass {
public:
    /// Throws when the camera is already rendering.
    CameraPass(Camera& camera, Ref<Shader> replacement, std::string_view replacementTag);
    CameraPass(const CameraPass&) = delete;
    ~CameraPass();

    void Run();

private:
    /// False when a listener has destroyed the camera.
    bool Notify(void (ICameraHooks::*hook)(), const Event<Ref<Camera>>& event);
    void FindImageEffects();
    void BeginTarget();
    void DrawScene();
    void Draw(std::span<const DrawList::Item* const> items);
    void DrawSky();
    void PublishDepth();
    void RunCommands(CameraEvent event);
    void ApplyImageEffects();
    Ref<Material> skyMaterial() const;

    Camera& _camera;
    RenderLoop& _loop;
    RenderLoop::Workspace& _work;
    Ref<Camera> _outerCamera;
    Ref<Shader> _replacement;
    std::string _replacementTag;
    RenderStateScope _outerState;
    Vector4 _outerProjectionParams;
    Ref<Texture> _outerDepth;

    Ref<RenderTexture> _destination;  // none is the screen
    Rect _viewport;
    std::optional<TemporaryTexture> _intermediate;  // what is drawn into when there are image effects
    std::optional<TemporaryTexture> _depth;
};

}  // namespace Morvex
