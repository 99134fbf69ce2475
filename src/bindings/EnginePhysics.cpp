/*
 * Lets Lua scripts work with colliders, rigid bodies and physics queries. The class hierarchy is
 * registered from the general collider down to the single shapes, followed by the hit value that
 * queries return. Single-hit queries pass through one helper that turns an optional hit into two
 * results, and they share one set of defaults for distance and layer mask.
 */
#include "bindings/Binding.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"

namespace Tavlo {
namespace {

/// Scripts get whether there was a hit, and then the hit.
std::tuple<bool, std::optional<RaycastHit>> Outcome(const std::optional<RaycastHit>& hit) {
    // A miss gives false and an empty optional, so scripts can test the first result before they
    // touch the second.
    return {hit.has_value(), hit};
}

}  // namespace

void BindEnginePhysics(const Modules& modules) {
    modules.engine.Class<Collider, Behaviour>("Collider")
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("attachedRigidbody", &Collider::attachedRigidbody)
        .Property("bounds", &Collider::bounds);

    // Carries center for the box, sphere and capsule; MeshCollider skips this level and so has no
    // center.
    modules.engine.Class<PrimitiveCollider, Collider>("PrimitiveCollider")
        .Property("center", &PrimitiveCollider::center, &PrimitiveCollider::SetCenter);

    modules.engine.Class<BoxCollider, PrimitiveCollider>("BoxCollider")
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);

    modules.engine.Class<SphereCollider, PrimitiveCollider>("SphereCollider")
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);

    modules.engine.Class<CapsuleCollider, PrimitiveCollider>("CapsuleCollider")
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);

    modules.engine.Class<MeshCollider, Collider>("MeshCollider")
        .Property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::SetSharedMesh);

    // Derives from Behaviour and not from Collider, so it has no isTrigger, bounds or
    // attachedRigidbody.
    modules.engine.Class<PolygonCollider2D, Behaviour>("PolygonCollider2D")
        .Field("points", &PolygonCollider2D::points)
        .Field("offset", &PolygonCollider2D::offset)
        .Method("OverlapPoint", &PolygonCollider2D::OverlapPoint);

    // isKinematic goes through a setter, whereas useGravity is written directly.
    modules.engine.Class<Rigidbody, Component>("Rigidbody")
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Field("useGravity", &Rigidbody::useGravity);

    modules.engine.Sub("EventSystems")
        .Class<PhysicsRaycaster, Behaviour>("PhysicsRaycaster")
        .Field("eventMask", &PhysicsRaycaster::eventMask);

    // Scripts can only read a hit. transform isn't stored but taken from the collider, and the
    // check keeps a hit without a collider from being dereferenced: it yields null instead.
    modules.engine.Value<RaycastHit>("RaycastHit")
        .Property("collider", &RaycastHit::collider)
        .Property("point", &RaycastHit::point)
        .Property("normal", &RaycastHit::normal)
        .Property("distance", &RaycastHit::distance)
        .Property("transform",
                  [](const RaycastHit& hit) { return hit.collider ? hit.collider->transform() : nullptr; });

    // Fills in trailing arguments, so Raycast(ray) reaches without limit on all layers, and
    // Raycast(ray, 10) stops at 10 but still covers all layers.
    const auto everywhere = Defaults(Math::kInfinity, Layers::kEverything);
    modules.engine.Table("Physics")
        .Static(
            "Raycast",
            [](const Ray& ray, float distance, int mask) { return Outcome(Physics::Raycast(ray, distance, mask)); },
            everywhere)
        .Static(
            "Raycast",
            [](Vector3 origin, Vector3 direction, float distance, int mask) {
                return Outcome(Physics::Raycast({origin, direction}, distance, mask));
            },
            everywhere)
        .Static(
            "SphereCast",
            [](const Ray& ray, float radius, float distance, int mask) {
                // The radius comes before the defaulted arguments, so a script always has to pass
                // it.
                return Outcome(Physics::SphereCast(ray, radius, distance, mask));
            },
            everywhere)
        .Static("RaycastAll", &Physics::RaycastAll, everywhere)
        .Static("SyncTransforms", &Physics::SyncTransforms);
}

}  // namespace Tavlo
