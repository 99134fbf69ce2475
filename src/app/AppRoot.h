#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Hands the running application to the scripts: makes the managers on its own object, requires "main", and forwards
/// every engine event to the callback that the scripts have assigned.
class AppRoot final : public Morvex::Behaviour {
public:
    /// Step length, time, unscaled step length, unscaled time.
    using StepCallback = Morvex::Callback<void(float, float, float, float)>;

    Morvex::Callback<void()> onInitCallback;
    Morvex::Callback<void()> onStartCallback;
    StepCallback onUpdateCallback;
    Morvex::Callback<void()> onLateUpdateCallback;
    StepCallback onFixedUpdateCallback;
    Morvex::Callback<void()> onApplicationQuit;
    Morvex::Callback<void(bool)> onApplicationFocus;
    Morvex::Callback<void(bool)> onApplicationPause;
    Morvex::Callback<void()> onLowMemory;
    Morvex::Callback<void(std::string_view message, std::string_view stackTrace)> onAppliactionException;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override { onLateUpdateCallback(); }
    void OnApplicationQuit() override { onApplicationQuit(); }
    void OnApplicationFocus(bool hasFocus) override { onApplicationFocus(hasFocus); }
    void OnApplicationPause(bool isPaused) override { onApplicationPause(isPaused); }
    void OnDestroy() override;

    Morvex::Subscription _logMessages;
    Morvex::Subscription _lowMemoryReports;
};

/// Makes the same managers as AppRoot, and starts no script.
class AppUIRoot final : public Morvex::Behaviour {
private:
    void OnCreate() override;
};

}  // namespace Tavlo
