/*
 * Runs the detail layers through the life of a component, gives them the light map, and holds two
 * helpers: a loader that places a copy of a manager, and a tool that smooths terrain heights. The
 * manager prepares its layers in OnCreate, starts their culling in OnEnable, and updates and draws
 * them in each frame. Lighting is set by a routine that OnEnable starts, so a layer added later
 * gets it with the next enabling.
 */
#include "render/ground/TerrainDetailManager.h"

#include <algorithm>

#include "engine/graphics/Gpu.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Hierarchy.h"

namespace Tavlo {

using namespace Morvex;

namespace {

Ref<TerrainData> ActiveTerrainData() {
    const Ref<Terrain> terrain = Terrain::activeTerrain();
    return terrain ? terrain->terrainData : nullptr;
}

/// The places of the cells around (x, y), each once. At an edge the cell itself is one of them.
std::vector<int> GenerateNeighbours(int x, int y, int n) {
    // Cells are numbered x * n + y, and places beyond the edge are clamped onto it. For the corner
    // (0, 0) with n = 4 the result is 0, 4, 1, 5; an inner cell gets its eight neighbours.
    std::vector<int> neighbours;
    for (const int dy : {-1, 0, 1}) {
        for (const int dx : {-1, 0, 1}) {
            const int cell = std::clamp(x + dx, 0, n - 1) * n + std::clamp(y + dy, 0, n - 1);
            if ((dx != 0 || dy != 0) && std::ranges::count(neighbours, cell) == 0) neighbours.push_back(cell);
        }
    }
    return neighbours;
}

// Works in place, so a cell averages neighbours that this pass has already smoothed with others
// that it has not reached. An inner cell is divided by 9. The corner from the example above is
// divided by 5, with its own height counted twice. `heights` must hold n * n values.
void SmoothInPlace(std::vector<float>& heights, int n) {
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const std::vector<int> neighbours = GenerateNeighbours(x, y, n);
            float sum = heights[x * n + y];
            for (const int cell : neighbours) sum += heights[cell];
            heights[x * n + y] = sum / (neighbours.size() + 1);
        }
    }
}

}  // namespace

// The strings are the names that values are stored under, and some differ from the members, as
// "_terrainRectInfo" does. Renaming a member is harmless, renaming a string is not.
void TerrainDetailManager::Describe(Fields<TerrainDetailManager>& fields) {
    fields.Add("_terrainRectInfo", &TerrainDetailManager::terrainRectInfo);
    fields.Add("_lightmapIndex", &TerrainDetailManager::lightmapIndex);
    fields.Add("_lightmapScaleOffset", &TerrainDetailManager::lightmapScaleOffset);
    fields.Add("_layers", &TerrainDetailManager::_layers);
    fields.Add("testCharacter", &TerrainDetailManager::testCharacter);
}

void TerrainDetailManager::Flush() {
    for (TerrainDetailLayer& layer : _layers) layer.Flush();
}

void TerrainDetailManager::AddLayer(TerrainDetailLayer detailLayer) {
    // Growing _layers moves the layers, but a moved vector hands over its buffer, so the patches
    // that are registered for culling keep their addresses.
    _layers.emplace_back(std::move(detailLayer)).Init(transform());
}

void TerrainDetailManager::OnCreate() {
    // Without instancing the layers get no quad, and Draw returns early for a layer that has none.
    if (Gpu::supportsInstancing()) return InitLayers();
    Log::Error("Device Not Support GPU Instancing! The TerrainDetailManager will NOT work!");
    SetEnabled(false);
}

void TerrainDetailManager::OnEnable() {
    EnableLayers();
    StartRoutine(CoSetUpLighting());
}

void TerrainDetailManager::OnUpdate() {
    // Comes before drawing because it finds the camera and lets details join or leave the culling.
    UpdateLayers();
    DrawLayers();
}

void TerrainDetailManager::InitLayers() {
    for (TerrainDetailLayer& layer : _layers) layer.Init(transform());
}

void TerrainDetailManager::EnableLayers() {
    for (TerrainDetailLayer& layer : _layers) layer.Enable();
}

