#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace Morvex {

/// Draws a mesh bent by bones: a vertex goes through each of its bones' bind pose and then follows that bone. Vertices
/// of a missing bone stay with the renderer's own object.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    const Ref<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh);
    /// In the order of the mesh's bind poses.
    const std::vector<Ref<Transform>>& bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }
    /// Names the skeleton's root for whoever asks. The bounds follow every bone, so drawing has no need of it.
    const Ref<Transform>& rootBone() const { return _rootBone; }
    void SetRootBone(Ref<Transform> bone) { _rootBone = std::move(bone); }

    /// Fills `baked` with the vertices and triangles as they are drawn now, in the space of the renderer's object.
    void BakeMesh(Mesh& baked);

    Bounds bounds() const override;
    void Submit(DrawList& list) override;

private:
    /// For each bone, the box around the vertices that it moves.
    const std::vector<std::optional<Bounds>>& BoneBoxes() const;
    Matrix4x4 MeshToWorld(size_t bone) const;
    void UpdateSkin();

    Ref<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;

    std::vector<Matrix4x4> _skin;
    mutable std::vector<std::optional<Bounds>> _boneBoxes;
    mutable uint32_t _boxedVersion = 0;
};

}  // namespace Morvex
