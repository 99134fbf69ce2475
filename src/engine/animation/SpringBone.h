#pragma once

#include "engine/base/Math.h"
#include "engine/scene/PhasedBehaviour.h"

namespace Morvex {

/// Lets a bone trail behind its parent's movement and swing back, as hair and ears do. A chain has one on each bone.
class SpringBone final : public PhasedBehaviour {
public:
    static void Describe(Fields<SpringBone>& fields);
    SpringBone() : PhasedBehaviour(FramePhase::Simulation) {}

    /// The end that swings, in the bone's own space.
    Vector3 tip{0, 0.1f, 0};
    /// The acceleration towards the posed place, for each unit of distance from it.
    float stiffness = 120;
    /// The rate at which the swing dies down, per second.
    float damping = 8;
    Vector3 gravity;
    float maxAngle = 60;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhase() override;

    Quaternion _posed;  // the local rotation without the swing
    Quaternion _swung;  // what this component last wrote
    Vector3 _tipPosition;
    Vector3 _velocity;
    bool _settled = false;
};

}  // namespace Morvex
