/*
 * Moves an agent over a walled floor and measures the mesh that it walks on. The wall is placed
 * below the floor object before the surface is added to it, and both tests start with the agent
 * south of the wall at z = -3.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

/// A floor of 10 by 10, with a wall across most of its middle.
class Navigation : public EngineTest {
protected:
    Navigation() {
        const Ref<Transform> floor = CreatePrimitive(PrimitiveType::Plane)->transform();
        // The wall spans x from -5 to 2, which leaves a passage 3 wide on the right.
        SpawnShape(PrimitiveType::Cube, nullptr, {-1.5f, 0.5f, 0}, {7, 1, 0.5f})->transform()->SetParent(floor);
        _surface = floor->gameObject()->AddComponent<NavMeshSurface>();
        _agent->transform()->SetPosition({-2, 0, -3});
    }

    Ref<NavMeshSurface> _surface;
    Ref<NavMeshAgent> _agent = Spawn<NavMeshAgent>();
};

TEST_F(Navigation, AnAgentIsStoppedByAWallButFindsTheWayRound) {
    // Two seconds at speed 5 would carry the agent to z = 7. It has to stop near -0.8, short of
    // the wall's face at -0.25.
    _agent->SetVelocity({0, 0, 5});
    Step(20, 0.1);
    EXPECT_NEAR(_agent->transform()->position().z, -0.8f, 0.3f);

    ASSERT_TRUE(_agent->SetDestination({-2, 0, 3}));
    Step(60, 0.1);
    EXPECT_FALSE(_agent->hasPath());
    EXPECT_TRUE(Near(_agent->transform()->position(), {-2, 0, 3}, 0.2f));
}

TEST_F(Navigation, TheMeshFacesUpAndGoesWithItsSurface) {
    const auto [vertices, indices] = NavMesh::CalculateTriangulation();
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        // Half the upward part of the cross product is the signed area, so triangles that face
        // down would lower the sum.
        area +=
            glm::cross(vertices[indices[i + 1]] - vertices[indices[i]], vertices[indices[i + 2]] - vertices[indices[i]])
                .y /
            2;
    }
    // The floor covers 100, but the mesh keeps off its edges and the wall. A margin of half a
    // unit, for instance, leaves 81 - 10.5 = 70.5.
    EXPECT_NEAR(area, 65, 10);

    _surface->SetEnabled(false);
    EXPECT_FALSE(_agent->isOnNavMesh() || _agent->SetDestination({}));
}

}  // namespace
}  // namespace Testing
