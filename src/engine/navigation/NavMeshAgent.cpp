/*
 * Moves an object over the navigation mesh once in each frame. A path sets the velocity anew each
 * time through SteerAlongPath, a velocity set by hand stays until changed, and both end in the
 * same NavMesh::Move, which holds the object to the mesh.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Morvex {

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
    fields.Add("speed", &NavMeshAgent::speed);
    fields.Add("angularSpeed", &NavMeshAgent::angularSpeed);
}

void NavMeshAgent::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    _cornersAhead.clear();
}

// The old path is dropped even when no new one is found, and the agent then stands still. Corners
// are stored backwards so that the next can be taken off the end.
bool NavMeshAgent::SetDestination(Vector3 target) {
    const std::vector<Vector3> corners = NavMesh::CalculatePath(transform()->position(), target);
    ResetPath();
    _cornersAhead.assign(corners.rbegin(), corners.rend());
    return hasPath();
}

bool NavMeshAgent::isOnNavMesh() const {
    return NavMesh::Move(transform()->position(), transform()->position()).has_value();
}

void NavMeshAgent::OnPhase() {
    // SteerAlongPath divides by the time passed, so a frame without any must skip it.
    if (hasPath() && Time::deltaTime() > 0) SteerAlongPath();
    const Vector3 from = transform()->position();
    if (const auto to = NavMesh::Move(from, from + _velocity * Time::deltaTime())) transform()->SetPosition(*to);
}

void NavMeshAgent::SteerAlongPath() {
    constexpr float kArrived = 0.01f;
    // Height is left out: Move sets it, and a difference in it must not keep a corner from being
    // reached.
    const auto toCorner = [this] { return (_cornersAhead.back() - transform()->position()) * Vector3(1, 0, 1); };
    while (hasPath() && glm::length(toCorner()) < kArrived) _cornersAhead.pop_back();
    if (!hasPath()) return ResetPath();

    // The speed that would reach the corner in just this frame, held to `speed`, so that it is not
    // overshot: 0.035 units away with 0.02 seconds gives 1.75 a second, not 3.5. It is set
    // directly because SetVelocity would end the path.
    _velocity = Math::MoveTowards(Vector3(0), toCorner() / Time::deltaTime(), speed);
    const Quaternion facing = transform()->rotation(), wanted = Math::LookRotation(toCorner());
    // The share of the remaining angle that may be turned now: at 720 degrees a second and 0.02
    // seconds, 14.4 of 90 degrees is 0.16. The lower bound avoids dividing by zero when already
    // facing the corner.
    transform()->SetRotation(
        Math::Slerp(facing, wanted, angularSpeed * Time::deltaTime() / std::max(Math::Angle(facing, wanted), 1e-3f)));
}

}  // namespace Morvex
