/*
 * Keeps the one navigation mesh of the scene and answers questions about it through Detour. A
 * surface gathers the triangles below its object, has them baked and puts the result into the
 * shared Navigation service, where it replaces the mesh of an earlier surface. The functions of
 * NavMesh read that service: positions first go through Locate, which finds the polygon to start
 * from, and a missing mesh therefore ends in an empty answer.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/base/Service.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

// Bounds the polygons and the corners of a path, and so the arrays that Detour fills. A longer
// path is cut short.
constexpr int kMostPolygons = 512;
/// How far from the mesh a position may be and still count as on it.
constexpr float kReach = 2;

// The state that surfaces write and the NavMesh functions read. `query` holds only a bare pointer
// to the mesh, so it may be used only while `mesh` is set; Locate checks that.
struct Navigation {
    struct Place {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    // Finds the nearest point on the mesh within `reach`, or nothing. The negated comparison also
    // turns away a reach that is NaN.
    std::optional<Place> Locate(Vector3 position, float reach) const {
        if (!mesh || !std::isfinite(glm::length(position)) || !(reach >= 0)) return std::nullopt;
        Place place;
        // Detour searches a box and needs finite sizes, while CalculatePath passes infinity; the
        // cap makes that 10000 units each way.
        const Vector3 extents(std::min(reach, 1e4f));
        query.findNearestPoly(&position.x, &extents.x, &filter, &place.polygon, &place.point.x);
        // The box's corners lie further off than its sides: with a reach of 2 it holds points up
        // to about 3.46 away, so the true distance is checked as well. Polygon 0 means that none
        // was found.
        return place.polygon && glm::distance(place.point, position) <= reach ? std::optional(place) : std::nullopt;
    }

    Ref<NavMeshSurface> surface;
    std::shared_ptr<const dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

// Joins the meshes into one list in world space. Vertices are appended mesh by mesh, so each
// mesh's indices move up by the number that came before: after a mesh of 24 vertices, index 3
// becomes 27.
NavMeshTriangulation CollectGeometry(const GameObject& root) {
    NavMeshTriangulation geometry;
    for (const Ref<MeshFilter>& filter : root.GetComponentsInChildren<MeshFilter>()) {
        if (!filter->sharedMesh()) continue;
        const Mesh& mesh = *filter->sharedMesh();
        const int first = static_cast<int>(geometry.vertices.size());
        for (const Vector3& vertex : mesh.vertices())
            geometry.vertices.push_back(filter->transform()->TransformPoint(vertex));
        for (const int index : mesh.triangles()) {
            if (index >= mesh.vertexCount()) throw Error("The mesh \"{}\" has triangles without vertices", mesh.name());
            geometry.indices.push_back(first + index);
        }
    }
    return geometry;
}

}  // namespace

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
    fields.Add("agentRadius", &NavMeshSurface::agentRadius);
    fields.Add("agentHeight", &NavMeshSurface::agentHeight);
    fields.Add("agentSlope", &NavMeshSurface::agentSlope);
    fields.Add("agentClimb", &NavMeshSurface::agentClimb);
}

void NavMeshSurface::BuildNavMesh() {
    // Nothing is lost by leaving here, as OnEnable builds the mesh anyway.
    if (!isActiveAndEnabled()) return;
    Navigation& navigation = Service<Navigation>();
    // When baking throws, the assignment does not happen, and the former mesh and its surface stay
    // in use.
    navigation.mesh = BakeNavMesh(CollectGeometry(*gameObject()), *this);
    // The query has to be set up anew for each mesh, as it would otherwise still point to the one
    // just released. The second number is the limit of its search nodes, 2048.
    navigation.query.init(navigation.mesh.get(), 4 * kMostPolygons);
    navigation.surface = this;
}

void NavMeshSurface::OnDisable() {
    // A surface that another has since replaced must not take the other's mesh away.
    if (Service<Navigation>().surface == this) Service<Navigation>().mesh.reset();
}

// Reads the triangles back from the baked tile, the only one there is. Each polygon brings its own
// copies of its corners, so neighbours share no vertices.
NavMeshTriangulation NavMesh::CalculateTriangulation() {
    NavMeshTriangulation result;
    const auto& mesh = Service<Navigation>().mesh;
    if (!mesh) return result;

    const dtMeshTile& tile = *mesh->getTile(0);
    for (int i = 0; i < tile.header->polyCount; ++i) {
        const dtPoly& polygon = tile.polys[i];
        const dtPolyDetail& detail = tile.detailMeshes[i];
        // A polygon's triangles count its own corners first, and then the further points that follow the ground.
        const int first = static_cast<int>(result.vertices.size());
        // With 4 corners and 2 further points, k of 0 to 3 reads the corners, and 4 and 5 read the
        // detail points vertBase and vertBase + 1.
        for (int k = 0; k < polygon.vertCount + detail.vertCount; ++k) {
            const float* point = k < polygon.vertCount
                                     ? &tile.verts[3 * polygon.verts[k]]
                                     : &tile.detailVerts[3 * (detail.vertBase + k - polygon.vertCount)];
            result.vertices.emplace_back(point[0], point[1], point[2]);
        }
        // Detour stores four bytes for each triangle, three indices and then flags, hence the
        // factor 4. For k = 4 this reads the second corner of the second triangle.
        for (int k = 0; k < 3 * detail.triCount; ++k)
            result.indices.push_back(first + tile.detailTris[4 * (detail.triBase + k / 3) + k % 3]);
    }
    return result;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) {
    const auto place = Service<Navigation>().Locate(position, maxDistance);
    return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to) {
    const Navigation& navigation = Service<Navigation>();
    // The start has to be close to the mesh, but the target may be far from it: the way then leads
    // to the point nearest to it.
    const auto start = navigation.Locate(from, kReach), end = navigation.Locate(to, Math::kInfinity);
    if (!start || !end) return {};

    dtPolyRef polygons[kMostPolygons];
    int polygonCount = 0, cornerCount = 0;
    // When the target's polygon cannot be reached, Detour returns the way to the polygon closest
    // to it, so a result here does not promise arrival.
    navigation.query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &navigation.filter,
                              polygons, &polygonCount, kMostPolygons);
    if (polygonCount == 0) return {};
    std::vector<Vector3> corners(kMostPolygons);
    // Pulls the row of polygons tight into corners. The vector is made at full size for Detour to
    // write into, and is then cut to what was written.
    navigation.query.findStraightPath(&start->point.x, &end->point.x, polygons, polygonCount, &corners[0].x, nullptr,
                                      nullptr, &cornerCount, kMostPolygons);
    corners.resize(cornerCount);
    return corners;
}

// Starts from the point on the mesh nearest to `from`, so even a step of no length brings a
// position back to the ground. A target that is not finite gives that starting point.
std::optional<Vector3> NavMesh::Move(Vector3 from, Vector3 to) {
    const Navigation& navigation = Service<Navigation>();
    const auto start = navigation.Locate(from, kReach);
    if (!start) return std::nullopt;

    dtPolyRef visited[32];
    int visitedCount = 0;
    Vector3 end = start->point;
    if (std::isfinite(glm::length(to))) {
        navigation.query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &navigation.filter, &end.x, visited,
                                          &visitedCount, std::size(visited));
    }
    // moveAlongSurface does not follow the ground's height, so it is looked up in the last polygon
    // visited. If that fails, the height stays as it was.
    if (float height;
        visitedCount > 0 && dtStatusSucceed(navigation.query.getPolyHeight(visited[visitedCount - 1], &end.x, &height)))
        end.y = height;
    return end;
}

}  // namespace Morvex
