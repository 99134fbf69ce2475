#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/PhasedBehaviour.h"

namespace Morvex {

/// Walks its object over the navigation mesh, along a path or at the velocity it is given, and keeps it on the ground.
/// Away from the mesh it does not move.
class NavMeshAgent final : public PhasedBehaviour {
public:
    static void Describe(Fields<NavMeshAgent>& fields);
    NavMeshAgent() : PhasedBehaviour(FramePhase::Animation) {}

    Vector3 velocity() const { return _velocity; }
    /// Ends the path.
    void SetVelocity(Vector3 velocity);
    /// False when no way leads there or near there.
    bool SetDestination(Vector3 target);
    void ResetPath() { SetVelocity({}); }
    bool hasPath() const { return !_cornersAhead.empty(); }
    bool isOnNavMesh() const;

    /// Both for following a path: units, and degrees, a second.
    float speed = 3.5f;
    float angularSpeed = 720;

private:
    void OnPhase() override;
    void SteerAlongPath();

    Vector3 _velocity;
    std::vector<Vector3> _cornersAhead;  // the next one last
};

}  // namespace Morvex