void TerrainDetailManager::UpdateLayers() {
    for (TerrainDetailLayer& layer : _layers) layer.Update();
}

void TerrainDetailManager::DrawLayers() {
    for (TerrainDetailLayer& layer : _layers) layer.Draw();
}

void TerrainDetailManager::DisableLayers() {
    for (TerrainDetailLayer& layer : _layers) layer.Disable();
}

void TerrainDetailManager::DestroyLayers() {
    for (TerrainDetailLayer& layer : _layers) layer.Destroy();
}

// A frame later, when the scene's light maps are sure to be the current ones.
Routine TerrainDetailManager::CoSetUpLighting() {
    co_await NextFrame();
    SetLayersMaterailsInfo();
}

void TerrainDetailManager::SetLayersMaterailsInfo() {
    const RenderSettings& settings = RenderSettings::current();
    // An index of -1 or one past the end means unlit: with two light maps, 0 and 1 are lit and 2
    // is not. std::ssize is signed, which keeps the comparison with an int free of conversions.
    const bool lit = lightmapIndex >= 0 && lightmapIndex < std::ssize(settings.lightmaps);
    const LightmapData lightmap = lit ? settings.lightmaps[lightmapIndex] : LightmapData();

    // Stays empty when unlit, and so replaces whatever values a layer was given at an earlier
    // enabling.
    MaterialPropertyBlock block;
    if (lit) {
        block.SetVector("_TerrainRectInfo", terrainRectInfo);
        block.SetVector("morvex_LightmapST_Custom", lightmapScaleOffset);
        block.SetTexture("morvex_Lightmap_Custom", lightmap.lightmapColor);
        if (lightmap.shadowMask) block.SetTexture("morvex_ShadowMask", lightmap.shadowMask);
        if (settings.lightmapsMode == LightmapsMode::CombinedDirectional) {
            block.SetTexture("morvex_LightmapInd", lightmap.lightmapDir);
        }
    }
    for (TerrainDetailLayer& layer : _layers) {
        if (!layer.material()) continue;
        layer.material()->SetKeyword("LIGHTMAP_ON", lit);
        // An unlit manager has a default LightmapData here, without a shadow mask, so the keyword
        // goes off together with LIGHTMAP_ON.
        layer.material()->SetKeyword("SHADOWS_SHADOWMASK", static_cast<bool>(lightmap.shadowMask));
        layer.SetMpb(block);
    }
}

void TerrainDetailManagerLoader::Describe(Fields<TerrainDetailManagerLoader>& fields) {
    fields.Add("DetailManager", &TerrainDetailManagerLoader::DetailManager);
}

void TerrainDetailManagerLoader::OnCreate() {
    // A loader that sits inside its own template must not copy it, or the copy would bring another
    // loader that does the same.
    if (!DetailManager || transform()->IsChildOf(*DetailManager->transform())) return;
    // Placed before it wakes, since the manager reads its position when it is enabled.
    const Ref<Transform> copy = CopyDormant(*DetailManager)->transform();
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    // With false the local values set above are kept, so the copy ends up at this object's own
    // position and rotation.
    copy->SetParent(transform(), false);
}

void CustomTerrain::Describe(Fields<CustomTerrain>& fields) {
    fields.Add("smoothAmount", &CustomTerrain::smoothAmount);
    fields.Add("terrain", &CustomTerrain::terrain);
    fields.Add("terrainData", &CustomTerrain::terrainData);
}

// Replaces both stored references at each enabling. Smooth works on terrainData, which belongs to
// the active terrain, and does not use `terrain`.
void CustomTerrain::OnEnable() {
    terrain = GetComponent<Terrain>();
    terrainData = ActiveTerrainData();
}

void CustomTerrain::Smooth() {
    if (!terrainData) terrainData = ActiveTerrainData();
    std::vector<float> heights = terrainData->GetHeights();
    // Passes build on each other in the local copy, and the terrain is written once at the end.
    // With smoothAmount at 0 the heights go back as they came.
    for (int pass = 0; pass < smoothAmount; ++pass) SmoothInPlace(heights, terrainData->heightmapResolution());
    terrainData->SetHeights(std::move(heights));
}

}  // namespace Tavlo
