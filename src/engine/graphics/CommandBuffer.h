#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"

namespace Morvex {

class Mesh;

/// Where in its rendering a camera runs a command buffer.
enum class CameraEvent {
    BeforeForwardOpaque = 10,
    AfterForwardOpaque = 11,
    BeforeForwardAlpha = 16,
    AfterForwardAlpha = 17,
    AfterEverything = 20,
};

/// Drawing steps recorded for later. As a source or destination, none is the target that is active when the buffer
/// starts to run. A step whose texture, mesh or material has been destroyed since is skipped.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = "") : name(std::move(name)) {}

    void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
              const Ref<Material>& material = nullptr, int pass = -1);
    void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int subMesh = 0,
                  int pass = -1);
    void SetGlobalTexture(PropertyId id, const Ref<Texture>& texture);
    void Clear() { _steps.clear(); }

    /// Runs the steps now. The active target is the same afterwards.
    void Execute() const;

    std::string name;

private:
    struct Step {
        enum class Kind { Blit, DrawMesh, SetGlobalTexture } kind;
        Ref<Texture> texture;
        Ref<RenderTexture> destination;
        Ref<Material> material;
        Ref<Object> mesh;
        Matrix4x4 matrix;
        PropertyId id;
        int subMesh = 0;
        int pass = -1;
    };

    std::vector<Step> _steps;
};

}  // namespace Morvex
