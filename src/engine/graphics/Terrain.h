#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace Morvex {

/// A square grid of heights from 0 to 1, row by row from the lowest z, and the mesh that shows it.
class TerrainData final : public Asset {
public:
    static void Describe(Fields<TerrainData>& fields);
    /// Throws unless the heights are a square of at least two by two.
    void OnFieldsSet() { SetHeights(_heights); }

    /// In the world; y is what a height of 1 stands for.
    Vector3 size() const { return _size; }
    int heightmapResolution() const { return _resolution; }
    const std::vector<float>& GetHeights() const { return _heights; }
    void SetHeights(std::vector<float> heights);

    /// Both sets of texture coordinates span the whole. None without heights.
    const Ref<Mesh>& mesh() const { return _mesh; }

private:
    void OnDestroy() override { Destroy(_mesh); }

    Vector3 _size{100, 10, 100};
    std::vector<float> _heights;
    int _resolution = 0;
    Ref<Mesh> _mesh;
};

/// Draws a height grid with its lowest corner at the object.
class Terrain final : public Renderer {
public:
    static void Describe(Fields<Terrain>& fields);
    /// Of the enabled ones, the one that was enabled last.
    static Ref<Terrain> activeTerrain();

    Bounds bounds() const override;
    void Submit(DrawList& list) override;

    Ref<TerrainData> terrainData;

private:
    void OnEnable() override;
    void OnDisable() override;

    Mesh* FindMesh() const { return terrainData ? terrainData->mesh().get() : nullptr; }
};

}  // namespace Morvex
