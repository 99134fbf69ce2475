#pragma once

#include <map>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Transform.h"
#include "loading/CullingManager.h"

namespace Tavlo {

/// One upright quad: a tuft, a flower.
class TerrainDetail final : public CullingBase {
public:
    static void Describe(Morvex::Fields<TerrainDetail>& fields);

    TerrainDetail() = default;
    TerrainDetail(Morvex::Vector3 pos, float scale) : _pos(pos), _scale(scale) {}

    void UpdateMatrix(Morvex::Vector3 basePos);
    const Morvex::Matrix4x4& GetMatrix() const { return _matrix; }
    Morvex::Vector3 GetLocalPosition() const { return _pos; }

    Morvex::Vector3 GetPosition() const override { return _matrix[3]; }
    float GetRadius() const override { return _scale; }

private:
    Morvex::Vector3 _pos;  // from the manager
    float _scale = 1;
    Morvex::Matrix4x4 _matrix;
};

/// The details of one square. They are culled one by one only while the square as a whole is visible.
class TerrainDetailPatch final : public CullingBase {
public:
    static void Describe(Morvex::Fields<TerrainDetailPatch>& fields);

    TerrainDetailPatch() = default;
    explicit TerrainDetailPatch(float patchSize) : _patchSize(patchSize) {}

    /// For baking: what was added becomes the patch's details with the next Flush.
    void AddDetail(const TerrainDetail& detail) { _detailList.push_back(detail); }
    void Flush();

    int GetDetailCount() const { return static_cast<int>(_details.size()); }
    const TerrainDetail& GetDetailByIndex(int index) const { return _details.at(index); }

    void UpdateMatrix(Morvex::Vector3 basePos) { _basePos = basePos; }
    /// Lets its details join or leave the manager, after the patch's own visibility.
    void UpdateCulling(CullingManager& manager);

    Morvex::Vector3 GetPosition() const override { return _basePos + _center; }
    float GetRadius() const override { return _patchSize * 0.8f; }

private:
    Morvex::Vector3 _center;
    float _patchSize = 0;
    std::vector<TerrainDetail> _details;
    std::vector<TerrainDetail> _detailList;
    Morvex::Vector3 _basePos;
    bool _detailsCulling = false;
};

/// All the details of one material.
class TerrainDetailLayer {
public:
    static void Describe(Morvex::Fields<TerrainDetailLayer>& fields);

    TerrainDetailLayer() = default;
    TerrainDetailLayer(Morvex::Ref<Morvex::Material> mat, float detailDistance, float patchSize)
        : _mat(std::move(mat)), _detailDistance(detailDistance), _patchSize(patchSize) {}

    /// For baking: what was added replaces the layer's patches with the next Flush.
    void AddDetail(Morvex::Vector3 pos, float scale);
    void Flush();

    const Morvex::Ref<Morvex::Material>& material() const { return _mat; }
    void SetMpb(Morvex::MaterialPropertyBlock mpb) { _mpb = std::move(mpb); }

    /// Only the position of `root` counts, as it is at each Enable.
    void Init(const Morvex::Ref<Morvex::Transform>& root);
    void Destroy();
    void Enable();
    void Disable();
    void Update();
    void Draw();

private:
    void UpdatePatchMartices();
    void StartCullingPatches();
    void StopCullingPatches();
    void DrawBatch();

    Morvex::Ref<Morvex::Material> _mat;
    float _detailDistance = 30;
    float _patchSize = 8;
    std::vector<TerrainDetailPatch> _patches;
    std::map<std::pair<int, int>, TerrainDetailPatch> _patcheDic;  // by square

    Morvex::Ref<Morvex::Mesh> _mesh;
    Morvex::Ref<Morvex::Transform> _root;
    Morvex::Ref<Morvex::Camera> _targetCam;
    Morvex::MaterialPropertyBlock _mpb;
    std::vector<Morvex::Matrix4x4> _matrices;
    std::unique_ptr<CullingManager> _cullingManager;
};

}  // namespace Tavlo
