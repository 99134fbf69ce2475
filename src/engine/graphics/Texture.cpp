/*
 * Keeps a GL texture in step with its settings and content through stale flags. Setters just raise
 * a flag; Bind creates the GL object if needed, then brings sampling, content and mipmap levels up
 * to date in that order. Bind therefore needs a current GL context, while the setters do not.
 */
#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "engine/graphics/Picture.h"

namespace Morvex {

Texture::Texture(int width, int height, bool mipChain) : _mipLimit(mipChain ? std::numeric_limits<int>::max() : 1) {
    SetSize(width, height);
}

void Texture::SetSize(int width, int height) {
    Picture::CheckSize(width, height);
    _width = width;
    _height = height;
    // Sampling goes stale too because the filter and the highest level depend on the size.
    _contentStale = _samplingStale = true;
}

int Texture::mipmapCount() const {
    // The larger side decides: 256x64 has 9 levels, from 256 down to 1, unless the limit is 1.
    return std::min<int>(_mipLimit, std::bit_width(static_cast<unsigned>(std::max(_width, _height))));
}

// The |= keeps a change that is still waiting for Bind, even if this call changes nothing.
void Texture::SetFilterMode(FilterMode mode) { _samplingStale |= std::exchange(_filterMode, mode) != mode; }
void Texture::SetWrapMode(TextureWrapMode mode) { _samplingStale |= std::exchange(_wrapMode, mode) != mode; }

void Texture::ReleaseGpuTexture() {
    _gpuTexture = {};
    // A new GL object starts with default parameters and no pixels, so both must be sent again.
    _contentStale = _samplingStale = true;
}

void Texture::Bind() {
    const GLenum target = isCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    if (!_gpuTexture) _gpuTexture = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(target, _gpuTexture.name());

    if (std::exchange(_samplingStale, false)) {
        const bool point = _filterMode == FilterMode::Point;
        const GLint filter = point ? GL_NEAREST : GL_LINEAR;
        const GLint mipFilter = point                                 ? GL_NEAREST_MIPMAP_NEAREST
                                : _filterMode == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                                      : GL_LINEAR_MIPMAP_LINEAR;
        const GLint wrap = _wrapMode == TextureWrapMode::Repeat   ? GL_REPEAT
                           : _wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                  : GL_CLAMP_TO_EDGE;
        glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, mipmapCount() > 1 ? mipFilter : filter);
        glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, mipmapCount() - 1);
    }
    if (_contentStale) {
        _mipsStale = true;  // unless the upload brings its own levels
        Upload();
        // Cleared after Upload returns, so an upload that throws is tried again at the next Bind.
        _contentStale = false;
    }
    if (std::exchange(_mipsStale, false) && mipmapCount() > 1) glGenerateMipmap(target);
}

}  // namespace Morvex
