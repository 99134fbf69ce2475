/*
 * Records drawing steps as data and replays them in the order they were added. Recording draws
 * nothing, and execution leaves the list as it is, so one buffer can run many times. Objects are
 * held by handle and may be destroyed between the two, which is why steps are tested when they
 * run.
 */
#include "engine/graphics/CommandBuffer.h"

#include "engine/base/Service.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mesh.h"

namespace Morvex {
namespace {

// A handle that was left empty has no identity and doesn't count as destroyed. Blit depends on the
// difference, since an empty source or destination stands for the current target.
bool WasDestroyed(const Handle& handle) { return handle.identity() && !handle; }

}  // namespace

void CommandBuffer::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                         const Ref<Material>& material, int pass) {
    _steps.push_back(
        {.kind = Step::Kind::Blit, .texture = source, .destination = destination, .material = material, .pass = pass});
}

void CommandBuffer::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int subMesh,
                             int pass) {
    _steps.push_back({.kind = Step::Kind::DrawMesh,
                      .material = material,
                      .mesh = mesh,
                      .matrix = matrix,
                      .subMesh = subMesh,
                      .pass = pass});
}

void CommandBuffer::SetGlobalTexture(PropertyId id, const Ref<Texture>& texture) {
    _steps.push_back({.kind = Step::Kind::SetGlobalTexture, .texture = texture, .id = id});
}

void CommandBuffer::Execute() const {
    // Taken once before the loop, so "current" means the same target for every step.
    const Ref<RenderTexture> current = &Service<DrawState>().target();
    for (size_t i = 0; i < _steps.size(); ++i) {
        // A copy, so the step stays whole even if running it makes the list grow.
        const Step step = _steps[i];
        if (WasDestroyed(step.texture) || WasDestroyed(step.destination) || WasDestroyed(step.material)) continue;
        const RenderStateScope scope;
        switch (step.kind) {
            case Step::Kind::Blit:
                Graphics::Blit(step.texture ? step.texture : Ref<Texture>(current),
                               step.destination ? step.destination : current, step.material, step.pass);
                break;
            case Step::Kind::DrawMesh:
                Graphics::DrawNow(
                    {step.mesh.As<Mesh>().get(), step.material.get(), step.matrix, step.subMesh, step.pass});
                break;
            case Step::Kind::SetGlobalTexture: Shader::globals().SetTexture(step.id, step.texture); break;
        }
    }
}

}  // namespace Morvex
