#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"

namespace Morvex {

/// Stored records and scripts know these numbers.
enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    RGB565 = 4,
    ARGB4444 = 5,
    Default = 7,
    DefaultHDR = 9,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
};

std::string_view FormatName(RenderTextureFormat format);

/// A texture that can be drawn into. It starts clear and clamped, and its values are never converted between colour
/// spaces. Any `depth` above 0 gives it 24 bits of depth and 8 of stencil.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::Default);

    /// From the pool, bilinear and clamped, with whatever content it had. Idle ones go after a few frames.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                           RenderTextureFormat format = RenderTextureFormat::Default);
    /// Ignores a none, and one that is not on loan from the pool.
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    /// Where immediate draws go and pixels are read from; none is the screen.
    static Ref<RenderTexture> active();
    static void SetActive(const Ref<RenderTexture>& texture);

    int depth() const { return _depth; }
    RenderTextureFormat format() const { return _format; }
    /// Up to this many levels, kept up to date by themselves; 1 is no mip chain. The content is lost.
    void SetMipLevels(int levels);

    /// Takes and frees its memory on the device. Drawing into it creates it again.
    void Create();
    bool IsCreated() const { return static_cast<bool>(_framebuffer); }
    void Release();

    /// For the renderer: its frame buffer, about to be read or drawn into.
    unsigned Framebuffer(bool forDrawing);

private:
    void Upload() override;
    void OnDestroy() override { Release(); }

    int _depth;
    RenderTextureFormat _format;
    GpuObject _framebuffer;
    GpuObject _depthBuffer;
};

/// A pool texture for the length of a scope.
class TemporaryTexture {
public:
    TemporaryTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::Default)
        : _texture(RenderTexture::GetTemporary(width, height, depth, format)) {}
    TemporaryTexture(const TemporaryTexture&) = delete;
    ~TemporaryTexture() { RenderTexture::ReleaseTemporary(_texture); }

    const Ref<RenderTexture>& get() const { return _texture; }

private:
    Ref<RenderTexture> _texture;
};

}  // namespace Morvex
