/*
 * Builds the primitive meshes from two shapes: flat squares and outlines turned about the vertical
 * axis. Both go through `AddGrid`, which makes the uvs and indices while a callback adds position,
 * normal and tangent. Shapes added to one builder share its arrays but no vertices, so edges
 * between them stay sharp. `Finish` then fills a mesh, and `Mesh::Primitive` hands it out through
 * `SharedAsset`.
 */
#include "engine/base/Error.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SharedAssets.h"

namespace Morvex {
namespace {

constexpr int kSegments = 24;  // around the vertical axis
constexpr int kRings = 8;      // from the equator to a pole

/// A point of an outline that is turned about the vertical axis: x is the radius.
struct OutlinePoint {
    Vector2 position, normal;
};

class ShapeBuilder {
public:
    /// A square that faces along `normal`.
    void AddFace(Vector3 center, Vector3 normal, Vector3 up, float size, int cells = 1) {
        // `up` must not be parallel to the normal, or this is zero. The cross product of normal
        // and right is minus up, so the tangent's w of -1 turns it to where v grows.
        const Vector3 right = glm::cross(normal, up);
        AddGrid(cells, cells, [&](int, Vector2 uv) {
            _vertices.push_back(center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size);
            _normals.push_back(normal);
            _tangents.emplace_back(right, -1);
        });
    }

    /// The outline runs from the bottom up.
    void AddLathe(const std::vector<OutlinePoint>& outline) {
        // The last column repeats the first at u = 1, so 24 segments have 25 columns of vertices
        // and the texture does not run backwards at the seam.
        AddGrid(kSegments, static_cast<int>(outline.size()) - 1, [&](int row, Vector2 uv) {
            const Vector3 outward(std::cos(uv.x * 2 * Math::kPi), 0, std::sin(uv.x * 2 * Math::kPi));
            const auto& [position, normal] = outline[row];
            _vertices.push_back(outward * position.x + kUp * position.y);
            _normals.push_back(outward * normal.x + kUp * normal.y);
            _tangents.emplace_back(glm::cross(outward, kUp), -1);
        });
    }

    Ref<Mesh> Finish(const char* name) const {
        const Ref<Mesh> mesh = Create<Mesh>();
        mesh->SetName(name);
        // The vertices come first, because SetTriangles checks the indices against them.
        mesh->SetVertices(_vertices);
        mesh->SetNormals(_normals);
        mesh->SetTangents(_tangents);
        mesh->SetUVs(0, _uvs);
        mesh->SetUVs(1, _uvs);
        mesh->SetTriangles(_indices);
        return mesh;
    }

private:
    // `addVertex` must add exactly one vertex per call, since `corner` is read from the vertex
    // count. Counting from there also lets a grid follow others.
    template <class AddVertex>
    void AddGrid(int columns, int rows, AddVertex addVertex) {
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const int corner = static_cast<int>(_vertices.size()), above = corner + columns + 1;
                _uvs.push_back(Vector2(column, row) / Vector2(columns, rows));
                addVertex(row, _uvs.back());
                // Two triangles per cell, clockwise from the front. A single cell gives 0, 2, 3
                // and 0, 3, 1. Vertices of the next row are named before they exist.
                if (row < rows && column < columns)
                    _indices.insert(_indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
            }
        }
    }

    std::vector<Vector3> _vertices, _normals;
    std::vector<Vector4> _tangents;
    std::vector<Vector2> _uvs;
    std::vector<int> _indices;
};

/// A ball of diameter 1 whose halves are `gap` apart.
std::vector<OutlinePoint> RoundedOutline(float gap) {
    std::vector<OutlinePoint> outline;
    for (int ring = -kRings; ring <= kRings; ++ring) {
        const float angle = ring * Math::kPi / 2 / kRings;
        const Vector2 normal(std::cos(angle), std::sin(angle));
        // A gap puts the equator in twice, once per half, and the wall between is the straight
        // part. A sphere has 17 points, a capsule 18 from -1 to 1.
        if (ring <= 0) outline.push_back({normal * 0.5f - Vector2(0, gap / 2), normal});
        if (ring > 0 || (ring == 0 && gap > 0)) outline.push_back({normal * 0.5f + Vector2(0, gap / 2), normal});
    }
    return outline;
}

Ref<Mesh> Build(PrimitiveType type) {
    ShapeBuilder shape;
    switch (type) {
        case PrimitiveType::Sphere: shape.AddLathe(RoundedOutline(0)); return shape.Finish("Sphere");
        case PrimitiveType::Capsule: shape.AddLathe(RoundedOutline(1)); return shape.Finish("Capsule");
        case PrimitiveType::Cylinder:
            // Bottom, side and top are separate, so each rim has two sets of vertices with
            // different normals. The bottom runs from the axis outwards and the top back inwards,
            // which keeps the front faces outside.
            shape.AddLathe({{{0, -1}, {0, -1}}, {{0.5f, -1}, {0, -1}}});
            shape.AddLathe({{{0.5f, -1}, {1, 0}}, {{0.5f, 1}, {1, 0}}});
            shape.AddLathe({{{0.5f, 1}, {0, 1}}, {{0, 1}, {0, 1}}});
            return shape.Finish("Cylinder");
        case PrimitiveType::Cube:
            for (const Vector3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
                // The top and bottom need another up direction than their own normal.
                shape.AddFace(normal * 0.5f, normal, normal.y == 0 ? kUp : kForward, 1);
            }
            return shape.Finish("Cube");
        case PrimitiveType::Plane: shape.AddFace({}, kUp, kForward, 10, 10); return shape.Finish("Plane");
        case PrimitiveType::Quad: shape.AddFace({}, -kForward, kUp, 1); return shape.Finish("Quad");
    }
    // Reached only by a number cast to the enum that names none of its values.
    throw Error("{} is not a primitive type", static_cast<int>(type));
}

}  // namespace

Ref<Mesh> Mesh::Primitive(PrimitiveType type) {
    return SharedAsset<Mesh>(type, [type] { return Build(type); });
}

}  // namespace Morvex
