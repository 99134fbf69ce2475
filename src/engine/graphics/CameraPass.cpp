/*
 * Renders one camera from culling to the last command buffer. The constructor makes the camera
 * current and saves what will be overwritten, Run does the work, and the destructor puts the state
 * back, so a hook may render another camera inside this pass. Hooks run between the steps and can
 * destroy the camera; if that happens before drawing, Run stops. With image effects, the scene
 * goes into an intermediate texture, passes through the effects and is then copied to the target.
 */
#include "engine/graphics/CameraPass.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Drawer.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

constexpr size_t kMaxNesting = 16;
constexpr PropertyId kProjectionParams = "morvex_ProjectionParams";
constexpr PropertyId kDepthTexture = "_CameraDepthTexture";

DrawState& state() { return Service<DrawState>(); }

RenderLoop::Workspace& NextWorkspace(RenderLoop& loop) {
    // Each nesting level has its own lists, so an inner pass leaves alone those that the outer one
    // is still going through. They are reused by later passes. The pass keeps a reference, so the
    // container must not move its elements when it grows.
    if (loop.nesting == loop.workspaces.size()) loop.workspaces.emplace_back();
    return loop.workspaces[loop.nesting];
}

/// Copies the part `area` of `source` to the part `viewport` of `destination`.
void CopyPart(RenderTexture& source, Rect area, const Ref<RenderTexture>& destination, Rect viewport) {
    const RenderStateScope scope;
    const Ref<Material> copy = Material::Shared("Hidden/CopyPart");
    copy->SetMainTexture(&source);
    // Scale, then offset, as shares of the source. An area of 480 by 270 at (960, 0) in a texture
    // of 1920 by 1080 gives a scale of (0.25, 0.25) and an offset of (0.5, 0).
    copy->SetVector("_MainTex_ST", {area.size() / source.size(), area.min() / source.size()});
    RenderTexture::SetActive(destination);
    Graphics::SetViewport(viewport);
    Graphics::DrawNow({Mesh::Primitive(PrimitiveType::Quad).get(), copy.get()});
}

}  // namespace

CameraPass::CameraPass(Camera& camera, Ref<Shader> replacement, std::string_view replacementTag)
    : _camera(camera),
      _loop(Service<RenderLoop>()),
      _work(NextWorkspace(_loop)),
      _outerCamera(_loop.current),
      _replacement(std::move(replacement)),
      _replacementTag(replacementTag),
      _outerProjectionParams(state().values.GetVector(kProjectionParams)),
      _outerDepth(state().values.GetTexture(kDepthTexture)) {
    // Both tests must come before the changes below: a constructor that throws gets no destructor
    // call, so nothing would undo them.
    if (camera._rendering) throw Error("The camera \"{}\" is already rendering", camera.name());
    if (_loop.nesting == kMaxNesting) throw Error("Too many cameras render inside each other");
    camera._rendering = true;
    _loop.current = &camera;
    ++_loop.nesting;
}

CameraPass::~CameraPass() {
    // The body runs before the members are destroyed, so the global no longer names this pass's
    // depth texture when that is released.
    state().values.SetVector(kProjectionParams, _outerProjectionParams);
    state().values.SetTexture(kDepthTexture, _outerDepth);
    --_loop.nesting;
    _loop.current = _outerCamera;
    _camera._rendering = false;
}

void CameraPass::Run() {
    if (!Notify(&ICameraHooks::OnPreCull, _loop.onPreCull)) return;
    _loop.FindVisible(_camera, _work.visible);
    for (const Renderer* renderer : _work.visible) {
        // An earlier listener may have destroyed this renderer, so each is tested just before its
        // turn.
        if (renderer->IsAlive())
            renderer->gameObject()->Send<IWillRenderObject>([](auto& listener) { listener.OnWillRenderObject(); });
    }
    if (!Notify(&ICameraHooks::OnPreRender, _loop.onPreRender)) return;

    // Read only now, since the hooks above may still change the target or the rect.
    _destination = _camera.targetTexture;
    _viewport = _camera.pixelRect();
    // Without a whole pixel nothing is drawn, but OnPostRender still follows the two earlier
    // hooks.
    const bool hasArea = _viewport.width >= 1 && _viewport.height >= 1;
    FindImageEffects();
    if (hasArea) {
        BeginTarget();
        DrawScene();
    }
    Notify(&ICameraHooks::OnPostRender, _loop.onPostRender);
    if (!hasArea) return;
    ApplyImageEffects();
    // The effects may have left another target or viewport active, and the last commands draw to
    // the real one.
    RenderTexture::SetActive(_destination);
    Graphics::SetViewport(_viewport);
    RunCommands(CameraEvent::AfterEverything);
}

bool CameraPass::Notify(void (ICameraHooks::*hook)(), const Event<Ref<Camera>>& event) {
    if (_camera.IsAlive())
        _camera.gameObject()->Send<ICameraHooks>([hook](ICameraHooks& listener) { (listener.*hook)(); });
    // A hook beside the camera may have destroyed it, so listeners to the shared event hear only
    // of a living one.
    if (_camera.IsAlive()) event.Invoke(&_camera);
    return _camera.IsAlive();
}

void CameraPass::FindImageEffects() {
    _work.effects.clear();
    // A replacement shader leaves the list empty, and with it BeginTarget makes no intermediate
    // texture.
    if (!_replacement)
        _camera.gameObject()->Send<IImageEffect>([this](IImageEffect& effect) { _work.effects.push_back(&effect); });
}

