/*
 * Bakes triangles into a Detour navigation mesh with Recast. The geometry becomes a grid of cells,
 * the cells where the agent can stand are grouped into regions, their outlines become polygons
 * with added height detail, and Assemble packs these into a mesh of a single tile. Each stage
 * reads the results of those before it, so their order is fixed. A failing stage throws, and the
 * owning pointers then release what was made so far.
 */
#include "engine/navigation/NavMeshBake.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>

#include "engine/base/Error.h"

namespace Morvex {
namespace {

// Recast's objects have to go back through their own free functions, which the pointer carries
// along.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Bounds memory and time. With the default radius of 0.5 a cell is 0.167 wide, which allows about
// 341 units along an axis.
constexpr int kMostCellsAcross = 2048;

void Require(bool succeeded) {
    if (!succeeded) throw Error("The navigation mesh could not be built");
}

// Derives the grid from the agent, so that a smaller agent gets finer cells. It needs at least one
// vertex, which BakeNavMesh sees to by refusing empty geometry.
rcConfig ConfigFor(const NavMeshTriangulation& geometry, const NavMeshAgentShape& agent) {
    // Comparisons with NaN are false, so such a size is rejected as well.
    const auto within = [](float value, float min, float max) { return value >= min && value <= max; };
    if (!within(agent.agentRadius, 0.05f, 50) || !within(agent.agentHeight, 0.1f, 100) ||
        !within(agent.agentClimb, 0, 100)) {
        throw Error("The navigation mesh's agent has an impossible size");
    }
    rcConfig config{};
    config.cs = agent.agentRadius / 3;
    config.ch = config.cs / 2;
    rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), config.bmin, config.bmax);
    for (int axis = 0; axis < 3; ++axis) {
        // Checked before the grid's size is worked out in whole numbers, and for height too.
        if (!within((config.bmax[axis] - config.bmin[axis]) / config.cs, 0, kMostCellsAcross)) {
            throw Error("The navigation mesh's area is too large for its agent");
        }
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Height is rounded up and climb down, so that rounding never lets the agent in where it does
    // not fit. With cells 0.083 high, a height of 1.9 takes 23 cells and a climb of 0.4 only 4.
    // Recast needs at least 3 cells of height.
    config.walkableHeight = std::max(3, Math::CeilToInt(agent.agentHeight / config.ch));
    config.walkableClimb = Math::FloorToInt(agent.agentClimb / config.ch);
    // Exactly the agent's radius, as a cell is a third of it.
    config.walkableRadius = 3;
    return config;
}

Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const rcConfig& config,
                                              const NavMeshTriangulation& geometry, float slope) {
    const float* vertices = &geometry.vertices[0].x;
    const int vertexCount = static_cast<int>(geometry.vertices.size()),
              triangleCount = static_cast<int>(geometry.indices.size() / 3);
    // Starts as zeros, which mean not walkable; Recast then marks only the triangles that are flat
    // enough and face up. That is why the winding of the input matters.
    std::vector<unsigned char> areas(triangleCount);
    rcMarkWalkableTriangles(&context, slope, vertices, vertexCount, geometry.indices.data(), triangleCount,
                            areas.data());

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch));
    Require(rcRasterizeTriangles(&context, vertices, vertexCount, geometry.indices.data(), areas.data(), triangleCount,
                                 *solid, config.walkableClimb));
    // This filter comes first because it makes low steps walkable again and would undo what the
    // ledge filter removes. The last one takes away places without enough headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *cells));
    // Moves the walkable area in from walls and edges by the radius, so that the agent's centre
    // can later be treated as a point.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *cells));
    Require(rcBuildDistanceField(&context, *cells));
    // Works from the distance field built just before. Both areas count cells: by default an
    // island below 64 cells, about 1.8 square units, is dropped, and regions below 400, about 11,
    // are merged with neighbours where possible.
    Require(rcBuildRegions(&context, *cells, 0, /*minRegionArea=*/64, /*mergeRegionArea=*/400));
    return cells;
}

// Takes the polygons as changeable because it sets their flags. The agent's sizes go in as world
// units here, not as cells.
std::shared_ptr<dtNavMesh> Assemble(rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                    const NavMeshAgentShape& agent) {
    std::fill_n(polygons.flags, polygons.npolys, 1);  // queries pass over polygons without flags
    dtNavMeshCreateParams parameters{.verts = polygons.verts,
                                     .vertCount = polygons.nverts,
                                     .polys = polygons.polys,
                                     .polyFlags = polygons.flags,
                                     .polyAreas = polygons.areas,
                                     .polyCount = polygons.npolys,
                                     .nvp = polygons.nvp,
                                     .detailMeshes = detail.meshes,
                                     .detailVerts = detail.verts,
                                     .detailVertsCount = detail.nverts,
                                     .detailTris = detail.tris,
                                     .detailTriCount = detail.ntris,
                                     .walkableHeight = agent.agentHeight,
                                     .walkableRadius = agent.agentRadius,
                                     .walkableClimb = agent.agentClimb,
                                     .cs = polygons.cs,
                                     .ch = polygons.ch,
                                     .buildBvTree = true};
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&parameters, &data, &size));
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // With this flag the mesh owns `data` from now on and frees it with itself. If init fails it
    // has not taken it over, so it is freed here, before Require throws.
    const bool adopted = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
    if (!adopted) dtFree(data);
    Require(adopted);
    return mesh;
}

}  // namespace

std::shared_ptr<dtNavMesh> BakeNavMesh(const NavMeshTriangulation& geometry, const NavMeshAgentShape& agent) {
    if (geometry.indices.empty()) throw Error("A navigation mesh needs meshes to walk on");
    // Switches off Recast's log and timers.
    rcContext context(false);
    const rcConfig config = ConfigFor(geometry, agent);
    const auto cells = FindWalkableCells(context, config, geometry, agent.agentSlope);

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Lengths are in cells: by default 72 are 12 units, after which an outer edge is split.
    Require(rcBuildContours(&context, *cells, /*maxError=*/1.3f, /*maxEdgeLen=*/72, *contours));
    // Tells the usual reason, an agent too big or ground too steep, apart from a failure inside
    // Recast.
    if (contours->nconts == 0) throw Error("There is no place where the navigation mesh's agent fits");
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Adds height points where the flat polygons stray from the ground by more than one cell's
    // height, sampled every two agent radii.
    Require(rcBuildPolyMeshDetail(&context, *polygons, *cells, /*sampleDist=*/6 * config.cs,
                                  /*sampleMaxError=*/config.ch, *detail));
    return Assemble(*polygons, *detail, agent);
}

}  // namespace Morvex
