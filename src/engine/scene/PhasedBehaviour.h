#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Frame.h"

namespace Morvex {

/// A behaviour of the engine's own that works in one of the frame's phases while it is enabled.
class PhasedBehaviour : public Behaviour {
protected:
    explicit PhasedBehaviour(FramePhase phase) : _phase(phase) {}

    void OnEnable() override {
        _subscription = Frame::On(_phase).Subscribe([this] { OnPhase(); });
    }
    void OnDisable() override { _subscription.Reset(); }

private:
    virtual void OnPhase() = 0;

    FramePhase _phase;
    Subscription _subscription;
};

}  // namespace Morvex
