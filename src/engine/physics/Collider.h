#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

class Collider;
class Mesh;
class Rigidbody;
struct ColliderShape;

/// For behaviours on the object of a collider or of its rigid body. Two colliders report each other when at least one
/// is a trigger and at least one belongs to a rigid body.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In each fixed step of the contact, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Not sent for a collider that has been destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// A solid shape that casts can hit while it is enabled. It follows its transform, scale included, at each fixed step
/// and at Physics::SyncTransforms.
class Collider : public Behaviour {
public:
    static void Describe(Fields<Collider>& fields);

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// The nearest on its object or above.
    Ref<Rigidbody> attachedRigidbody() const;
    /// In the world; empty while the collider is off.
    Bounds bounds() const;

protected:
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    /// The shape for an object with this scale in the world.
    virtual ColliderShape MakeShape(Vector3 scale) const = 0;

    bool _isTrigger = false;
};

/// A collider of a simple shape around a point of its object.
class PrimitiveCollider : public Collider {
public:
    static void Describe(Fields<PrimitiveCollider>& fields);

    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);

private:
    Vector3 _center;
};

class BoxCollider final : public PrimitiveCollider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 size() const { return _size; }
    void SetSize(Vector3 size);

private:
    ColliderShape MakeShape(Vector3 scale) const override;

    Vector3 _size{1, 1, 1};
};

class SphereCollider final : public PrimitiveCollider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float radius() const { return _radius; }
    void SetRadius(float radius);

private:
    ColliderShape MakeShape(Vector3 scale) const override;

    float _radius = 0.5f;
};

/// Upright in its object's space.
class CapsuleCollider final : public PrimitiveCollider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float radius() const { return _radius; }
    void SetRadius(float radius);
    /// From end to end.
    float height() const { return _height; }
    void SetHeight(float height);

private:
    ColliderShape MakeShape(Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};

/// The triangles of a mesh, solid from both sides. Assign the mesh again after changing it.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    Ref<Mesh> sharedMesh() const;
    void SetSharedMesh(const Ref<Mesh>& mesh);

private:
    ColliderShape MakeShape(Vector3 scale) const override;

    Ref<Mesh> _mesh;
};

/// Makes the colliders on and below its object one moving body, which triggers notice. Every body is kinematic: its
/// transform moves it, and no force does.
class Rigidbody final : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    bool isKinematic() const { return true; }
    /// Throws for false.
    void SetIsKinematic(bool isKinematic);
    /// Authored bodies carry it; gravity leaves a kinematic body alone either way.
    bool useGravity = true;
};

}  // namespace Morvex
