#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"

class dtNavMesh;

namespace Morvex {

struct NavMeshTriangulation {
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // clockwise, seen from above
};

/// Who has to fit on a navigation mesh.
struct NavMeshAgentShape {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentSlope = 45;
    float agentClimb = 0.4f;
};

/// Works out where on `geometry` such an agent can walk. Throws when that is nowhere, or the area is too large.
std::shared_ptr<dtNavMesh> BakeNavMesh(const NavMeshTriangulation& geometry, const NavMeshAgentShape& agent);

}  // namespace Morvex
