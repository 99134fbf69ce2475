#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/PropertySheet.h"
#include "engine/graphics/RenderTexture.h"

namespace Morvex {

/// The service that knows where draws go and how they are seen. Setting it starts no driver. Only the graphics folder
/// uses it.
class DrawState {
public:
    DrawState() { SetViewProjection({}, {}); }

    /// The texture behind the screen, at the screen's present size.
    RenderTexture& screen();
    /// Makes it black, unless it still is.
    void ClearScreen();

    /// None is the screen.
    Ref<RenderTexture> activeTexture() const { return _target == _screen ? nullptr : _target; }
    RenderTexture& target() { return _target ? *_target : screen(); }
    void SetTarget(const Ref<RenderTexture>& texture);
    /// Binds the target for drawing, clipped to the viewport.
    void BindTarget();
    /// Throws for a rectangle that reaches outside the target.
    Picture Read(Rect area);
    /// From the active target, to the same place of a depth texture.
    void CopyDepthTo(RenderTexture& destination);

    const Matrix4x4& view() const { return _view; }
    const Matrix4x4& projection() const { return _projection; }
    Vector3 eye() const { return _eye; }
    void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);

    Rect viewport;  // an empty one is the whole target
    bool invertCulling = false;
    /// The uniforms that the engine itself supplies.
    PropertySheet values;

private:
    Ref<RenderTexture> _screen;
    Ref<RenderTexture> _target;
    bool _screenIsBlack = true;
    Matrix4x4 _view, _projection;
    Vector3 _eye;
};

void ClearBoundFramebuffer(bool clearDepth, bool clearColor, Color color);
bool BoundFramebufferHoldsFloats();

}  // namespace Morvex
