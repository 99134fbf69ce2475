#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/RenderTexture.h"

namespace Morvex {

/// Puts the active target, the viewport and the view matrices back at the end of a scope.
class RenderStateScope {
public:
    RenderStateScope();
    RenderStateScope(const RenderStateScope&) = delete;
    ~RenderStateScope();

private:
    Ref<RenderTexture> _target;
    Rect _viewport;
    Matrix4x4 _view, _projection;
};

/// How a mesh that is queued for this frame is drawn.
struct DrawOptions {
    const MaterialPropertyBlock* properties = nullptr;  // copied
    int layer = 0;
    Camera* camera = nullptr;  // null is every camera
    bool castShadows = true;
    bool receiveShadows = true;
};

/// Drawing without a renderer.
namespace Graphics {

inline constexpr size_t kMaxInstances = 1023;

/// These two queue a draw for the cameras of this frame, copying what they are given.
void DrawMesh(Mesh& mesh, int subMesh, Material& material, const Matrix4x4& matrix, const DrawOptions& options = {});
/// One draw call, never culled. Throws for more than kMaxInstances, or a material without instancing.
void DrawMeshInstanced(Mesh& mesh, int subMesh, Material& material, std::span<const Matrix4x4> matrices,
                       const DrawOptions& options = {});

/// Fills `destination` (none is the screen) and leaves it active. Without a material `source` is copied; with one it
/// is its "_MainTex". Pass -1 is every pass. A shader for this includes "blit.glsl".
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material = nullptr,
          int pass = -1);

/// The rest act at once on the active target, with the matrices of the camera that is rendering or those last set.
void DrawNow(const DrawCall& call);
void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);
/// In pixels. Making a target active sets it to the whole of that.
void SetViewport(Rect viewport);
/// Within the viewport. Depth and stencil are cleared together.
void Clear(bool clearDepth, bool clearColor, Color color = Colors::kClear);
/// For FramePhase::Overlay: makes the screen active, clears its depth and stencil, and sets matrices under which world
/// x and y are screen pixels.
void BeginOverlay();

/// While it is set, counter-clockwise triangles are the front ones, as in a mirror.
bool invertCulling();
void SetInvertCulling(bool invert);

/// The pixels of any flat texture, readable or not; of the screen for a none.
Picture ReadBack(const Ref<Texture>& texture);
/// One pixel of a target, with the range and precision of its format.
Color ReadPixel(RenderTexture& target, int x, int y);

}  // namespace Graphics
}  // namespace Morvex
