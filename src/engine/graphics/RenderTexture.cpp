/*
 * Implements textures that can be drawn into, with a table of their formats and a pool that lends
 * them out. The storage and the framebuffer are made by Upload when the texture is first needed,
 * and Release drops them so that a later use builds them anew. The pool hands out an idle texture
 * of the same size, depth and format if it has one, and in the Present phase destroys those left
 * idle too long.
 */
#include "engine/graphics/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/DrawState.h"
#include "engine/scene/Frame.h"

namespace Morvex {
namespace {

using Format = RenderTextureFormat;

struct FormatInfo {
    Format format;
    std::string_view name;
    GLenum storage;
    size_t bytesPerPixel;
    bool isFloat = false;
};

// Default and DefaultHDR have no row because InfoOf replaces them first. Any other format without
// a row makes InfoOf throw.
constexpr FormatInfo kFormats[] = {
    {Format::ARGB32, "ARGB32", GL_RGBA8, 4},
    {Format::Depth, "Depth", GL_DEPTH24_STENCIL8, 4},
    {Format::RGB565, "RGB565", GL_RGB565, 2},
    {Format::ARGB4444, "ARGB4444", GL_RGBA4, 2},
    {Format::R8, "R8", GL_R8, 1},
    {Format::ARGBHalf, "ARGBHalf", GL_RGBA16F, 8, true},
    {Format::ARGBFloat, "ARGBFloat", GL_RGBA32F, 16, true},
    {Format::RGFloat, "RGFloat", GL_RG32F, 8, true},
    {Format::RGHalf, "RGHalf", GL_RG16F, 4, true},
    {Format::RFloat, "RFloat", GL_R32F, 4, true},
    {Format::RHalf, "RHalf", GL_R16F, 2, true},
};

// Resolves the two default names to real formats, so DefaultHDR gives the row of ARGBHalf with 8
// bytes per pixel. Callers that store or compare a format take it from the returned row.
const FormatInfo& InfoOf(Format format) {
    if (format == Format::Default) format = Format::ARGB32;
    if (format == Format::DefaultHDR) format = Format::ARGBHalf;
    const auto info = std::ranges::find(kFormats, format, &FormatInfo::format);
    if (info == std::end(kFormats)) throw Error("{} is not a render texture format", static_cast<int>(format));
    return *info;
}

class TexturePool {
public:
    Ref<RenderTexture> Lend(int width, int height, int depth, Format format) {
        // Textures keep the resolved format, so without this step a request for Default would not
        // match an idle ARGB32 texture.
        format = InfoOf(format).format;
        auto entry = std::ranges::find_if(_entries, [&](const Entry& entry) {
            const RenderTexture* texture = entry.texture.get();
            // Depth is compared exactly, so requests for 16 and 24 do not share a texture although
            // both get the same kind of buffer. One that a borrower gave a mip chain is not lent
            // again and goes once it has been idle long enough.
            return texture && !entry.lent && texture->width() == width && texture->height() == height &&
                   texture->depth() == depth && texture->format() == format && texture->mipmapCount() == 1;
        });
        if (entry == _entries.end())
            entry = _entries.insert(entry, {Create<RenderTexture>(width, height, depth, format)});
        entry->lent = true;
        entry->texture->SetFilterMode(FilterMode::Bilinear);
        entry->texture->SetWrapMode(TextureWrapMode::Clamp);
        return entry->texture;
    }

    void TakeBack(const Ref<RenderTexture>& texture) {
        const auto entry = std::ranges::find(_entries, texture, &Entry::texture);
        // The frame number starts the idle time. A texture that the pool does not know is left
        // alone.
        if (entry != _entries.end()) *entry = {texture, false, Time::frameCount()};
    }

private:
    static constexpr int kIdleFrames = 8;

    struct Entry {
        Ref<RenderTexture> texture;
        bool lent = false;
        int64_t lastUsed = 0;
    };

    void DropIdle() {
        for (const Entry& entry : _entries) {
            // A texture given back in frame 100 is still there in frame 108, as 8 is not more than
            // 8, and is destroyed in frame 109. Those on loan stay however long it takes.
            if (!entry.lent && Time::frameCount() - entry.lastUsed > kIdleFrames) DestroyImmediate(entry.texture);
        }
        std::erase_if(_entries, [](const Entry& entry) { return !entry.texture; });
    }

    std::vector<Entry> _entries;
    Subscription _eachFrame = Frame::On(FramePhase::Present).Subscribe([this] { DropIdle(); });
};

}  // namespace

std::string_view FormatName(Format format) { return InfoOf(format).name; }

bool Gpu::SupportsRenderTextureFormat(Format format) {
    // Formats that are not float need no extension. An unknown format throws here instead of
    // giving false.
    return !InfoOf(format).isFloat || SupportsExtension("GL_EXT_color_buffer_float");
}

RenderTexture::RenderTexture(int width, int height, int depth, Format format)
    : Texture(width, height, false), _depth(depth), _format(InfoOf(format).format) {
    SetWrapMode(TextureWrapMode::Clamp);
    if (_format == Format::Depth) SetFilterMode(FilterMode::Point);  // depth cannot be filtered
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, Format format) {
    return Service<TexturePool>().Lend(width, height, depth, format);
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    if (texture) Service<TexturePool>().TakeBack(texture);
}

Ref<RenderTexture> RenderTexture::active() { return Service<DrawState>().activeTexture(); }
void RenderTexture::SetActive(const Ref<RenderTexture>& texture) { Service<DrawState>().SetTarget(texture); }

void RenderTexture::SetMipLevels(int levels) {
    // Storage from glTexStorage2D cannot change its number of levels, so it is dropped and made
    // again at the next use. A count below 1 becomes 1.
    Release();
    _mipLimit = std::max(1, levels);
}

void RenderTexture::Create() {
    if (!IsCreated()) Bind();
}

void RenderTexture::Release() {
    // IsCreated looks at the framebuffer alone, so it must be emptied together with the texture
    // for Create to build both again.
    _framebuffer = {};
    _depthBuffer = {};
    ReleaseGpuTexture();
}

unsigned RenderTexture::Framebuffer(bool forDrawing) {
    Create();
    // Reading leaves the mark as it is, so it cannot undo one set by an earlier draw.
    _mipsStale |= forDrawing;
    return _framebuffer.name();
}

void RenderTexture::Upload() {
    const FormatInfo& info = InfoOf(_format);
    const size_t pixels = static_cast<size_t>(width()) * height();
    const bool isDepth = _format == Format::Depth;
    // Allocates for whatever texture is bound to GL_TEXTURE_2D, so this one must be bound before
    // Upload runs.
    glTexStorage2D(GL_TEXTURE_2D, mipmapCount(), info.storage, width(), height());
    _gpuTexture.SetBytes(pixels * info.bytesPerPixel);

    _framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    // In the Depth format the texture is itself the depth and stencil attachment, and there is no
    // colour. That is why the separate buffer below is made for colour formats only.
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_STENCIL_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _gpuTexture.name(), 0);
    if (_depth > 0 && !isDepth) {
        _depthBuffer = GpuObject(GpuObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer.name());
        _depthBuffer.SetBytes(pixels * 4);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without this the framebuffer would remain and IsCreated would report a texture that
        // cannot be drawn into.
        Release();
        throw Error("The device cannot draw into a {} texture of {}x{}", info.name, width(), height());
    }
    // Clearing obeys the scissor rectangle, and one left on would leave part of the new storage
    // undefined.
    glDisable(GL_SCISSOR_TEST);
    ClearBoundFramebuffer(true, true, Colors::kClear);
}

}  // namespace Morvex
