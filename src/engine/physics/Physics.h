#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Morvex {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    /// From the start of the cast. For a sphere, how far its centre went.
    float distance = 0;
};

/// Casts against the enabled colliders, triggers included. A cast passes out of a collider that it starts in.
namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::kInfinity,
                                  int layerMask = Layers::kEverything);
/// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::kInfinity,
                                   int layerMask = Layers::kEverything);
/// Fills `hits` with the nearest that fit, in no order, and gives their number.
int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = Math::kInfinity,
                    int layerMask = Layers::kEverything);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Math::kInfinity,
                                     int layerMask = Layers::kEverything);

/// Brings the colliders to where their transforms are now, ahead of the next fixed step.
void SyncTransforms();

}  // namespace Physics
}  // namespace Morvex
