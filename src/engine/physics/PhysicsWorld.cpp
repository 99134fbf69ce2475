/*
 * Keeps a Bullet collision object for each collider added to it and answers casts, bounds and
 * trigger contacts from them. Add merely notes a body; Place builds its shape and puts it into
 * Bullet's world, when a cast, a bounds query or a sync first needs it. Place goes by the
 * transform's version, so a body at rest costs little. In each physics phase Step syncs the
 * bodies, finds the trigger contacts and compares them with those of the step before to send exit,
 * enter and stay.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <map>

#include "engine/scene/Frame.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

// Nothing lies farther out than this; it keeps endless casts and wild transforms within Bullet's range.
constexpr float kWorldSize = 1e5f;
// The least half extent of a box, sphere or capsule radius, so that a flat one keeps some
// thickness. Boxes also use it as their Bullet margin.
constexpr float kMargin = 1e-3f;

btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
bool IsInWorld(Vector3 vector) { return glm::length(vector) < kWorldSize; }  // false for NaN
// Add sets the pointer, so it holds only if a collider is removed before it dies.
Collider& ColliderOf(const btCollisionObject& object) { return *static_cast<Collider*>(object.getUserPointer()); }

Bounds BoundsOf(const btBroadphaseProxy& proxy) {
    return Bounds::FromMinMax(FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax));
}

/// A hit as a fraction of the tested stretch.
struct Touch {
    float fraction;
    Vector3 point, normal;
};

std::optional<Touch> CastRay(btCollisionObject& object, const btVector3& from, const btVector3& to) {
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    const btQuaternion upright = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(upright, from), btTransform(upright, to), &object,
                                    object.getCollisionShape(), object.getWorldTransform(), result);
    if (!result.hasHit()) return {};
    return Touch{result.m_closestHitFraction, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld)};
}

std::optional<Touch> CastSphere(btCollisionObject& object, const btVector3& from, const btVector3& to, float radius) {
    struct Result : btCollisionWorld::ClosestConvexResultCallback {
        using ClosestConvexResultCallback::ClosestConvexResultCallback;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool inWorldSpace) override {
            // At fraction 0 the sphere touched the shape before it moved. Handing back the closest
            // fraction unchanged skips that hit and lets the search go on.
            const bool startedInside = hit.m_hitFraction <= 0;
            return startedInside ? m_closestHitFraction
                                 : ClosestConvexResultCallback::addSingleResult(hit, inWorldSpace);
        }
    } result(from, to);
    const btSphereShape sphere(radius);
    const btQuaternion upright = btQuaternion::getIdentity();
    btCollisionWorld::objectQuerySingle(&sphere, btTransform(upright, from), btTransform(upright, to), &object,
                                        object.getCollisionShape(), object.getWorldTransform(), result, 0);
    if (!result.hasHit()) return {};
    return Touch{result.m_closestHitFraction, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld)};
}

// Gets the colliders whose boxes the cast may cross and runs the exact test on each. The ray's
// direction must have length 1, as distances are read from dot products with it. The ray and the
// sink are held by reference and must outlive the visitor.
struct CastVisitor : btBroadphaseRayCallback {
    CastVisitor(const Ray& ray, float radius, float length, int layerMask, PhysicsWorld::HitSink& sink)
        : ray(ray), radius(radius), layerMask(layerMask), sink(sink) {
        for (int axis = 0; axis < 3; ++axis) {
            // The broadphase multiplies by the inverse direction; an axis along which the ray
            // stands still gets a huge number in place of a division by zero.
            m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        Collider& collider = ColliderOf(object);
        if (!Layers::Contains(layerMask, collider.gameObject()->layer())) return true;

        // Bullet's error grows with the length of a cast, so only the stretch near the collider is tested.
        const Bounds box = BoundsOf(*proxy);
        const float middle = glm::dot(box.center - ray.origin, ray.direction);
        // Half the box's diagonal covers the collider whichever way the cast comes. With the
        // middle at 500, a half diagonal of 2 and a radius of 0.5, only 497.4 to 502.6 is tested.
        const float reach = glm::length(box.extents) + radius + 0.1f;
        const float start = std::max(0.f, middle - reach);
        const float end = std::min(m_lambda_max, middle + reach);
        // True when the collider lies wholly behind the origin or beyond the end of the cast.
        if (end <= start) return true;

        const btVector3 from = ToBullet(ray.GetPoint(start));
        const btVector3 to = ToBullet(ray.GetPoint(end));
        if (const auto touch = radius > 0 ? CastSphere(object, from, to, radius) : CastRay(object, from, to)) {
            // The fraction is of the tested stretch and must be mapped back: 0.25 between 497.4
            // and 502.6 is a distance of 498.7.
            sink.Add(
                {&collider, touch->point, Math::Normalized(touch->normal), Math::Lerp(start, end, touch->fraction)});
        }
        return true;
    }

    const Ray& ray;
    float radius;
    int layerMask;
    PhysicsWorld::HitSink& sink;
};

/// Tells the listeners on the collider's object and on that of its rigid body.
void Report(const Ref<Collider>& collider, const Ref<Collider>& other, void (ITriggerListener::*message)(Collider&)) {
    // Contacts outlast a step and listeners run in between, so either collider may be gone by now.
    // A missing one hears nothing.
    if (!collider) return;
    const Ref<GameObject> owner = collider->gameObject();
    const Ref<Rigidbody> body = collider->attachedRigidbody();
    const auto send = [&](ITriggerListener& listener) {
        // Tested anew for each listener, since the one before may have destroyed the other
        // collider.
        if (other) (listener.*message)(*other);
    };
    owner->Send<ITriggerListener>(send);
    // A body on the collider's own object has been told already.
    if (body && body->gameObject() != owner) body->gameObject()->Send<ITriggerListener>(send);
}

}  // namespace

// One collider's part in Bullet. The object points to the shape, and a mesh shape to its
// triangles, without owning them, so the object must be withdrawn from the world before its shape
// is replaced or the body erased.
struct PhysicsWorld::Body {
    /// Leaves `shape` empty for one that is nothing, or out of range.
    void Build(const ColliderShape& description) {
        // The shape goes first, because it may point into the triangles.
        shape.reset();
        triangles.reset();
        center = description.center;
        // An infinite, NaN or huge size ends here with no shape, and Place then keeps the body out
        // of the world.
        if (!IsInWorld(description.extents) || !std::ranges::all_of(description.corners, IsInWorld)) return;
        const Vector3 extents = glm::max(description.extents, Vector3(kMargin));
        switch (description.kind) {
            case ColliderShape::Kind::Box:
                shape = std::make_unique<btBoxShape>(ToBullet(extents));
                shape->setMargin(kMargin);
                break;
            case ColliderShape::Kind::Sphere: shape = std::make_unique<btSphereShape>(extents.x); break;
            case ColliderShape::Kind::Capsule:
                // Bullet wants the height of the straight part between the caps: radius 0.5 and
                // half height 1 give 1. If the half height is below the radius, the straight part
                // is 0 and a sphere remains.
                shape = std::make_unique<btCapsuleShape>(extents.x, 2 * std::max(0.f, extents.y - extents.x));
                break;
            case ColliderShape::Kind::Triangles:
                if (description.corners.empty()) break;
                triangles = std::make_unique<btTriangleMesh>();
                // Steps by whole triangles, so the number of corners must be a multiple of three.
                for (auto corner = description.corners.begin(); corner != description.corners.end(); corner += 3) {
                    triangles->addTriangle(ToBullet(corner[0]), ToBullet(corner[1]), ToBullet(corner[2]));
                }
                shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*quantized=*/false);
                break;
        }
    }

    // Declared ahead of the shape, so that it is destroyed after it.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    Vector3 center;
    std::optional<Vector3> scale;     // that the shape was built for
    std::optional<uint32_t> version;  // of the transform when it was placed
};

