/*
 * Holds the colliders' settings and turns them into shapes for PhysicsWorld. Enabling a collider
 * adds it to the world and disabling removes it. A setter that alters the shape adds it again, so
 * that the world calls MakeShape afresh when it next places the collider. The shapes made here
 * have the object's world scale already worked into their centre and half extents.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Service.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void Collider::Describe(Fields<Collider>& fields) { fields.Add("isTrigger", &Collider::_isTrigger); }

Ref<Rigidbody> Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

Bounds Collider::bounds() const { return isActiveAndEnabled() ? Service<PhysicsWorld>().BoundsOf(*this) : Bounds(); }

void Collider::ShapeChanged() {
    // A collider that is off has no body to renew; OnEnable adds it with the values it has by
    // then.
    if (isActiveAndEnabled()) Service<PhysicsWorld>().Add(*this);
}

void Collider::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
    // The result goes unused: asking for the service is what starts it.
    Service<ColliderPointer>();
}

void Collider::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

void PrimitiveCollider::Describe(Fields<PrimitiveCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("center", &PrimitiveCollider::_center);
}

void PrimitiveCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<PrimitiveCollider>();
    fields.Add("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::MakeShape(Vector3 scale) const {
    // A mirrored object must not give negative half extents: size 2 at scale -3 gives 3. The
    // centre keeps the sign and moves to the other side.
    return {ColliderShape::Kind::Box, center() * scale, glm::abs(_size * scale) / 2.f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<PrimitiveCollider>();
    fields.Add("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::MakeShape(Vector3 scale) const {
    const Vector3 radii = glm::abs(scale * _radius);
    // Takes the largest axis, so that an uneven scale still gives a sphere: radius 0.5 at scale
    // (1, 2, 3) becomes 1.5.
    return {ColliderShape::Kind::Sphere, center() * scale, Vector3(std::max(radii.x, std::max(radii.y, radii.z)))};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<PrimitiveCollider>();
    fields.Add("radius", &CapsuleCollider::_radius);
    fields.Add("height", &CapsuleCollider::_height);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

ColliderShape CapsuleCollider::MakeShape(Vector3 scale) const {
    // The radius follows the wider of x and z, the half height follows y. Radius 0.5 and height 2
    // at scale (2, 1, 3) give a radius of 1.5 and a half height of 1.
    const Vector3 extents = glm::abs(scale * Vector3(_radius, _height / 2, _radius));
    const float radius = std::max(extents.x, extents.z);
    return {ColliderShape::Kind::Capsule, center() * scale, {radius, extents.y, radius}};
}

void Rigidbody::Describe(Fields<Rigidbody>& fields) { fields.Add("useGravity", &Rigidbody::useGravity); }

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (!isKinematic) throw Error("rigid bodies are kinematic only: no force moves them");
}

}  // namespace Morvex
