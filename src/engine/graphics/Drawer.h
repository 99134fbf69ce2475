#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/GpuObject.h"

namespace Morvex {

class Shader;
struct ShaderSource;

/// The service that turns a DrawCall into calls of the driver. Only the graphics folder uses it.
class Drawer {
public:
    /// With `shader` in place of the material's own. What has been destroyed draws nothing.
    void Draw(const DrawCall& call, Shader* shader);

private:
    /// Publishes the engine's uniforms for the call, and gives the keywords that are on.
    static uint64_t Prepare(const DrawCall& call, const ShaderSource& source, bool skinned);
    void UploadBones(std::span<const Matrix4x4> bones);
    void Issue(const DrawCall& call);

    GpuObject _instanceBuffer, _boneBuffer;
};

}  // namespace Morvex