// Bullet's world and the parts it points to. Members are destroyed from last to first, so the
// world goes while its broadphase, dispatcher, configuration and the bodies still exist; keep this
// order.
struct PhysicsWorld::Space {
    void Withdraw(Body& body) {
        // The handle is set just while the object is in the world, so withdrawing twice does no
        // harm.
        if (body.object.getBroadphaseHandle()) world.removeCollisionObject(&body.object);
    }

    // Map nodes keep their addresses as others come and go, which Bullet's pointers to the objects
    // rely on.
    std::map<int, Body> bodies;  // by the collider's instance id, so that reports come in a steady order
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs;  // contacts are asked for, never tracked
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

PhysicsWorld::PhysicsWorld()
    : _space(std::make_unique<Space>()), _fixedStep(Frame::On(FramePhase::Physics).Subscribe([this] { Step(); })) {}

// Defined here, where Space is a complete type that the unique_ptr can delete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    // Adding a collider again drops its old body, so the new one has neither version nor scale and
    // gets its shape built afresh.
    Remove(collider);
    _space->bodies[collider.GetInstanceID()].object.setUserPointer(&collider);
    _hasNewcomers = true;
}

void PhysicsWorld::Remove(const Collider& collider) {
    const auto found = _space->bodies.find(collider.GetInstanceID());
    if (found == _space->bodies.end()) return;
    _space->Withdraw(found->second);
    _space->bodies.erase(found);
}

