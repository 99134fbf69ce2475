#pragma once

#include <optional>

#include "engine/navigation/NavMeshBake.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

/// Makes the scene's navigation mesh from the meshes on and below its object, as they are when it is enabled. There is
/// one at a time: the surface enabled last.
class NavMeshSurface final : public Behaviour, public NavMeshAgentShape {
public:
    static void Describe(Fields<NavMeshSurface>& fields);

    /// Builds it again, after the meshes have changed.
    void BuildNavMesh();

private:
    void OnEnable() override { BuildNavMesh(); }
    void OnDisable() override;
};

/// Questions about the scene's navigation mesh. Without one they find nothing.
namespace NavMesh {

NavMeshTriangulation CalculateTriangulation();
/// The nearest point on it.
std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);
/// The corners of the shortest way, both ends included, up to the nearest point that can be reached.
std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to);
/// Where a step ends that slides along the edges. None when `from` is not near the mesh.
std::optional<Vector3> Move(Vector3 from, Vector3 to);

}  // namespace NavMesh
}  // namespace Morvex
