/*
 * Collects one canvas's graphics each frame and merges them into shared vertex arrays and one
 * mesh, but only when they or the root differ from the last frame. Add records a snapshot of each
 * graphic, and End compares that list with the previous one. On a difference, each live item goes
 * through Append, which gets its batch from BatchFor, and Upload then fills the mesh. Items must
 * come from back to front, since a later graphic may only join a batch if nothing between them
 * overlaps it.
 */
#include "engine/canvas/CanvasBatches.h"

#include <algorithm>

#include "engine/canvas/RectTransformUtility.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace Morvex {
namespace {

constexpr PropertyId kMainTex = "_MainTex";
constexpr PropertyId kClipRect = "_ClipRect";
constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

/// These two bound the search for a batch, which would otherwise grow with the square of the graphics.
constexpr int kMaxBatchesPassed = 16;
constexpr size_t kMaxAreasTested = 256;

}  // namespace

void CanvasBatches::Begin() {
    _lastItems.swap(_items);
    _items.clear();
}

void CanvasBatches::Add(const Graphic& graphic, Material& material, Color tint, const std::optional<Rect>& clip) {
    Texture* texture = graphic.mainTexture().get();
    const Look look{material.GetInstanceID(), texture ? texture->GetInstanceID() : 0, clip.value_or(kEverywhere)};
    _items.push_back({&graphic, &material, texture, look, graphic.GetInstanceID(), graphic.meshVersion(),
                      graphic.transform()->worldVersion(), tint});
}

void CanvasBatches::End(const Transform& root) {
    // Begin swaps the two lists, so this storage takes the next frame's items without growing if
    // their number holds.
    _lastItems.reserve(_items.size());
    const bool sameRoot = !Change(_rootId, root.GetInstanceID());
    if (sameRoot && _items == _lastItems) return;

    _count = 0;
    _positions.clear();
    _colors.clear();
    _uv0.clear();
    _uv1.clear();
    const Matrix4x4 worldToRoot = root.worldToLocalMatrix();
    for (const Item& item : _items) {
        if (item.graphic->IsAlive()) Append(item, worldToRoot * item.graphic->transform()->localToWorldMatrix());
    }
    if (_count > 0) Upload();
}

void CanvasBatches::Release() {
    DestroyImmediate(_mesh);
    // The next Begin takes this empty list as the last frame's, so any graphic added then forces a
    // rebuild.
    _items.clear();
    _count = 0;
}

DrawCall CanvasBatches::CallFor(int batch, const Transform& root) const {
    DrawCall call;
    call.mesh = _mesh.get();
    call.subMesh = batch;
    call.material = _batches[batch].material.get();
    call.properties = &_batches[batch].properties;
    call.matrix = root.localToWorldMatrix();
    return call;
}

void CanvasBatches::Append(const Item& item, const Matrix4x4& toRoot) {
    const Rect area = RectTransformUtility::Transformed(item.graphic->_meshBounds, toRoot);
    if (!item.look.clip.Overlaps(area)) return;

    const VertexList& mesh = item.graphic->mesh();
    std::vector<int>& indices = BatchFor(item, area).indices;
    // The positions do not hold this graphic's vertices yet, so their count is its base: with 8
    // stored, index 2 becomes 10.
    for (const uint32_t index : mesh.indices) indices.push_back(static_cast<int>(_positions.size() + index));

    const bool tinted = item.tint != Colors::kWhite;
    for (const UIVertex& vertex : mesh.vertices) {
        _positions.push_back(Math::MultiplyPoint(toRoot, vertex.position));
        _colors.push_back(tinted ? Color32(Color(vertex.color) * item.tint) : vertex.color);
        _uv0.push_back(vertex.uv0);
        _uv1.push_back(vertex.uv1);
    }
}

CanvasBatches::Batch& CanvasBatches::BatchFor(const Item& item, const Rect& area) {
    const auto overlaps = [&](const Rect& other) { return other.Overlaps(area); };
    // Goes back from the newest batch: with 20 batches, i runs from 19 down to 4.
    for (int i = _count - 1; i >= 0 && i >= _count - kMaxBatchesPassed; --i) {
        Batch& batch = _batches[i];
        // Joining is tested before overlap, as a graphic may lie over others in its own batch: its
        // triangles come after theirs.
        if (batch.look == item.look) {
            batch.areas.push_back(area);
            batch.bounds =
                Rect::FromMinMax(glm::min(batch.bounds.min(), area.min()), glm::max(batch.bounds.max(), area.max()));
            return batch;
        }
        if (!overlaps(batch.bounds)) continue;
        // Past 256 areas, a batch counts as overlapping once its bounds do. That may cost a draw
        // call but keeps the order right.
        if (batch.areas.size() > kMaxAreasTested || std::ranges::any_of(batch.areas, overlaps)) break;
    }

    // A kept batch is used again with its old contents, so each field must be set anew below.
    if (_count == static_cast<int>(_batches.size())) _batches.emplace_back();
    Batch& batch = _batches[_count++];
    batch.look = item.look;
    batch.material = item.material;
    batch.properties.Clear();
    batch.properties.SetVector(kClipRect, {item.look.clip.min(), item.look.clip.max()});
    if (item.texture) batch.properties.SetTexture(kMainTex, item.texture);
    batch.indices.clear();
    batch.areas.assign(1, area);
    batch.bounds = area;
    return batch;
}

void CanvasBatches::Upload() {
    if (!_mesh) _mesh = Create<Mesh>();
    _mesh->SetVertices(_positions);
    _mesh->SetColors(_colors);
    _mesh->SetUVs(0, _uv0);
    _mesh->SetUVs(1, _uv1);
    _mesh->SetSubMeshCount(_count);
    for (int i = 0; i < _count; ++i) _mesh->SetTriangles(_batches[i].indices, i);
}

}  // namespace Morvex