void PhysicsWorld::Place(Body& body) {
    const Collider& collider = ColliderOf(body.object);
    const Transform& transform = *collider.transform();
    // A new body has no version, which equals no number, so its first placement always goes on.
    if (body.version == transform.worldVersion()) return;
    body.version = transform.worldVersion();

    const Vector3 scale = transform.lossyScale();
    // Rebuilds only on a change of more than a ten-thousandth: at a scale of length 100, a
    // difference up to 0.01 keeps the shape, so rounding causes no rebuild. The negated test makes
    // NaN count as a change.
    if (!body.scale || !(glm::distance(*body.scale, scale) <= 1e-4f * glm::length(scale))) {
        _space->Withdraw(body);
        body.Build(collider.MakeShape(scale));
        body.scale = scale;
    }
    const Quaternion turn = transform.rotation();
    // The centre already carries the scale, so it needs only the turn.
    const Vector3 position = transform.position() + turn * body.center;
    // The body stays in the map, and returns to the world once a change of its transform makes it
    // usable.
    if (!body.shape || !IsInWorld(position)) return _space->Withdraw(body);

    body.object.setCollisionShape(body.shape.get());
    body.object.setWorldTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(position)));
    if (body.object.getBroadphaseHandle()) {
        _space->world.updateSingleAabb(&body.object);
    } else {
        _space->world.addCollisionObject(&body.object);
    }
}

void PhysicsWorld::PlaceNewcomers() {
    // Spares casts the walk over all bodies when none has been added since the last one.
    if (!std::exchange(_hasNewcomers, false)) return;
    for (auto& [id, body] : _space->bodies) {
        // Bodies that were placed before are left alone even if they have moved: a cast sees them
        // where the last sync or bounds query put them.
        if (!body.version) Place(body);
    }
}

void PhysicsWorld::SyncTransforms() {
    for (auto& [id, body] : _space->bodies) Place(body);
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) {
    const auto found = _space->bodies.find(collider.GetInstanceID());
    if (found == _space->bodies.end()) return {};
    Body& body = found->second;
    Place(body);
    if (!body.object.getBroadphaseHandle()) return {};
    btVector3 min, max;
    // Asks the shape, because the broadphase's box can be widened by Bullet's contact threshold.
    body.shape->getAabb(body.object.getWorldTransform(), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

void PhysicsWorld::Cast(const Ray& ray, float radius, float maxDistance, int layerMask, HitSink& sink) {
    const Ray unit{ray.origin, Math::Normalized(ray.direction)};
    const float length = std::min(maxDistance, kWorldSize);
    // The tests are negated so that NaN fails them as well. An endless cast has been cut to the
    // world's size by now, and a direction without length ends here.
    if (!(length > 0) || !(glm::length(unit.direction) > 0) || !IsInWorld(unit.origin) || !(radius < kWorldSize))
        return;
    PlaceNewcomers();
    radius = std::max(radius, 0.f);
    CastVisitor visitor(unit, radius, length, layerMask, sink);
    const btVector3 girth(radius, radius, radius);
    // The boxes are tested with the radius added, so a sphere also visits colliders that its
    // centre line misses.
    _space->broadphase.rayTest(ToBullet(unit.origin), ToBullet(unit.GetPoint(length)), visitor, -girth, girth);
}

// Tests each trigger in the world against the rest. Two triggers find each other from both sides,
// and a pair can touch at many points, yet it is listed once.
std::vector<PhysicsWorld::Contact> PhysicsWorld::FindTriggerContacts() {
    struct Collector : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper* second, int, int) override {
            Collider* a = &ColliderOf(*first->getCollisionObject());
            Collider* b = &ColliderOf(*second->getCollisionObject());
            // Ordered by id, so that 7 with 3 and 3 with 7 are the same contact, here and when
            // Step compares two lists.
            if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
            const Contact contact(a, b);
            // Two colliders without a body, like two of the same one, never meet.
            const bool counts = point.getDistance() <= 0 && a->attachedRigidbody() != b->attachedRigidbody();
            // Bullet also reports points that are still a little apart, with a positive distance;
            // those do not count.
            if (counts && std::ranges::find(contacts, contact) == contacts.end()) contacts.push_back(contact);
            return 0;
        }
        std::vector<Contact> contacts;
    } collector;
    for (auto& [id, body] : _space->bodies) {
        if (ColliderOf(body.object).isTrigger() && body.object.getBroadphaseHandle())
            _space->world.contactTest(&body.object, collector);
    }
    return std::move(collector.contacts);
}

void PhysicsWorld::Step() {
    SyncTransforms();
    // The new list is complete before a listener runs, so whatever listeners move, add or remove
    // shows in the contacts of the next step.
    const std::vector<Contact> before = std::exchange(_contacts, FindTriggerContacts());
    const auto tell = [](const Contact& contact, void (ITriggerListener::*message)(Collider&)) {
        Report(contact.first, contact.second, message);
        Report(contact.second, contact.first, message);
    };
    // Exits go out before enters. If A-B and B-C touched before and B-C and C-D do now, A-B gets
    // an exit, B-C a stay, and C-D an enter followed by a stay.
    for (const Contact& contact : before) {
        if (std::ranges::find(_contacts, contact) == _contacts.end()) tell(contact, &ITriggerListener::OnTriggerExit);
    }
    for (const Contact& contact : _contacts) {
        if (std::ranges::find(before, contact) == before.end()) tell(contact, &ITriggerListener::OnTriggerEnter);
        tell(contact, &ITriggerListener::OnTriggerStay);
    }
}

}  // namespace Morvex
