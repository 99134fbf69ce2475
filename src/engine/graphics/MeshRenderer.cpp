/*
 * Connects meshes to objects in the scene: the filter holds a mesh, and the renderer finds the
 * filter on its own object and submits that mesh with the object's matrix. A filter can swap a
 * shared mesh for a private copy, which it tracks in `_copy`.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/SharedAssets.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void MeshFilter::Describe(Fields<MeshFilter>& fields) { fields.Add("mesh", &MeshFilter::_mesh); }

Ref<Mesh> MeshFilter::mesh() {
    // Once `_mesh` is the private copy, later calls return it unchanged. After SetSharedMesh the
    // two differ, so the old copy is let go and a new one made.
    if (!_mesh || _mesh != _copy) {
        ReleaseIfUnshared(_copy);
        _mesh = _copy = _mesh ? _mesh->Clone() : Create<Mesh>();
    }
    return _mesh;
}

void MeshFilter::OnDestroy() {
    // Let go first, or the filter's own reference would count as another holder of the copy.
    _mesh = nullptr;
    ReleaseIfUnshared(_copy);
}

Mesh* MeshRenderer::FindMesh() const {
    // The filter is kept once found; until then each call looks again.
    if (!_filter) _filter = GetComponent<MeshFilter>();
    return _filter ? _filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->bounds() : Bounds()).Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::Submit(DrawList& list) {
    if (Mesh* mesh = FindMesh()) AddMesh(list, *mesh, transform()->localToWorldMatrix());
}

Ref<GameObject> CreatePrimitive(PrimitiveType type, const Ref<Material>& material) {
    const Ref<Mesh> mesh = Mesh::Primitive(type);
    const Ref<GameObject> object = GameObject::New(mesh->name());
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material ? material : Material::Shared("Morvex/Lit"));
    return object;
}

}  // namespace Morvex
