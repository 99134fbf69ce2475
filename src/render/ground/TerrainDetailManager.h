#pragma once

#include "engine/graphics/Terrain.h"
#include "render/ground/TerrainDetailLayer.h"

namespace Tavlo {

/// Draws layers of baked details around the main camera, lit by the terrain's light map.
class TerrainDetailManager final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<TerrainDetailManager>& fields);

    int GetLayerCount() const { return static_cast<int>(_layers.size()); }
    /// Valid until a layer is added.
    TerrainDetailLayer& GetLayerByIndex(int layerIndex) { return _layers.at(layerIndex); }
    /// It shows from the next time that the manager is enabled.
    void AddLayer(TerrainDetailLayer detailLayer);
    void Flush();

    /// The terrain's corner and size on the ground: x, z, width, length.
    Morvex::Vector4 terrainRectInfo;
    int lightmapIndex = -1;
    Morvex::Vector4 lightmapScaleOffset{1, 1, 0, 0};
    Morvex::Ref<Morvex::Transform> testCharacter;  // scenes store it; it has no effect

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { DisableLayers(); }
    void OnDestroy() override { DestroyLayers(); }

    void InitLayers();
    void EnableLayers();
    void UpdateLayers();
    void DrawLayers();
    void DisableLayers();
    void DestroyLayers();
    Morvex::Routine CoSetUpLighting();
    void SetLayersMaterailsInfo();

    std::vector<TerrainDetailLayer> _layers;
};

/// Places a copy of a template with a TerrainDetailManager below its own object.
class TerrainDetailManagerLoader final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<TerrainDetailManagerLoader>& fields);

    Morvex::Ref<Morvex::GameObject> DetailManager;

private:
    void OnCreate() override;
};

/// A tool that smooths the heights of the active terrain.
class CustomTerrain final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<CustomTerrain>& fields);

    void Smooth();

    int smoothAmount = 2;  // passes
    Morvex::Ref<Morvex::Terrain> terrain;
    Morvex::Ref<Morvex::TerrainData> terrainData;

private:
    void OnEnable() override;
};

}  // namespace Tavlo
