#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/GpuObject.h"
#include "engine/scene/Asset.h"

namespace Morvex {

struct BoneWeight {
    std::array<int, 4> indices{};
    std::array<float, 4> weights{};
};

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// Triangles, clockwise seen from the front, in one or more sub-meshes. Changes show at the next draw, and refilling
/// allocates nothing once it has grown. A channel that has not one value for each vertex is left out of the draw.
class Mesh final : public Asset {
public:
    static constexpr int kUvChannels = 4;
    static constexpr int kMaxBones = 256;

    /// Shared: never change or destroy it. One unit across; the plane is 10, and capsule and cylinder are 2 high.
    static Ref<Mesh> Primitive(PrimitiveType type);
    Ref<Mesh> Clone() const;
    /// Leaves one empty sub-mesh.
    void Clear();

    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector4>& tangents() const { return _tangents; }
    const std::vector<Color32>& colors32() const { return _colors; }
    const std::vector<Vector4>& uvs(int channel) const;
    std::vector<Vector2> uv(int channel = 0) const;
    const std::vector<BoneWeight>& boneWeights() const { return _boneWeights; }
    const std::vector<Matrix4x4>& bindposes() const { return _bindposes; }

    /// Recalculates the bounds.
    void SetVertices(std::span<const Vector3> vertices);
    void SetNormals(std::span<const Vector3> normals);
    void SetTangents(std::span<const Vector4> tangents);
    void SetColors(std::span<const Color32> colors);
    void SetUVs(int channel, std::span<const Vector2> uvs);
    void SetUVs(int channel, std::span<const Vector4> uvs);
    /// Throws for a bone index that is negative or not below kMaxBones.
    void SetBoneWeights(std::span<const BoneWeight> weights);
    void SetBindposes(std::span<const Matrix4x4> bindposes);

    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void SetSubMeshCount(int count);
    const std::vector<int>& GetTriangles(int subMesh) const;
    /// Those of all sub-meshes.
    std::vector<int> triangles() const;
    /// Set the vertices first: this throws for an index that names none.
    void SetTriangles(std::span<const int> indices, int subMesh = 0);

    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    void RecalculateBounds();
    void RecalculateNormals();

    /// Differs from its last value whenever vertices or triangles may have changed.
    uint32_t version() const { return _version; }
    /// For the renderer: brings the driver's copy up to date and binds it. False when indices outrun the vertices.
    bool Bind();

private:
    void OnDestroy() override;
    void Upload();
    template <class T>
    void Assign(std::vector<T>& channel, std::span<const T> values);

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Color32> _colors;
    std::array<std::vector<Vector4>, kUvChannels> _uvs;
    std::vector<BoneWeight> _boneWeights;
    std::vector<Matrix4x4> _bindposes;
    std::vector<std::vector<int>> _subMeshes{1};
    Bounds _bounds;

    uint32_t _version = 1;
    uint32_t _uploadedVersion = 0;
    bool _drawable = false;
    GpuObject _vertexArray, _vertexBuffer, _indexBuffer;
};

}  // namespace Morvex
