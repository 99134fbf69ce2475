#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/graphics/Gpu.h"

struct SDL_Window;
union SDL_Event;

namespace Morvex {

/// The service that holds the graphics context and its window. Only the graphics folder uses it.
class Device {
public:
    Device();

    /// Starts the driver if need be. Throws when there is no usable one.
    static Device& Get();

    /// Null when headless.
    SDL_Window* shownWindow() const { return _shown ? _window.get() : nullptr; }

    Gpu::Resources resources;
    Gpu::Work work;

private:
    struct Video {
        explicit Video(bool headless);
        ~Video();
    };

    void PollEvents();
    void HandleWindowEvent(const SDL_Event& event);
    void Present();

    Video _video;
    bool _shown;
    int _swapInterval = -1;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    Subscription _polling, _clearing, _presenting;
};

}  // namespace Morvex
