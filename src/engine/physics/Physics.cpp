/*
 * Offers casts and syncing as free functions over the PhysicsWorld service. The world hands its
 * hits to a sink, which decides what to keep: all of them for sorting, or the nearest that fit a
 * buffer. Without a world, casts find nothing and syncing does nothing.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/physics/PhysicsWorld.h"

namespace Morvex::Physics {
namespace {

/// Keeps the nearest hits that fit into a buffer.
struct NearestHits final : PhysicsWorld::HitSink {
    explicit NearestHits(std::span<RaycastHit> hits) : hits(hits) {}

    void Add(const RaycastHit& hit) override {
        if (count < hits.size()) {
            hits[count++] = hit;
            return;
        }
        // The buffer is full, so a nearer hit replaces the farthest. With 2, 9 and 5 held, a hit
        // at 4 takes the place of 9 and one at 10 is dropped. An empty buffer has no farthest,
        // hence the test against the end.
        const auto farthest = std::ranges::max_element(hits, {}, &RaycastHit::distance);
        if (farthest != hits.end() && hit.distance < farthest->distance) *farthest = hit;
    }

    std::span<RaycastHit> hits;
    size_t count = 0;
};

struct AllHits final : PhysicsWorld::HitSink {
    void Add(const RaycastHit& hit) override { hits.push_back(hit); }

    std::vector<RaycastHit> hits;
};

void Cast(const Ray& ray, float radius, float maxDistance, int layerMask, PhysicsWorld::HitSink& sink) {
    if (PhysicsWorld* world = FindService<PhysicsWorld>()) world->Cast(ray, radius, maxDistance, layerMask, sink);
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
    // A radius of 0 makes the world test a thin ray.
    return SphereCast(ray, 0, maxDistance, layerMask);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    AllHits all;
    Cast(ray, 0, maxDistance, layerMask, all);
    std::ranges::sort(all.hits, {}, &RaycastHit::distance);
    // Moved by hand, because returning a member would copy it.
    return std::move(all.hits);
}

int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layerMask) {
    NearestHits nearest(hits);
    Cast(ray, 0, maxDistance, layerMask, nearest);
    return static_cast<int>(nearest.count);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask) {
    RaycastHit hit;
    // With room for one, the sink ends up holding the nearest hit.
    NearestHits nearest({&hit, 1});
    Cast(ray, radius, maxDistance, layerMask, nearest);
    return nearest.count > 0 ? std::optional(hit) : std::nullopt;
}

void SyncTransforms() {
    if (PhysicsWorld* world = FindService<PhysicsWorld>()) world->SyncTransforms();
}

}  // namespace Morvex::Physics
