/*
 * Keeps a mesh as separate arrays in ordinary memory and copies them to the driver when a draw
 * needs them. The setters of drawn data check their input, fill an array through `Assign` and so
 * raise `_version`. `Bind` compares that with `_uploadedVersion` and calls `Upload` if they
 * differ, so several edits between two draws cost one upload. Set vertices before triangles, whose
 * indices are checked against them. Fewer vertices later can still leave indices too high, which
 * `RecalculateNormals` skips and `Bind` answers with false.
 */
#include "engine/graphics/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/VertexLayout.h"

namespace Morvex {
namespace {

constexpr int kMaxSubMeshes = 1024;

// `what` completes the error's sentence: bone index 256 gives "The mesh has no room for bone 256".
size_t Checked(int index, size_t count, std::string_view what) {
    if (index < 0 || static_cast<size_t>(index) >= count) throw Error("The mesh has no {} {}", what, index);
    return index;
}

}  // namespace

template <class T>
void Mesh::Assign(std::vector<T>& channel, std::span<const T> values) {
    // A caller may pass back the array it got from a getter, perhaps shortened. `assign` must not
    // read from the vector it overwrites, so a span that starts at the channel's own data only
    // sets the length.
    if (values.data() == channel.data()) {
        channel.resize(values.size());
    } else {
        channel.assign(values.begin(), values.end());
    }
    ++_version;
}

// The copy starts at version 1 with nothing uploaded, so its first Bind makes driver objects of
// its own. The bounds are copied, not recalculated, which keeps those given to SetBounds.
Ref<Mesh> Mesh::Clone() const {
    const Ref<Mesh> copy = Create<Mesh>();
    copy->SetName(name());
    copy->_vertices = _vertices;
    copy->_normals = _normals;
    copy->_tangents = _tangents;
    copy->_colors = _colors;
    copy->_uvs = _uvs;
    copy->_boneWeights = _boneWeights;
    copy->_bindposes = _bindposes;
    copy->_subMeshes = _subMeshes;
    copy->_bounds = _bounds;
    return copy;
}

void Mesh::Clear() {
    // Raises the version and resets the bounds, so the lines below need to do neither.
    SetVertices({});
    _normals.clear();
    _tangents.clear();
    _colors.clear();
    for (auto& channel : _uvs) channel.clear();
    _boneWeights.clear();
    _bindposes.clear();
    _subMeshes.resize(1);
    _subMeshes[0].clear();
}

const std::vector<Vector4>& Mesh::uvs(int channel) const { return _uvs[Checked(channel, kUvChannels, "uv channel")]; }
std::vector<Vector2> Mesh::uv(int channel) const { return {uvs(channel).begin(), uvs(channel).end()}; }

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    Assign(_vertices, vertices);
    RecalculateBounds();
}

void Mesh::SetNormals(std::span<const Vector3> normals) { Assign(_normals, normals); }
void Mesh::SetTangents(std::span<const Vector4> tangents) { Assign(_tangents, tangents); }
void Mesh::SetColors(std::span<const Color32> colors) { Assign(_colors, colors); }

// Bind poses reach the driver with each draw's bones. They leave the version alone, or every step of a shape slider
// would upload all the vertices again.
void Mesh::SetBindposes(std::span<const Matrix4x4> bindposes) {
    _bindposes = std::vector(bindposes.begin(), bindposes.end());
}

void Mesh::SetUVs(int channel, std::span<const Vector4> uvs) {
    Assign(_uvs[Checked(channel, kUvChannels, "uv channel")], uvs);
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
    // Checks the channel, empties it and raises the version, so the loop may index `_uvs`
    // directly.
    SetUVs(channel, std::span<const Vector4>());
    for (const Vector2 uv : uvs) _uvs[channel].emplace_back(uv, 0, 0);
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
    // Checked in full before the channel is touched, so a throw leaves the mesh as it was.
    for (const BoneWeight& weight : weights) {
        for (const int bone : weight.indices) Checked(bone, kMaxBones, "room for bone");
    }
    Assign(_boneWeights, weights);
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1 || count > kMaxSubMeshes) throw Error("A mesh has 1 to {} sub-meshes, not {}", kMaxSubMeshes, count);
    // Shrinking drops the triangles of the last sub-meshes; growing adds empty ones.
    _subMeshes.resize(count);
    ++_version;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    return _subMeshes[Checked(subMesh, _subMeshes.size(), "sub-mesh")];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& indices : _subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    // RecalculateNormals reads indices in threes without looking for the end, so a partial
    // triangle must not get in.
    if (indices.size() % 3 != 0) throw Error("{} indices do not make whole triangles", indices.size());
    for (const int index : indices) Checked(index, _vertices.size(), "vertex");
    Assign(_subMeshes[Checked(subMesh, _subMeshes.size(), "sub-mesh")], indices);
}

