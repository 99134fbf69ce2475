/*
 * Gives PhysicsWorld the triangles of a mesh as a flat list of scaled corners, three to a
 * triangle. Assigning a mesh has the shape built again.
 */
#include "engine/graphics/Mesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace Morvex {

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("sharedMesh", &MeshCollider::_mesh);
}

Ref<Mesh> MeshCollider::sharedMesh() const { return _mesh; }

void MeshCollider::SetSharedMesh(const Ref<Mesh>& mesh) {
    _mesh = mesh;
    ShapeChanged();
}

ColliderShape MeshCollider::MakeShape(Vector3 scale) const {
    ColliderShape shape{ColliderShape::Kind::Triangles};
    if (!_mesh) return shape;
    for (const int index : _mesh->triangles()) {
        // One index past the vertices discards the corners gathered so far; the empty list, as
        // with no mesh, leaves the collider without a shape.
        if (index >= _mesh->vertexCount()) return {ColliderShape::Kind::Triangles};
        shape.corners.push_back(_mesh->vertices()[index] * scale);
    }
    return shape;
}

}  // namespace Morvex
