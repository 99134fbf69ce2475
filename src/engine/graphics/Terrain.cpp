/*
 * Turns a square list of heights into a grid mesh and draws it. SetHeights checks the list and
 * rebuilds the mesh, which Terrain reaches through FindMesh for both bounds and drawing. Enabled
 * terrains stand in one shared list in the order of enabling, and activeTerrain takes its last
 * entry.
 */
#include "engine/graphics/Terrain.h"

#include "engine/base/Service.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Morvex {
namespace {

struct Terrains {
    std::vector<Ref<Terrain>> enabled;
};

}  // namespace

void TerrainData::Describe(Fields<TerrainData>& fields) {
    fields.Add("size", &TerrainData::_size);
    fields.Add("heights", &TerrainData::_heights);
}

void TerrainData::SetHeights(std::vector<float> heights) {
    const int n = Math::RoundToInt(std::sqrt(heights.size()));
    // Ten heights round to n = 3, and 9 is not 10, so they are refused before a member changes. A
    // single height would divide by zero below.
    if (n < 2 || n * n != std::ssize(heights)) throw Error("{} heights are no square grid", heights.size());
    _resolution = n;
    _heights = std::move(heights);

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int i = 0; i < n * n; ++i) {
        _heights[i] = Math::Clamp01(_heights[i]);
        // With n = 3, index 5 is column 2 of row 1 and gets the coordinates (1, 0.5).
        const Vector2 uv = uvs.emplace_back(Vector2(i % n, i / n) / (n - 1.f));
        vertices.push_back(Vector3(uv.x, _heights[i], uv.y) * _size);
        // The last column and row start no cell, so 3x3 heights make 4 cells of two triangles
        // each.
        if (i % n < n - 1 && i / n < n - 1)
            triangles.insert(triangles.end(), {i, i + n, i + n + 1, i, i + n + 1, i + 1});
    }
    // A later call refills the same mesh, so references to it stay valid.
    if (!_mesh) _mesh = Create<Mesh>();
    _mesh->SetVertices(vertices);
    _mesh->SetUVs(0, uvs);
    _mesh->SetUVs(1, uvs);
    _mesh->SetTriangles(triangles);
    _mesh->RecalculateNormals();
}

void Terrain::Describe(Fields<Terrain>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("terrainData", &Terrain::terrainData);
}

Ref<Terrain> Terrain::activeTerrain() {
    const auto& enabled = Service<Terrains>().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

void Terrain::OnEnable() {
    Renderer::OnEnable();
    Service<Terrains>().enabled.push_back(this);
}

void Terrain::OnDisable() {
    Renderer::OnDisable();
    std::erase(Service<Terrains>().enabled, this);
}

Bounds Terrain::bounds() const {
    return (FindMesh() ? FindMesh()->bounds() : Bounds()).Transformed(transform()->localToWorldMatrix());
}

void Terrain::Submit(DrawList& list) {
    if (Mesh* mesh = FindMesh()) AddMesh(list, *mesh, transform()->localToWorldMatrix());
}

}  // namespace Morvex
