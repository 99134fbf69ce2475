#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Morvex {

enum class RenderTextureFormat;

/// What the graphics device can do, and what it is being asked to do.
namespace Gpu {

/// These start the driver.
std::string deviceName();
std::string vendor();
std::string version();
bool SupportsExtension(const std::string& name);
bool SupportsRenderTextureFormat(RenderTextureFormat format);
/// Part of OpenGL ES 3, without which the engine does not start.
constexpr bool supportsInstancing() { return true; }

/// What the driver holds for us. Assets reach it when they are first drawn.
struct Resources {
    bool operator==(const Resources&) const = default;

    int textures = 0;
    int buffers = 0;  // with vertex arrays
    int targets = 0;  // frame buffers and their depth buffers
    int programs = 0;
    size_t bytes = 0;
};

/// Totals since the engine started.
struct Work {
    int64_t drawCalls = 0;
    int64_t instances = 0;
    int64_t triangles = 0;
};

/// These do not start the driver.
bool isStarted();
Resources resources();
Work work();

}  // namespace Gpu
}  // namespace Morvex
