/*
 * Creates, counts and frees driver objects through one table indexed by kind. The constructor and
 * destructor move the same counter in opposite directions, and SetBytes keeps the shared byte
 * total in step with each object's own figure. A moved-from object has the name 0 and its
 * destructor touches nothing.
 */
#include "engine/graphics/GpuObject.h"

#include <GLES3/gl3.h>

#include "engine/graphics/Device.h"

namespace Morvex {
namespace {

// Programs have no call that makes several at once, so their lambdas ignore the count and handle
// one name.
struct Lifetime {
    void (*make)(GLsizei, GLuint*);
    void (*free)(GLsizei, const GLuint*);
    int Gpu::Resources::* count;
};

// In the order of GpuObject::Kind.
constexpr Lifetime kLifetimes[] = {
    {glGenTextures, glDeleteTextures, &Gpu::Resources::textures},
    {glGenBuffers, glDeleteBuffers, &Gpu::Resources::buffers},
    {glGenVertexArrays, glDeleteVertexArrays, &Gpu::Resources::buffers},
    {glGenFramebuffers, glDeleteFramebuffers, &Gpu::Resources::targets},
    {glGenRenderbuffers, glDeleteRenderbuffers, &Gpu::Resources::targets},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }, &Gpu::Resources::programs},
};

}  // namespace

GpuObject::GpuObject(Kind kind) : _kind(kind) {
    const Lifetime& lifetime = kLifetimes[static_cast<int>(kind)];
    // Device::Get() comes before the making call, which needs a started driver.
    ++(Device::Get().resources.*lifetime.count);
    lifetime.make(1, &_name);
}

GpuObject::~GpuObject() {
    // What outlasts the context went with it.
    if (!_name || !Gpu::isStarted()) return;
    const Lifetime& lifetime = kLifetimes[static_cast<int>(_kind)];
    // Takes this object's bytes out of the total while _bytes still tells how many there are.
    SetBytes(0);
    --(Device::Get().resources.*lifetime.count);
    lifetime.free(1, &_name);
}

// Shrinking wraps around and still adds up, as size_t is unsigned: from 100 to 40 the sum changes
// by 40 - 100, which is 60 less.
void GpuObject::SetBytes(size_t bytes) { Device::Get().resources.bytes += bytes - std::exchange(_bytes, bytes); }

}  // namespace Morvex
