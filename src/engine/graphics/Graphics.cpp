/*
 * Draws in two ways: queued draws go to the RenderLoop, while the rest act at once through the
 * shared DrawState and the Drawer. Since the active target, viewport and matrices are global to
 * the engine, code that borrows them holds a RenderStateScope. Blit is the base for copying and
 * for reading textures that are not render targets.
 */
#include "engine/graphics/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Drawer.h"
#include "engine/graphics/Frustum.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderLoop.h"
#include "engine/graphics/Screen.h"

namespace Morvex {
namespace {

/// How far in front of and behind the screen an overlay may reach, in pixels.
constexpr float kOverlayDepth = 10000;

// A type of its own, so that Service keeps a sheet just for blits.
struct BlitValues {
    PropertySheet sheet;
};

DrawState& state() { return Service<DrawState>(); }

}  // namespace

RenderStateScope::RenderStateScope()
    : _target(state().activeTexture()),
      _viewport(state().viewport),
      _view(state().view()),
      _projection(state().projection()) {}

RenderStateScope::~RenderStateScope() {
    // The target goes first, because making it active resets the viewport to its whole area and
    // would undo the next line.
    state().SetTarget(_target);
    state().viewport = _viewport;
    state().SetViewProjection(_view, _projection);
}

void Graphics::DrawMesh(Mesh& mesh, int subMesh, Material& material, const Matrix4x4& matrix,
                        const DrawOptions& options) {
    // A single matrix is queued as a span of one, with instancing off.
    Service<RenderLoop>().Queue(mesh, subMesh, material, {&matrix, 1}, false, options);
}

void Graphics::DrawMeshInstanced(Mesh& mesh, int subMesh, Material& material, std::span<const Matrix4x4> matrices,
                                 const DrawOptions& options) {
    if (matrices.size() > kMaxInstances)
        throw Error("One draw takes {} instances at most, not {}", kMaxInstances, matrices.size());
    if (!material.enableInstancing())
        throw Error("The material \"{}\" does not have instancing enabled", material.name());
    // An empty span draws nothing, but only after the checks above, so a material without
    // instancing throws even then.
    if (!matrices.empty()) Service<RenderLoop>().Queue(mesh, subMesh, material, matrices, true, options);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material,
                    int pass) {
    // Checked before any state changes. A pass of -1 gets through, as it stands for every pass.
    if (material && pass >= material->passCount())
        throw Error("The material \"{}\" has no pass {}", material->name(), pass);
    // Set before the scope is made, so that the scope puts back the caller's matrices but leaves
    // the destination active.
    state().SetTarget(destination);
    const RenderStateScope scope;
    // The source is first copied to a temporary of the same size and format, and that copy is then
    // drawn into the destination. Neither inner call has its source as its target, so the
    // recursion ends there.
    if (source == &state().target()) {
        // A texture cannot be read while it is drawn into.
        const TemporaryTexture copy(source->width(), source->height(), 0, state().target().format());
        Blit(source, copy.get());
        return Blit(copy.get(), destination, material, pass);
    }

    PropertySheet& values = Service<BlitValues>().sheet;
    values.SetTexture("_MainTex", source);
    // An ordinary shader then fills the target too.
    SetViewProjection({}, Projection::Ortho(-0.5f, 0.5f, -0.5f, 0.5f, -1, 1));
    // Without a material the pass argument is ignored and the copy shader runs whole.
    DrawNow({.mesh = Mesh::Primitive(PrimitiveType::Quad).get(),
             .material = (material ? material : Material::Shared("Hidden/Copy")).get(),
             .pass = material ? pass : -1,
             .properties = &values});
    // The sheet is shared by all blits, so nothing may stay in it for the next one.
    values.Clear();
}

void Graphics::DrawNow(const DrawCall& call) {
    // A call without a material is skipped.
    if (call.material) Service<Drawer>().Draw(call, call.material->shader().get());
}

void Graphics::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
    state().SetViewProjection(view, projection);
}
void Graphics::SetViewport(Rect viewport) { state().viewport = viewport; }

void Graphics::Clear(bool clearDepth, bool clearColor, Color color) {
    // The clear works on whatever framebuffer is bound, so the active target has to be bound
    // first.
    state().BindTarget();
    ClearBoundFramebuffer(clearDepth, clearColor, color);
}

void Graphics::BeginOverlay() {
    state().SetTarget(nullptr);
    Clear(true, false);
    // The camera looks down -z, so z is flipped to make a larger world z lie farther away: z of 5
    // becomes -5 in the camera's space, behind z of 0.
    SetViewProjection(Math::TRS({}, {}, {1, 1, -1}),
                      Projection::Ortho(0, Screen::width(), 0, Screen::height(), -kOverlayDepth, kOverlayDepth));
}

bool Graphics::invertCulling() { return state().invertCulling; }
void Graphics::SetInvertCulling(bool invert) { state().invertCulling = invert; }

Picture Graphics::ReadBack(const Ref<Texture>& texture) {
    // Puts the caller's target back, which Blit and SetTarget below replace.
    const RenderStateScope scope;
    const Ref<RenderTexture> target = texture.As<RenderTexture>();
    // A texture that is no render target is drawn into one, and the inner call reads that. A none
    // skips this and reads the screen.
    if (texture && !target) {
        const Ref<RenderTexture> copy = Create<RenderTexture>(texture->width(), texture->height());
        Blit(texture, copy);
        Picture picture = ReadBack(copy);
        DestroyImmediate(copy);
        return picture;
    }
    state().SetTarget(target);
    return state().Read(Rect::FromMinMax({}, state().target().size()));
}

Color Graphics::ReadPixel(RenderTexture& target, int x, int y) {
    const RenderStateScope scope;
    state().SetTarget(&target);
    Color color = state().Read({static_cast<float>(x), static_cast<float>(y), 1, 1}).at(0, 0);
    // For a float target this replaces the color that came by way of a Picture. It writes four
    // floats straight into the Color, and it reads the framebuffer bound at this point, so it has
    // to follow the Read.
    if (BoundFramebufferHoldsFloats()) glReadPixels(x, y, 1, 1, GL_RGBA, GL_FLOAT, &color);
    return color;
}

}  // namespace Morvex
