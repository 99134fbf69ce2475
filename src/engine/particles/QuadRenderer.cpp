/*
 * Gathers a subclass's quads into one mesh and one draw call. Submit empties the buffers, lets
 * AddQuads fill them through AddQuad for the list's camera, and submits nothing if no quad came.
 */
#include "engine/particles/QuadRenderer.h"

namespace Morvex {

void QuadRenderer::AddQuad(const std::array<Corner, 4>& corners) {
    // Runs before the corners are pushed, while the size is still the index of the first new one:
    // with 4 vertices in place it adds 4, 5, 6, 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) _indices.push_back(static_cast<int>(_positions.size()) + corner);
    for (const Corner& corner : corners) {
        _positions.push_back(corner.position);
        _uvs.push_back(corner.uv);
        _colors.push_back(corner.color);
    }
}

void QuadRenderer::Submit(DrawList& list) {
    _positions.clear();
    _uvs.clear();
    _colors.clear();
    _indices.clear();
    AddQuads(list.camera());
    if (_indices.empty()) return;

    if (!_mesh) _mesh = Create<Mesh>();
    _mesh->SetVertices(_positions);
    _mesh->SetUVs(0, _uvs);
    _mesh->SetColors(_colors);
    _mesh->SetTriangles(_indices);

    DrawCall call = CallFor(0);
    call.mesh = _mesh.get();
    call.material = (sharedMaterial() ? sharedMaterial() : Material::Shared("Morvex/Sprite")).get();
    list.Add(call, order());
}

void QuadRenderer::OnDestroy() {
    Renderer::OnDestroy();
    DestroyImmediate(_mesh);
}

}  // namespace Morvex
