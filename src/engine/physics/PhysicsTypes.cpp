/*
 * One call adds the colliders, the rigid body and the physics raycaster to a ComponentTypes, each
 * under a string equal to its class name. The abstract bases Collider and PrimitiveCollider have
 * no entry of their own.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Transform.h"

namespace Morvex {

void RegisterPhysicsTypes(ComponentTypes& types) {
    types.Add<BoxCollider>("BoxCollider");
    types.Add<SphereCollider>("SphereCollider");
    types.Add<CapsuleCollider>("CapsuleCollider");
    types.Add<MeshCollider>("MeshCollider");
    types.Add<PolygonCollider2D>("PolygonCollider2D");
    types.Add<Rigidbody>("Rigidbody");
    types.Add<PhysicsRaycaster>("PhysicsRaycaster");
}

}  // namespace Morvex
