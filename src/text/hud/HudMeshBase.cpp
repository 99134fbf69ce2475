/*
 * Gives derived elements a mesh object and the steps to fill it. OnCreate ties the mesh to the
 * filter and marks the graphics dirty; later the layout base calls UpdateGraphics, and through it
 * the derived DoGenerateMesh. That collects quads in member lists, which keep their storage
 * between builds, and EndMesh uploads them.
 */
#include "text/hud/HudMeshBase.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void HudMeshBase::Describe(Fields<HudMeshBase>& fields) {
    fields.Inherit<HudLayoutElement>();
    fields.Add("_renderOrder", &HudMeshBase::_renderOrder);
    fields.Add("_color", &HudMeshBase::_color);
}

void HudMeshBase::SetRenderOrder(HudMeshRenderOrder order) {
    if (std::exchange(_renderOrder, order) != order) UpdateRendererSortOrder();
}

Ref<MeshFilter> HudMeshBase::meshFilter() const { return GetComponent<MeshFilter>(); }
Ref<MeshRenderer> HudMeshBase::meshRenderer() const { return GetComponent<MeshRenderer>(); }

const Ref<Mesh>& HudMeshBase::mesh() {
    // Made on first use, so a caller may ask for the mesh before OnCreate does.
    if (!_mesh) {
        _mesh = Create<Mesh>();
        _mesh->SetName(name());
    }
    return _mesh;
}

void HudMeshBase::UpdateRendererSortOrder() {
    meshRenderer()->SetSortingLayerName("Cover");
    meshRenderer()->sortingOrder = static_cast<int>(_renderOrder);
}

void HudMeshBase::AddRequiredComponents(GameObject& object) {
    // Other methods use the filter and the renderer without a null check, so both must be on the
    // object.
    object.GetOrAddComponent<MeshFilter>();
    object.GetOrAddComponent<MeshRenderer>();
}

void HudMeshBase::OnCreate() {
    meshFilter()->SetSharedMesh(mesh());
    UpdateRendererSortOrder();
    graphicsDirty = true;
}

void HudMeshBase::OnDestroy() { Destroy(_mesh); }

void HudMeshBase::BeginMesh() {
    _verts.clear();
    _uvs.clear();
    _indices.clear();
    _colors.clear();
    _bounds = {};
}

void HudMeshBase::AddQuad(const Rect& area, const Rect& uv, Color32 color) {
    const int first = static_cast<int>(_verts.size());
    // Clockwise from the upper left. Position and texture coordinate use the same corner factors,
    // which keeps the image upright.
    for (const Vector2 corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
        _verts.emplace_back(area.min() + area.size() * corner, 0);
        _uvs.push_back(uv.min() + uv.size() * corner);
        _colors.push_back(color);
    }
    // Two triangles share the diagonal from corner 0 to corner 2. For a second quad first is 4,
    // which gives 4, 5, 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
}

void HudMeshBase::EndMesh(Vector2 shift) {
    // Moves the vertices but not _bounds, whose size is what the layout reads.
    for (Vector3& vertex : _verts) vertex += Vector3(shift, 0);
    Mesh& target = *mesh();
    // Emptied first, so that triangles of a longer old mesh do not point past the new vertices;
    // the new triangles go in last for the same reason.
    target.Clear();
    target.SetVertices(_verts);
    target.SetUVs(0, _uvs);
    target.SetColors(_colors);
    target.SetTriangles(_indices);
}

}  // namespace Tavlo
