/*
 * Keeps the current target, viewport and camera matrices, and does the framebuffer work that
 * depends on them: binding, clearing, reading back and copying depth. Without a target, drawing
 * goes to the screen texture, which is created on demand and replaced when the Screen's size has
 * changed. ClearScreen and BindTarget share _screenIsBlack, so a screen that was not bound for
 * drawing since its last clear is not cleared again.
 */
#include "engine/graphics/DrawState.h"

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/graphics/Screen.h"

namespace Morvex {
namespace {

/// The edges are rounded, not the size, so that neighbouring viewports leave no gap.
glm::ivec4 ToPixels(Rect area) {
    // The clamp keeps the subtractions below from overflowing. Areas from 0 to 10.4 and from 10.4
    // to 20.8 become pixels 0 to 10 and 10 to 21, which still touch.
    const auto round = [](float value) { return Math::Clamp(Math::RoundToInt(value), -(1 << 20), 1 << 20); };
    return {round(area.x), round(area.y), std::max(0, round(area.xMax()) - round(area.x)),
            std::max(0, round(area.yMax()) - round(area.y))};
}

}  // namespace

bool BoundFramebufferHoldsFloats() {
    GLint type = 0;
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                          GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &type);
    return type == GL_FLOAT;
}

void ClearBoundFramebuffer(bool clearDepth, bool clearColor, Color color) {
    // The write masks apply to clearing as well, and the last pass drawn may have left some of
    // them off. The scissor is up to the caller.
    glColorMask(true, true, true, true);
    glDepthMask(true);
    glStencilMask(0xff);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0) | (clearDepth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

RenderTexture& DrawState::screen() {
    if (!_screen || _screen->size() != Screen::size()) {
        DestroyImmediate(_screen);
        _screen = Create<RenderTexture>(Screen::width(), Screen::height(), 24);
        _screen->SetName("Screen");
    }
    return *_screen;
}

void DrawState::ClearScreen() {
    if (std::exchange(_screenIsBlack, true)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, screen().Framebuffer(true));
    glDisable(GL_SCISSOR_TEST);
    ClearBoundFramebuffer(true, true, Colors::kBlack);
}

void DrawState::SetTarget(const Ref<RenderTexture>& texture) {
    _target = texture;
    // A viewport belongs to the target it was set for, so it has to be set after the target.
    viewport = {};
}

void DrawState::BindTarget() {
    RenderTexture& texture = target();
    // Asked for before binding, because creating the texture can disturb the bindings. CopyDepthTo
    // fetches both of its names first for the same reason.
    const unsigned framebuffer = texture.Framebuffer(true);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (_screen == &texture) _screenIsBlack = false;

    const glm::ivec4 area =
        viewport == Rect() ? glm::ivec4(0, 0, texture.width(), texture.height()) : ToPixels(viewport);
    glViewport(area.x, area.y, area.z, area.w);
    // The viewport alone does not limit glClear, but the scissor does.
    glScissor(area.x, area.y, area.z, area.w);
    glEnable(GL_SCISSOR_TEST);
}

Picture DrawState::Read(Rect area) {
    RenderTexture& texture = target();
    const int x = Math::TruncateToInt(area.x), y = Math::TruncateToInt(area.y);
    Picture picture(Math::TruncateToInt(area.width), Math::TruncateToInt(area.height));
    // Comparing with the difference avoids the sum of position and size, which could overflow for
    // a huge position.
    if (x < 0 || y < 0 || x > texture.width() - picture.width || y > texture.height() - picture.height) {
        throw Error("{}x{} pixels at {}, {} reach outside the target of {}x{}", picture.width, picture.height, x, y,
                    texture.width(), texture.height());
    }
    if (texture.format() == RenderTextureFormat::Depth) throw Error("A depth texture has no colours to read");

    glBindFramebuffer(GL_READ_FRAMEBUFFER, texture.Framebuffer(false));
    // OpenGL ES reads floating-point attachments as floats, not bytes, so those go through Color
    // and are converted afterwards.
    if (BoundFramebufferHoldsFloats()) {
        std::vector<Color> colors(picture.pixels.size());
        glReadPixels(x, y, picture.width, picture.height, GL_RGBA, GL_FLOAT, colors.data());
        picture.pixels.assign(colors.begin(), colors.end());
    } else {
        glReadPixels(x, y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    }
    if (_screen == &texture) {
        // The screen counts as opaque, whatever alpha the draws left in it.
        for (Color32& pixel : picture.pixels) pixel.a = 255;
    }
    return picture;
}

void DrawState::CopyDepthTo(RenderTexture& destination) {
    const unsigned from = target().Framebuffer(false), to = destination.Framebuffer(true);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glDisable(GL_SCISSOR_TEST);
    // Both rectangles have the destination's size, so nothing is scaled; depth can only be copied
    // with GL_NEAREST.
    const int width = destination.width(), height = destination.height();
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
}

void DrawState::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
    _view = view;
    _projection = projection;
    // The last column of the inverted view matrix is the camera's position in the world.
    _eye = glm::inverse(view)[3];
    values.SetMatrix("morvex_MatrixV", view);
    values.SetMatrix("morvex_MatrixP", projection);
    values.SetMatrix("morvex_MatrixVP", projection * view);
    values.SetVector("morvex_CameraPosition", {_eye, 1});
}

}  // namespace Morvex
