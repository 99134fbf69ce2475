#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/GpuObject.h"
#include "engine/scene/Asset.h"

namespace Morvex {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

/// Pixels that shaders can sample. They reach the graphics driver when they are first needed there.
class Texture : public Asset {
public:
    int width() const { return _width; }
    int height() const { return _height; }
    Vector2 size() const { return {_width, _height}; }
    int mipmapCount() const;

    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode);

    /// For the renderer: brings the driver's copy up to date and binds it to the active texture unit.
    void Bind();
    virtual bool isCube() const { return false; }

protected:
    /// Throws for an impossible size.
    Texture(int width, int height, bool mipChain);
    void SetSize(int width, int height);
    /// Gives the bound texture its content. Runs again after `_contentStale` is set.
    virtual void Upload() = 0;
    void OnDestroy() override { ReleaseGpuTexture(); }
    void ReleaseGpuTexture();

    GpuObject _gpuTexture;
    int _mipLimit;  // the most levels it may have
    bool _contentStale = true;
    bool _mipsStale = false;
    bool _samplingStale = true;

private:
    int _width = 0;
    int _height = 0;
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
};

}  // namespace Morvex
