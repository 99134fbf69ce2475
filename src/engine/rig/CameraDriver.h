#pragma once

#include <optional>

#include "engine/rig/VirtualCamera.h"
#include "engine/scene/PhasedBehaviour.h"

namespace Morvex {

/// Moves the camera on its object to the shot of the leading virtual camera, easing over when another takes the lead.
class CameraDriver final : public PhasedBehaviour {
public:
    static void Describe(Fields<CameraDriver>& fields);
    CameraDriver() : PhasedBehaviour(FramePhase::Simulation) {}

    const Ref<VirtualCamera>& activeVirtualCamera() const { return _live; }
    bool isBlending() const { return _blendStart.has_value(); }

    /// In seconds; 0 cuts.
    float blendTime = 0.5f;

private:
    void OnPhase() override;

    Ref<VirtualCamera> _live;
    std::optional<CameraShot> _shown;
    std::optional<CameraShot> _blendStart;
    float _blended = 0;  // seconds
};

}  // namespace Morvex
