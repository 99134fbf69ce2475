#pragma once

#include "engine/assets/AssetImporters.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/ground/QmrOcTree.h"

namespace Tavlo {

struct QmrGrassesData final : Morvex::Asset {
    /// From a list of [x, y, z, heading, width, height], one for each blade.
    static Morvex::ImportStep Import(Morvex::ImportSource& source);

    QmrOcTree tree;
};

/// The placements of one kind of grass, as authoring tools keep them.
struct GrassCacheInfoScriptableObject final : Morvex::Asset {
    static void Describe(Morvex::Fields<GrassCacheInfoScriptableObject>& fields);

    Morvex::Ref<Morvex::GameObject> grassPrefab;
    std::vector<Morvex::Matrix4x4> matrixList;
};

/// Draws the blades near a camera as instances of one mesh, for every camera of the frame. "grass.glsl" has the
/// shader's side.
class QmrGrasses final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<QmrGrasses>& fields);

    /// Call it after changing the blades.
    void Reload();

    Morvex::Ref<QmrGrassesData> data;
    /// Its mesh and its shared material are drawn.
    Morvex::Ref<Morvex::MeshRenderer> grassPrefab;
    /// The camera whose view decides what is drawn, and how far. None is the main camera.
    Morvex::Ref<Morvex::Camera> targetCamera;
    float farClipPlane = 50;
    float windDirect = 30;  // degrees about the vertical
    float windPower = 0.2f;
    float windSpeed = 0.5f;
    bool receiveShadows = false;
    /// The colour of the ground, and the matrix from the world to that map.
    Morvex::Ref<Morvex::Texture> bakedTextre;
    Morvex::Matrix4x4 bakedCamera{0};
    bool onlyMainCamera = false;  // scenes store it; it has no effect

private:
    void OnStart() override { Reload(); }
    void OnLateUpdate() override;

    void Gather(Morvex::Camera& camera);
    void Draw(Morvex::Mesh& mesh, Morvex::Material& material);

    GatheredBlades _gathered;
    Morvex::MaterialPropertyBlock _block;  // one serves all batches, since a draw copies it
};

/// A sphere that the grass bends away from. Only the ten most important of those enabled count.
class QmrGrassCollider final : public Morvex::Behaviour {
public:
    static constexpr size_t kMaxCount = 10;

    static void Describe(Morvex::Fields<QmrGrassCollider>& fields);
    /// While there is one, the nearer to it go first among equally important spheres.
    static Morvex::Ref<Morvex::Transform>& target();

    int important = 100;
    float radius = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void Sort();
    /// Position and radius of the first spheres; gives their number.
    static size_t GetData(std::array<Morvex::Vector4, kMaxCount>& arrays);
};

}  // namespace Tavlo