void CameraPass::BeginTarget() {
    const bool clearsColor =
        _camera.clearFlags == CameraClearFlags::Skybox || _camera.clearFlags == CameraClearFlags::SolidColor;
    // Made active first so that state().target() below gives a texture to ask for its format even
    // when the destination is none, the screen.
    RenderTexture::SetActive(_destination);
    Graphics::SetViewport(_viewport);
    if (!_work.effects.empty()) {
        RenderTexture& destination = state().target();
        _intermediate.emplace(_camera.pixelWidth(), _camera.pixelHeight(), 24,
                              _camera.allowHDR ? RenderTextureFormat::DefaultHDR : destination.format());
        // Without a colour clear the scene is drawn over what is already there, so that has to be
        // brought into the intermediate texture first.
        if (!clearsColor) CopyPart(destination, _viewport, _intermediate->get(), {});
        RenderTexture::SetActive(_intermediate->get());
    }
    // The copy above brings colour but no depth, so the intermediate texture has its depth cleared
    // even when the camera clears nothing.
    Graphics::Clear(_intermediate || _camera.clearFlags != CameraClearFlags::Nothing, clearsColor,
                    _camera.backgroundColor);
    Graphics::SetViewProjection(_camera.worldToCameraMatrix(), _camera.projectionMatrix());
    state().values.SetVector(kProjectionParams, {_camera.nearClipPlane, _camera.farClipPlane, _camera.orthographic, 0});
    // Keeps shaders from reading an outer camera's depth until PublishDepth sets this camera's
    // own.
    state().values.SetTexture(kDepthTexture, nullptr);
}

void CameraPass::DrawScene() {
    // The list points into its sources, so no hook runs from here until it has been drawn.
    _work.list.Begin(_camera);
    _loop.Collect(_work.visible, _work.list);
    _loop.onCollectDraws.Invoke(_work.list);
    const auto items = _work.list.Sort();
    // The count serves as the split point, which relies on the sorted list having lower queues
    // first.
    const size_t opaque =
        std::ranges::count_if(items, [](const auto* item) { return item->queue <= RenderQueue::kGeometryLast; });

    RunCommands(CameraEvent::BeforeForwardOpaque);
    Draw(items.first(opaque));
    RunCommands(CameraEvent::AfterForwardOpaque);
    DrawSky();
    // Placed between the halves so that the copy holds the opaque objects and the transparent ones
    // can read it.
    PublishDepth();
    RunCommands(CameraEvent::BeforeForwardAlpha);
    Draw(items.subspan(opaque));
    RunCommands(CameraEvent::AfterForwardAlpha);
}

void CameraPass::Draw(std::span<const DrawList::Item* const> items) {
    for (const DrawList::Item* item : items) {
        const Material& material = *item->call.material;
        if (!_replacement) {
            // Without a replacement each item keeps its own shader. With one and the tag
            // "RenderType", an item is drawn only if its material's value, say "Opaque", equals
            // the shader's.
            Graphics::DrawNow(item->call);
        } else if (_replacementTag.empty() ||
                   material.GetTag(_replacementTag) == _replacement->GetTag(_replacementTag)) {
            Service<Drawer>().Draw(item->call, _replacement.get());
        }
    }
}

Ref<Material> CameraPass::skyMaterial() const {
    const Ref<Skybox> own = _camera.GetComponent<Skybox>();
    // The camera's own sky box counts only when it is enabled and has a material; otherwise the
    // scene's is used.
    return own && own->enabled() && own->material ? own->material : RenderSettings::current().skybox;
}

void CameraPass::DrawSky() {
    if (_camera.clearFlags != CameraClearFlags::Skybox || _replacement) return;
    if (const Ref<Material> sky = skyMaterial())
        Graphics::DrawNow({Mesh::Primitive(PrimitiveType::Quad).get(), sky.get()});
}

void CameraPass::PublishDepth() {
    const RenderTexture& target = state().target();
    const bool wanted = static_cast<int>(_camera.depthTextureMode) & static_cast<int>(DepthTextureMode::Depth);
    if (!wanted || target.depth() <= 0) return;
    _depth.emplace(target.width(), target.height(), 24, RenderTextureFormat::Depth);
    _depth->get()->SetFilterMode(FilterMode::Point);
    // Shaders get a copy because the target's own depth stays in use for testing while the
    // transparent objects are drawn.
    state().CopyDepthTo(*_depth->get());
    state().values.SetTexture(kDepthTexture, _depth->get());
}

void CameraPass::RunCommands(CameraEvent event) {
    for (size_t i = 0; i < _camera._commandBuffers.size(); ++i) {
        // The index and the copied pair keep the loop valid, and the buffer alive, if running it
        // changes the camera's list.
        const auto [when, buffer] = _camera._commandBuffers[i];
        if (when == event) buffer->Execute();
    }
}

void CameraPass::ApplyImageEffects() {
    if (!_intermediate) return;
    const RenderTexture& first = *_intermediate->get();
    const TemporaryTexture spare(first.width(), first.height(), 0, first.format());
    Ref<RenderTexture> source = _intermediate->get(), destination = spare.get();
    // Two textures take turns. The first effect reads the intermediate and writes the spare, and
    // after the swap the second does the reverse. The swap happens only on success, so the source
    // is the last good picture and the next effect overwrites a failed result.
    for (const Ref<IImageEffect>& effect : _work.effects) {
        // One that fails is left out.
        if (effect && Guarded([&] { effect->OnRenderImage(source, destination); })) std::swap(source, destination);
    }
    // Runs even if no effect succeeded, as the scene has so far been drawn only into the
    // intermediate texture.
    CopyPart(*source, Rect::FromMinMax({}, source->size()), _destination, _viewport);
}

}  // namespace Morvex
