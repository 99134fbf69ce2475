#pragma once

#include <cstddef>
#include <utility>

namespace Morvex {

/// Owns one object of the graphics driver and keeps it in the resource counts. Making one starts the driver.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept { Swap(other); }
    GpuObject& operator=(GpuObject other) noexcept {
        Swap(other);
        return *this;
    }
    ~GpuObject();

    explicit operator bool() const { return _name != 0; }
    unsigned name() const { return _name; }
    /// Records how much memory it now holds.
    void SetBytes(size_t bytes);

private:
    void Swap(GpuObject& other) {
        std::swap(_kind, other._kind);
        std::swap(_name, other._name);
        std::swap(_bytes, other._bytes);
    }

    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    size_t _bytes = 0;
};

}  // namespace Morvex
