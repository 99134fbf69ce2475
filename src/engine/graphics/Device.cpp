/*
 * Starts SDL video, opens a window with an OpenGL ES 3 context and ties both to the frame phases:
 * events are polled in Devices, the screen texture is cleared in Culling and copied to the window
 * in Present. When headless or without a display, SDL's offscreen driver takes over with a hidden
 * window of one pixel, and nothing is polled or swapped. The Window and Gpu functions reach all
 * this through the Device service. Some of them start it, while those that check isStarted() first
 * give an empty answer instead.
 */
#include "engine/graphics/Device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/base/EngineOptions.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/VertexLayout.h"
#include "engine/graphics/Window.h"
#include "engine/scene/Frame.h"

namespace Morvex {
namespace {

struct WindowEvents {
    Event<const SDL_Event&> raised;
};

[[noreturn]] void ThrowNoDriver() { throw Error("There is no usable OpenGL ES 3 driver: {}", SDL_GetError()); }

bool HasDisplay() {
    // A variable that is set but empty counts as unset.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

/// Once a library is unloaded, what its globals held looks leaked, and no suppression can name it any more.
void KeepDriverLoaded() {
    std::vector<std::string> paths;
    // The walk only gathers names, so that dlopen is not called from inside it. Returning 0 makes
    // it go on to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->push_back(library->dlpi_name);
            return 0;
        },
        &paths);
    for (const std::string& path : paths) {
        if (path.ends_with("_dri.so") || path.find("/libEGL") != path.npos || path.find("/libGLX") != path.npos) {
            // RTLD_NOLOAD brings in nothing new; the call only adds the no-delete mark to a
            // library that is already loaded. That is why this must run after the context was
            // created, when the driver's libraries are present.
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

std::string DriverString(GLenum name) {
    // glGetString needs a current context, so the device has to exist first.
    Device::Get();
    return reinterpret_cast<const char*>(glGetString(name));
}

}  // namespace

Device::Video::Video(bool headless) {
    // SDL reads such hints as video starts, so they come before SDL_InitSubSystem. This one keeps
    // SDL from catching the interrupt and terminate signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!headless && HasDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    // Also reached when a display is announced but cannot be opened. The override priority makes
    // the hint win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoDriver();
}

Device::Video::~Video() { SDL_Quit(); }

// Members are destroyed in reverse order: the subscriptions end first, then go the context and the
// window, and SDL quits last. _shown is taken from the driver that SDL really started, as Video
// may have fallen back to the offscreen one.
Device::Device()
    : _video(Application::options().headless),
      _shown(std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen"),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
    // The attributes shape the next window and context, so they must be set before either is
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn into a texture, shown or not, so the window's own surface only receives a copy.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window.reset(SDL_CreateWindow(Application::identifier().c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   _shown ? Screen::width() : 1, _shown ? Screen::height() : 1,
                                   SDL_WINDOW_OPENGL | (_shown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN)));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) ThrowNoDriver();
    KeepDriverLoaded();

    glDisable(GL_DITHER);
    // These constants stand in wherever a mesh has no array for the attribute: a normal toward -z,
    // a tangent along +x and white.
    glVertexAttrib3f(kNormalAttribute, 0, 0, -1);
    glVertexAttrib4f(kTangentAttribute, 1, 0, 0, 1);
    glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);

    if (_shown) _polling = Frame::On(FramePhase::Devices).Subscribe([this] { PollEvents(); });
    _clearing = Frame::On(FramePhase::Culling).Subscribe([] { Service<DrawState>().ClearScreen(); });
    _presenting = Frame::On(FramePhase::Present).Subscribe([this] { Present(); });
}

Device& Device::Get() { return Service<Device>(); }

void Device::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_APP_LOWMEMORY) Application::lowMemory().Invoke();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
        // Listeners get every event, after the device's own handling of it.
        Window::events().Invoke(event);
    }
}

void Device::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Screen::ReportSize(event.window.data1, event.window.data2);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Frame::ReportFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Frame::ReportFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Frame::ReportPause(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Frame::ReportPause(false);
    }
}

void Device::Present() {
    // With no swap to hold them back, frames would pile up in the driver.
    if (!_shown) return glFinish();

    // _swapInterval starts at -1, which the clamped value can't equal, so the first frame sets the
    // interval and later ones do so only on a change.
    const int interval = std::max(0, Screen::vSyncCount());
    if (std::exchange(_swapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);
    RenderTexture& screen = Service<DrawState>().screen();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.Framebuffer(false));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor would clip the copy too, and BindTarget leaves it on.
    glDisable(GL_SCISSOR_TEST);
    // The drawable size can differ from that of the screen texture, in which case the copy scales.
    glBlitFramebuffer(0, 0, screen.width(), screen.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(_window.get());
}

void Window::Open() { Device::Get(); }
SDL_Window* Window::handle() { return Gpu::isStarted() ? Device::Get().shownWindow() : nullptr; }
Event<const SDL_Event&>& Window::events() { return Service<WindowEvents>().raised; }

Vector2 Window::ToScreen(Vector2 windowPoint) {
    int width = Screen::width(), height = Screen::height();
    if (SDL_Window* window = handle()) SDL_GetWindowSize(window, &width, &height);
    // Window points count down from the top, screen points up from the bottom. In a window of
    // 800x600 with a screen of 1600x1200, (400, 0) turns into (400, 599) and then (800, 1198).
    return Vector2(windowPoint.x, height - 1 - windowPoint.y) * Screen::size() / Vector2(width, height);
}

std::string Gpu::deviceName() { return DriverString(GL_RENDERER); }
std::string Gpu::vendor() { return DriverString(GL_VENDOR); }
std::string Gpu::version() { return DriverString(GL_VERSION); }

bool Gpu::SupportsExtension(const std::string& name) {
    // The spaces on both sides make only whole names match, not the beginning of a longer one.
    return (" " + DriverString(GL_EXTENSIONS) + " ").find(" " + name + " ") != std::string::npos;
}

bool Gpu::isStarted() { return FindService<Device>() != nullptr; }
Gpu::Resources Gpu::resources() { return isStarted() ? Device::Get().resources : Resources{}; }
Gpu::Work Gpu::work() { return isStarted() ? Device::Get().work : Work{}; }

}  // namespace Morvex
