#pragma once

#include "engine/overlay/GUI.h"

namespace Tavlo {

/// Shows the frame rate and the memory in use at the top of the safe area.
class FPS final : public Morvex::GUIBehaviour {
private:
    void OnStart() override;
    void OnGUI() override;
};

/// Shows the frame rate, averaged over an interval.
class FPSCheck final : public Morvex::GUIBehaviour {
public:
    static void Describe(Morvex::Fields<FPSCheck>& fields);

    float updateInterval = 0.5f;
    Morvex::Rect rect{10, 10, 100, 100};

private:
    void OnStart() override { timeleft = updateInterval; }
    void OnUpdate() override;
    void OnGUI() override;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float fps = 0;
};

}  // namespace Tavlo
