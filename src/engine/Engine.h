#pragma once

#include "engine/base/EngineOptions.h"
#include "engine/base/Service.h"

namespace Morvex {

/// Owns everything: the scenes, the clock, the devices and every other service. There is one at a time, and a new one
/// starts with nothing left over from the last.
class Engine {
public:
    explicit Engine(EngineOptions options);
    /// Tells the behaviours that the application quits, then destroys all objects and all services.
    ~Engine();

    /// Runs one frame that comes `seconds` after the last.
    void Step(double seconds);
    /// Runs frames until the application quits, the frame limit is reached, or SIGINT or SIGTERM arrives.
    void Run();

private:
    ServiceScope _services;
};

}  // namespace Morvex