void Mesh::RecalculateBounds() {
    // Starting from the first vertex instead of zero keeps the origin out of the box of a mesh
    // that lies elsewhere. Without vertices both corners are zero.
    Vector3 min = _vertices.empty() ? Vector3() : _vertices[0], max = min;
    for (const Vector3& vertex : _vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    _bounds = Bounds::FromMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), {});
    for (const auto& indices : _subMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // These indices were valid when set, but the vertices may have become fewer since.
            if (std::max({a, b, c}) >= vertexCount()) continue;
            // The cross product is as long as twice the triangle's area, so large triangles weigh
            // more in the sum at a shared corner. For a = (0,0,0), b = (0,0,1), c = (1,0,0) it is
            // (0,1,0), towards the side from which the corners run clockwise.
            const Vector3 byArea = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            for (const int corner : {a, b, c}) _normals[corner] += byArea;
        }
    }
    // A vertex without triangles, or whose triangles cancel out, has a zero sum that cannot be
    // normalized.
    for (Vector3& normal : _normals) normal = glm::length(normal) > 0 ? glm::normalize(normal) : kUp;
    ++_version;
}

bool Mesh::Bind() {
    if (!_vertexArray) {
        _vertexArray = GpuObject(GpuObject::Kind::VertexArray);
        _vertexBuffer = GpuObject(GpuObject::Kind::Buffer);
        _indexBuffer = GpuObject(GpuObject::Kind::Buffer);
    }
    // Must come before Upload: the vertex array records the index buffer binding and the attribute
    // pointers set there.
    glBindVertexArray(_vertexArray.name());
    // The versions start as 1 and 0, so the first Bind uploads even an untouched mesh.
    if (std::exchange(_uploadedVersion, _version) != _version) Upload();
    return _drawable;
}

void Mesh::Upload() {
    size_t indexBytes = 0;
    _drawable = true;
    for (const auto& indices : _subMeshes) {
        indexBytes += indices.size() * sizeof(int);
        // An empty list has no maximum, so it is tested first. One index too high in any sub-mesh
        // makes the whole mesh undrawable.
        _drawable &= indices.empty() || std::ranges::max(indices) < vertexCount();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, nullptr, GL_STATIC_DRAW);
    // The sub-meshes lie end to end in one buffer: with 6 and 3 indices, the second starts at byte
    // 24 of 36.
    for (size_t offset = 0; const auto& indices : _subMeshes) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, indices.size() * sizeof(int), indices.data());
        offset += indices.size() * sizeof(int);
    }
    _indexBuffer.SetBytes(indexBytes);

    struct Stream {
        std::span<const std::byte> bytes;
        unsigned attribute;
        GLint components;
        GLenum type;
    };
    // A channel whose length differs from the vertex count becomes an empty stream, which takes no
    // space and switches its attribute off below.
    const auto stream = [this](const auto& channel, unsigned attribute, GLint components, GLenum type = GL_FLOAT) {
        return Stream{std::as_bytes(std::span(channel).first(channel.size() == _vertices.size() ? channel.size() : 0)),
                      attribute, components, type};
    };
    const Stream streams[] = {
        stream(_vertices, kPositionAttribute, 3),
        stream(_normals, kNormalAttribute, 3),
        stream(_tangents, kTangentAttribute, 4),
        stream(_colors, kColorAttribute, 4, GL_UNSIGNED_BYTE),
        stream(_uvs[0], kFirstUvAttribute, 4),
        stream(_uvs[1], kFirstUvAttribute + 1, 4),
        stream(_uvs[2], kFirstUvAttribute + 2, 4),
        stream(_uvs[3], kFirstUvAttribute + 3, 4),
        stream(_boneWeights, kBoneIndexAttribute, 4, GL_INT),
    };

    size_t vertexBytes = 0;
    // The streams follow each other instead of interleaving. Three vertices with normals take 36 +
    // 36 bytes, and the normals start at offset 36.
    for (const Stream& each : streams) vertexBytes += each.bytes.size();
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.name());
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_STATIC_DRAW);
    _vertexBuffer.SetBytes(vertexBytes);

    // The weights share a stream with the bone indices and have no entry of their own, so they are
    // off unless that stream turns them on.
    glDisableVertexAttribArray(kBoneWeightAttribute);
    for (size_t offset = 0; const auto& [bytes, attribute, components, type] : streams) {
        if (bytes.empty()) {
            glDisableVertexAttribArray(attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        glEnableVertexAttribArray(attribute);
        if (attribute == kBoneIndexAttribute) {
            glVertexAttribIPointer(attribute, components, type, sizeof(BoneWeight), reinterpret_cast<void*>(offset));
            glEnableVertexAttribArray(kBoneWeightAttribute);
            glVertexAttribPointer(kBoneWeightAttribute, 4, GL_FLOAT, false, sizeof(BoneWeight),
                                  reinterpret_cast<void*>(offset + offsetof(BoneWeight, weights)));
        } else {
            // Bytes are normalized, so a color value of 255 arrives as 1.0. A stride of 0 means
            // tightly packed.
            glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, 0, reinterpret_cast<void*>(offset));
        }
        offset += bytes.size();
    }
}

void Mesh::OnDestroy() {
    _vertexArray = {};
    _vertexBuffer = {};
    _indexBuffer = {};
}

}  // namespace Morvex
