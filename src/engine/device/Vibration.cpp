/*
 * Buzzes the first haptic device through SDL. A shared motor object opens it once and holds it for
 * later calls, and a failure at any step ends as a log line.
 */
#include "engine/device/Vibration.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace Morvex::Vibration {
namespace {

/// Stays open, since closing it would cut a buzz short.
class Motor {
public:
    Motor() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (_started && SDL_NumHaptics() > 0) _device = SDL_HapticOpen(0);
    }
    ~Motor() {
        if (_device) SDL_HapticClose(_device);
        if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool Run(uint32_t milliseconds) {
        // Each step runs only if the one before it succeeded, so SDL never gets a null device
        // here.
        return _device && SDL_HapticRumbleInit(_device) == 0 && SDL_HapticRumblePlay(_device, 1, milliseconds) == 0;
    }

private:
    bool _started;
    SDL_Haptic* _device = nullptr;
};

}  // namespace

void Vibrate() {
    constexpr uint32_t kMilliseconds = 400;
    if (!Service<Motor>().Run(kMilliseconds)) Log::Info("Vibrate: no device here has a motor");
}

}  // namespace Morvex::Vibration
