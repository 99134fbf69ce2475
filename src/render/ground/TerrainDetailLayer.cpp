/*
 * Sorts details into square patches and draws the visible ones as instanced quads for the main
 * camera. AddDetail and Flush bake the patches; at run time Init comes first, then Enable, then
 * Update and Draw in each frame. Culling has two levels in one CullingManager: patches are
 * registered from Enable to Disable, and a patch registers its details while it is visible itself.
 * The manager is given the patches and details themselves, so they must leave it before they are
 * destroyed or moved.
 */
#include "render/ground/TerrainDetailLayer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// One unit wide and high, standing on the middle of its lower edge.
Ref<Mesh> MakeQuad() {
    const Ref<Mesh> mesh = Create<Mesh>();
    // The lower edge lies at height 0, so a detail's position is its foot and scaling makes it
    // grow upwards.
    mesh->SetVertices(std::vector<Vector3>{{-0.5f, 0, 0}, {-0.5f, 1, 0}, {0.5f, 1, 0}, {0.5f, 0, 0}});
    mesh->SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetNormals(std::vector(4, kForward));
    mesh->SetTriangles(std::array{0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

void TerrainDetail::Describe(Fields<TerrainDetail>& fields) {
    fields.Add("_pos", &TerrainDetail::_pos);
    fields.Add("_scale", &TerrainDetail::_scale);
}

// GetPosition reads the matrix too, so this has to run before the detail is handed to the culling
// manager.
void TerrainDetail::UpdateMatrix(Vector3 basePos) { _matrix = Math::TRS(basePos + _pos, {}, Vector3(_scale)); }

void TerrainDetailPatch::Describe(Fields<TerrainDetailPatch>& fields) {
    fields.Add("_center", &TerrainDetailPatch::_center);
    fields.Add("_patchSize", &TerrainDetailPatch::_patchSize);
    fields.Add("_details", &TerrainDetailPatch::_details);
}

// The centre is the mean of the details' positions: x values of 2 and 6 add 1 and 3, which makes
// 4. An empty patch skips the loop, so nothing is divided by zero. _detailList is kept, so a later
// Flush still includes what was added earlier.
void TerrainDetailPatch::Flush() {
    _details = _detailList;
    _center = {};
    for (const TerrainDetail& detail : _details)
        _center += detail.GetLocalPosition() / static_cast<float>(_details.size());
}

void TerrainDetailPatch::UpdateCulling(CullingManager& manager) {
    // Stores the new visibility and goes on only if it differs from the stored one, so a detail is
    // not added or removed twice in a row.
    if (std::exchange(_detailsCulling, IsVisible()) == IsVisible()) return;
    for (TerrainDetail& detail : _details) {
        if (_detailsCulling) {
            detail.UpdateMatrix(_basePos);
            manager.AddCullingProxy(detail);
        } else {
            manager.RemoveCullingProxy(detail);
        }
    }
}

void TerrainDetailLayer::Describe(Fields<TerrainDetailLayer>& fields) {
    fields.Add("_mat", &TerrainDetailLayer::_mat);
    fields.Add("_detailDistance", &TerrainDetailLayer::_detailDistance);
    fields.Add("_patchSize", &TerrainDetailLayer::_patchSize);
    fields.Add("_patches", &TerrainDetailLayer::_patches);
}

void TerrainDetailLayer::AddDetail(Vector3 pos, float scale) {
    // Rounding down keeps squares equally large on both sides of zero. With a patch size of 8, x =
    // 1 falls in square 0 and x = -1 in square -1, where cutting off the fraction would put both
    // in 0.
    const std::pair square(Math::FloorToInt(pos.x / _patchSize), Math::FloorToInt(pos.z / _patchSize));
    _patcheDic.try_emplace(square, _patchSize).first->second.AddDetail({pos, scale});
}

void TerrainDetailLayer::Flush() {
    const bool wasEnabled = _cullingManager != nullptr;
    // Has to come before the clear, while the registered patches still exist.
    Disable();
    _patches.clear();
    for (auto& [square, patch] : _patcheDic) {
        patch.Flush();
        _patches.push_back(patch);
    }
    if (wasEnabled) Enable();
}

void TerrainDetailLayer::Init(const Ref<Transform>& root) {
    if (root) _root = root;
    if (!_mesh) _mesh = MakeQuad();
    _matrices.reserve(Graphics::kMaxInstances);
}

void TerrainDetailLayer::Destroy() {
    // The qualified name is needed because this method hides the engine's function. The emptied
    // _mesh makes Draw return early and lets a later Init build a new quad.
    Morvex::Destroy(std::exchange(_mesh, nullptr));
    _matrices = {};
}

void TerrainDetailLayer::Enable() {
    // Makes a repeated Enable start afresh. The base positions follow before the patches are
    // registered, since their GetPosition depends on them; with patches present, Init must have
    // set _root.
    StopCullingPatches();
    UpdatePatchMartices();
    StartCullingPatches();
}

void TerrainDetailLayer::Disable() { StopCullingPatches(); }

void TerrainDetailLayer::UpdatePatchMartices() {
    for (TerrainDetailPatch& patch : _patches) patch.UpdateMatrix(_root->position());
}

void TerrainDetailLayer::StartCullingPatches() {
    // Makes the next Update look for the camera again and pass it to the new manager. Until then
    // Draw does nothing.
    _targetCam = nullptr;
    _cullingManager = std::make_unique<CullingManager>();
    _cullingManager->SetBoundingDistances({_detailDistance});
    for (TerrainDetailPatch& patch : _patches) _cullingManager->AddCullingProxy(patch);
}

void TerrainDetailLayer::StopCullingPatches() {
    if (!_cullingManager) return;
    for (TerrainDetailPatch& patch : _patches) {
        // The order matters: UpdateCulling takes the details out only if the patch no longer
        // counts as visible, and it needs the manager alive.
        _cullingManager->RemoveCullingProxy(patch);
        patch.UpdateCulling(*_cullingManager);
    }
    _cullingManager.reset();
}

void TerrainDetailLayer::Update() {
    if (!_cullingManager) return;
    // Looked for here, since a scene may enable its camera after its details.
    if (!_targetCam) _cullingManager->SetMainCamera(_targetCam = Camera::main());
    for (TerrainDetailPatch& patch : _patches) patch.UpdateCulling(*_cullingManager);
}

void TerrainDetailLayer::Draw() {
    if (!_mesh || !_mat || !_targetCam) return;
    for (const TerrainDetailPatch& patch : _patches) {
        for (int i = 0; patch.IsVisible() && i < patch.GetDetailCount(); ++i) {
            const TerrainDetail& detail = patch.GetDetailByIndex(i);
            if (detail.IsVisible()) _matrices.push_back(detail.GetMatrix());
            // Batches run on across patches. If the limit were 1000, 2500 visible details would be
            // drawn as 1000, 1000 and, after the loops, 500.
            if (_matrices.size() == Graphics::kMaxInstances) DrawBatch();
        }
    }
    DrawBatch();
}

void TerrainDetailLayer::DrawBatch() {
    _mat->SetEnableInstancing(true);
    Graphics::DrawMeshInstanced(*_mesh, 0, *_mat, _matrices,
                                {.properties = &_mpb, .camera = _targetCam.get(), .castShadows = false});
    _matrices.clear();
}

}  // namespace Tavlo
