/*
 * Bends a mesh by matrices that take its vertices from the bind pose to where the bones have
 * carried them. A list of boxes, one for each bone index and cached by mesh version, serves two
 * ends: the moved boxes together give the bounds, and the list's length sets the number of skin
 * matrices. Drawing and baking both refresh those matrices first, so they follow the bones'
 * current pose.
 */
#include "engine/animation/SkinnedMeshRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Morvex {
namespace {

bool IsSkinned(const Mesh& mesh) { return mesh.boneWeights().size() == mesh.vertices().size(); }

void Grow(std::optional<Bounds>& box, const Bounds& more) {
    if (!box) box = more;
    box->Encapsulate(more);
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sharedMesh", &SkinnedMeshRenderer::_mesh);
    fields.Add("bones", &SkinnedMeshRenderer::_bones);
    fields.Add("rootBone", &SkinnedMeshRenderer::_rootBone);
}

void SkinnedMeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
    _mesh = std::move(mesh);
    // Another mesh may have the same version number, so the remembered one is reset.
    _boxedVersion = 0;
}

const std::vector<std::optional<Bounds>>& SkinnedMeshRenderer::BoneBoxes() const {
    if (std::exchange(_boxedVersion, _mesh->version()) == _mesh->version()) return _boneBoxes;
    _boneBoxes.clear();
    if (!IsSkinned(*_mesh)) return _boneBoxes;
    for (size_t i = 0; i < _mesh->vertices().size(); ++i) {
        const BoneWeight& influences = _mesh->boneWeights()[i];
        for (size_t k = 0; k < influences.indices.size(); ++k) {
            const size_t bone = influences.indices[k];
            // Grows even for a weight of 0, since BakeMesh looks up a matrix for every index.
            // Indices 3 and 7 with weights 1 and 0 make eight slots, the last without a box.
            if (bone >= _boneBoxes.size()) _boneBoxes.resize(bone + 1);
            if (influences.weights[k] > 0) Grow(_boneBoxes[bone], {_mesh->vertices()[i]});
        }
    }
    return _boneBoxes;
}

Matrix4x4 SkinnedMeshRenderer::MeshToWorld(size_t bone) const {
    const bool isBound = bone < _bones.size() && _bones[bone] && bone < _mesh->bindposes().size();
    return isBound ? _bones[bone]->localToWorldMatrix() * _mesh->bindposes()[bone] : transform()->localToWorldMatrix();
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!_mesh) return {transform()->position()};
    std::optional<Bounds> all;
    const std::vector<std::optional<Bounds>>& boxes = BoneBoxes();
    for (size_t bone = 0; bone < boxes.size(); ++bone) {
        // While a vertex's weights add up to 1, it lies between the places that its bones give it,
        // so a box around all the moved boxes holds it.
        if (boxes[bone]) Grow(all, boxes[bone]->Transformed(MeshToWorld(bone)));
    }
    return all ? *all : _mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

void SkinnedMeshRenderer::UpdateSkin() {
    const Matrix4x4 worldToLocal = transform()->worldToLocalMatrix();
    _skin.resize(BoneBoxes().size());
    // The result is in the object's own space, because Submit passes the object's matrix along as
    // well.
    for (size_t bone = 0; bone < _skin.size(); ++bone) _skin[bone] = worldToLocal * MeshToWorld(bone);
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!_mesh) return;
    UpdateSkin();
    AddMesh(list, *_mesh, transform()->localToWorldMatrix(), _skin);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& baked) {
    // Clearing `baked` would wipe the source before its UVs and triangles are copied.
    if (_mesh == &baked) throw Error("a mesh cannot be baked into itself");
    std::vector<Vector3> vertices = _mesh->vertices();
    UpdateSkin();
    for (size_t i = 0; !_skin.empty() && i < vertices.size(); ++i) {
        const BoneWeight& influences = _mesh->boneWeights()[i];
        const Vector3 rest = std::exchange(vertices[i], {});
        for (size_t k = 0; k < influences.indices.size(); ++k) {
            // Weights of 0.75 and 0.25 on bones that put the vertex at x = 1 and x = 3 give x =
            // 1.5.
            vertices[i] += Math::MultiplyPoint(_skin[influences.indices[k]], rest) * influences.weights[k];
        }
    }
    baked.Clear();
    baked.SetVertices(vertices);
    baked.SetUVs(0, _mesh->uvs(0));
    baked.SetSubMeshCount(_mesh->subMeshCount());
    for (int i = 0; i < _mesh->subMeshCount(); ++i) baked.SetTriangles(_mesh->GetTriangles(i), i);
    baked.RecalculateNormals();
}

}  // namespace Morvex
