#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace Morvex {

/// Holds the mesh that the MeshRenderer beside it draws.
class MeshFilter final : public Component {
public:
    static void Describe(Fields<MeshFilter>& fields);

    const Ref<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }
    /// First replaces a shared mesh by a copy, or none by an empty mesh. That goes with the filter unless something
    /// else holds it.
    Ref<Mesh> mesh();

private:
    void OnDestroy() override;

    Ref<Mesh> _mesh;
    Ref<Mesh> _copy;
};

class MeshRenderer final : public Renderer {
public:
    Bounds bounds() const override;
    void Submit(DrawList& list) override;

private:
    Mesh* FindMesh() const;

    mutable Ref<MeshFilter> _filter;
};

/// A new object that draws a primitive mesh, with the shared lit material unless another is given.
Ref<GameObject> CreatePrimitive(PrimitiveType type, const Ref<Material>& material = nullptr);

}  // namespace Morvex
