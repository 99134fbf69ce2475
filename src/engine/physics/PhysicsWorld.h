#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/physics/Physics.h"

namespace Morvex {

/// A collider's shape with its object's scale worked in.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Triangles };

    Kind kind;
    Vector3 center;
    /// Half the size. For the round shapes x is the radius.
    Vector3 extents;
    /// Three for each triangle.
    std::vector<Vector3> corners;
};

/// The service that keeps the enabled colliders in Bullet, answers casts and reports triggers.
class PhysicsWorld {
public:
    class HitSink {
    public:
        virtual void Add(const RaycastHit& hit) = 0;

    protected:
        ~HitSink() = default;
    };

    PhysicsWorld();
    ~PhysicsWorld();

    /// Also for a collider whose shape has changed. It is placed before the next cast.
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void SyncTransforms();
    Bounds BoundsOf(const Collider& collider);
    /// Gives `sink` the first hit on each collider, in no order. A radius of 0 casts a ray.
    void Cast(const Ray& ray, float radius, float maxDistance, int layerMask, HitSink& sink);

private:
    struct Body;
    struct Space;
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    void Place(Body& body);
    void PlaceNewcomers();
    std::vector<Contact> FindTriggerContacts();
    void Step();

    std::unique_ptr<Space> _space;
    bool _hasNewcomers = false;
    std::vector<Contact> _contacts;
    Subscription _fixedStep;
};

}  // namespace Morvex
