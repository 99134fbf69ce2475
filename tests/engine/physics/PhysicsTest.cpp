/*
 * Casts rays and spheres at colliders, moves a body through a trigger and tests points against a
 * polygon. The expected distances follow from unit-sized shapes times their scale. Casts see new,
 * disabled, resized and destroyed colliders without a step of the engine, while a moved transform
 * is handed over by an explicit sync and triggers report during steps.
 */
#include "engine/graphics/Mesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using PhysicsTest = EngineTest;

// Sets the local scale, which is also the world scale as the new object has no parent.
template <class T>
Ref<T> SpawnAt(Vector3 position, float scale = 1) {
    const Ref<T> collider = Spawn<T>();
    collider->transform()->SetPosition(position);
    collider->transform()->SetLocalScale(Vector3(scale));
    return collider;
}

TEST_F(PhysicsTest, CastsMeetEachShapeAtItsScaledSurface) {
    const auto mesh = SpawnAt<MeshCollider>({30, 1000, 500}, 2);
    mesh->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    for (const Ref<Collider>& collider : std::vector<Ref<Collider>>{
             SpawnAt<BoxCollider>({0, 1000, 500}, 2), SpawnAt<SphereCollider>({10, 1000, 500}, 2),
             SpawnAt<CapsuleCollider>({20, 1000, 500}, 2), mesh}) {
        SCOPED_TRACE(collider->name());
        const Vector3 center = collider->transform()->position();
        const Ray ray{center * Vector3(1, 1, 0), kForward};
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, collider);
        EXPECT_TRUE(Near(hit->point, center - kForward, 0.01f));
        EXPECT_TRUE(Near(hit->normal, -kForward, 0.02f));
        // A sphere of radius 0.25 touches that much earlier: 499 - 0.25 = 498.75.
        EXPECT_NEAR(Physics::SphereCast(ray, 0.25f).value().distance, 498.75f, 0.01f);

        // At 1.1 to the side a ray passes the surface at 1, but the sphere reaches in to 0.85.
        const Ray beside{ray.origin + kRight * 1.1f, kForward};
        EXPECT_FALSE(Physics::Raycast(beside));
        EXPECT_TRUE(Physics::SphereCast(beside, 0.25f));
        // The range ends 1 before the surface. The mask of the next cast leaves out layer 0, where
        // the colliders are.
        EXPECT_FALSE(Physics::Raycast(ray, 498));
        EXPECT_FALSE(Physics::Raycast(ray, 600, ~1));
        // A cast that starts inside a solid shape does not hit it. The mesh is exempt from this
        // check.
        if (collider != mesh)
            EXPECT_FALSE(Physics::Raycast({center, kUp}) || Physics::SphereCast({center + kUp * 0.1f, -kUp}, 0.1f));
    }
}

TEST_F(PhysicsTest, CastsFollowChangesAndKeepTheNearest) {
    std::vector<Ref<BoxCollider>> row;
    for (const float z : {8, 2, 6, 4}) row.push_back(SpawnAt<BoxCollider>({0, 0, z}));
    // There is room for two of the four boxes, and these must be the nearest, with faces at 1.5
    // and 3.5. Their sum is compared so that either order will do.
    std::array<RaycastHit, 2> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc({}, hits), 2);
    EXPECT_NEAR(hits[0].distance + hits[1].distance, 1.5f + 3.5f, 0.01f);

    row[1]->transform()->SetPosition({5, 0, 0});
    Physics::SyncTransforms();
    row[3]->SetEnabled(false);
    DestroyImmediate(row[2]->gameObject());
    // This is the only box left on the ray. With its center at 8 and half a size of 2, its face is
    // at 6.
    row[0]->SetSize(Vector3(4));
    ASSERT_EQ(Physics::RaycastAll({}).size(), 1u);
    EXPECT_NEAR(Physics::Raycast({})->distance, 6, 0.01f);

    // Positions, sizes, directions and radii that are not usable numbers must give no hit and must
    // not upset the following steps.
    row[0]->transform()->SetPosition(Vector3(std::nanf("")));
    row[1]->SetSize(Vector3(Math::kInfinity));
    Step(3);
    EXPECT_FALSE(Physics::Raycast({}) || Physics::Raycast({{}, {}}) || Physics::SphereCast({}, std::nanf("")));
}

struct TriggerLog final : Behaviour, ITriggerListener {
    void OnTriggerEnter(Collider&) override { heard += "<"; }
    // Stays are repeated from step to step, so a run of them is written as one "=".
    void OnTriggerStay(Collider&) override { heard += heard.ends_with('=') ? "" : "="; }
    void OnTriggerExit(Collider&) override { heard += ">"; }
    std::string heard;
};

TEST_F(PhysicsTest, TriggersNoticeBodiesOnly) {
    const auto pool = SpawnAt<BoxCollider>({}, 4);
    pool->SetIsTrigger(true);
    const auto poolLog = pool->gameObject()->AddComponent<TriggerLog>();
    // This sphere lies in the pool from the start but has no body. If it counted, the log would
    // not be empty at the first position.
    SpawnAt<SphereCollider>({});
    const auto swimmer = SpawnAt<Rigidbody>({5, 0, 0});
    // The capsule sits on a child, yet the log on the body's own object has to hear of it.
    Spawn<CapsuleCollider>(swimmer->transform());
    const auto swimmerLog = swimmer->gameObject()->AddComponent<TriggerLog>();

    // The pool reaches to x = 2 and the capsule has a radius of 0.5, so they meet below 2.5. The
    // positions stand for outside, entering, staying and gone on the far side.
    for (const float x : {2.6f, 2.4f, 0.f, -3.f}) {
        swimmer->transform()->SetPosition({x, 0, 0});
        Step(3);
        EXPECT_EQ(poolLog->heard.empty(), x > 2.5f);
    }
    EXPECT_EQ(poolLog->heard, "<=>");
    EXPECT_EQ(swimmerLog->heard, "<=>");
}

TEST_F(PhysicsTest, PolygonHoldsPointsOfAConcaveOutline) {
    const auto polygon = SpawnAt<PolygonCollider2D>({10, 0, 0}, 2);
    polygon->points = {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}};
    // In the polygon's own units the points are (0.5, 1) and (1.5, 1). The outline has a notch
    // with its tip at (1, 1), so the second is outside although it lies within the bounds.
    EXPECT_TRUE(polygon->OverlapPoint({11, 2}));
    EXPECT_FALSE(polygon->OverlapPoint({13, 2}));
}

TEST_F(PhysicsTest, ScriptsCast) {
    // The direction has length 2, but the distance comes back in world units: 3 - 0.5 = 2.5, not
    // half of that.
    EXPECT_EQ(RunLua(R"(
        local wall = Morvex.GameObject.New("Wall")
        wall:AddComponent(Morvex.BoxCollider).center = Morvex.Vector3.New(0, 0, 3)
        local found, hit = Morvex.Physics.Raycast(Morvex.Vector3.New(0, 0, 0), Morvex.Vector3.New(0, 0, 2))
        return found and string.format("%s %.1f", hit.transform.name, hit.distance))"),
              "Wall 2.5");
}

}  // namespace
}  // namespace Testing
