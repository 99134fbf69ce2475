/*
 * Lets components rework the mesh of the graphic on their object, with a shadow as one such
 * effect. Changing a setting only marks the graphic's vertices dirty; the new values take effect
 * when ModifyMesh is next called. AddCopiesBehind does the work and takes several offsets, so
 * subclasses can layer more than one copy.
 */
#include "engine/canvas/MeshEffect.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

Ref<Graphic> MeshEffect::graphic() const { return GetComponent<Graphic>(); }

void MeshEffect::SetVerticesDirty() const {
    if (const Ref<Graphic> target = graphic()) target->SetVerticesDirty();
}

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("effectColor", &Shadow::_effectColor);
    fields.Add("effectDistance", &Shadow::_effectDistance);
    fields.Add("useGraphicAlpha", &Shadow::_useGraphicAlpha);
}

void Shadow::SetEffectColor(Color color) {
    if (Change(_effectColor, color)) SetVerticesDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    if (Change(_effectDistance, distance)) SetVerticesDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    if (Change(_useGraphicAlpha, use)) SetVerticesDirty();
}

void Shadow::ModifyMesh(VertexList& mesh) {
    if (IsActive()) AddCopiesBehind(mesh, {&_effectDistance, 1});
}

void Shadow::AddCopiesBehind(VertexList& mesh, std::span<const Vector2> offsets) const {
    // Taken before the resize, as they are the stride between layers. Two offsets on a 4-vertex
    // quad give 12 vertices: 0 to 3 and 4 to 7 are the copies, 8 to 11 the original, drawn last.
    const size_t vertexCount = mesh.vertices.size(), indexCount = mesh.indices.size();
    mesh.vertices.resize(vertexCount * (offsets.size() + 1));
    mesh.indices.resize(indexCount * (offsets.size() + 1));
    const Color32 shade = _effectColor;

    // From the last layer down, so that the first is read by all the others before it changes.
    for (size_t layer = offsets.size() + 1; layer-- > 0;) {
        for (size_t i = 0; i < vertexCount; ++i) {
            UIVertex& vertex = mesh.vertices[layer * vertexCount + i] = mesh.vertices[i];
            if (layer == offsets.size()) continue;
            // Scales one alpha by the other: 128 over 128 gives 64.
            const int alpha = _useGraphicAlpha ? shade.a * vertex.color.a / 255 : shade.a;
            vertex.position += Vector3(offsets[layer], 0);
            vertex.color = {shade.r, shade.g, shade.b, static_cast<uint8_t>(alpha)};
        }
        for (size_t i = 0; i < indexCount; ++i) {
            // Points each layer at its own vertices: with 4 of them, index 2 becomes 6 in layer 1.
            // Layer 0 adds nothing.
            mesh.indices[layer * indexCount + i] = mesh.indices[i] + static_cast<uint32_t>(layer * vertexCount);
        }
    }
}

}  // namespace Morvex
