#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"

namespace Morvex {

struct ImportSource;

/// A model as plain data in the engine's own space. Every index in it is valid, or -1 for none.
struct ModelData {
    /// Reads glTF 2.0, as text or binary. Safe on any thread. Throws for whatever is malformed.
    static ModelData FromGltf(const ImportSource& source);

    struct TextureData {
        std::string name;
        Picture picture;
        FilterMode filterMode = FilterMode::Bilinear;
        TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    };
    struct MaterialData {
        std::string name;
        Color color = Colors::kWhite;
        Color emission = Colors::kBlack;
        int texture = -1;
        bool unlit = false;
        bool doubleSided = false;
        bool blended = false;
        std::optional<float> cutoff;
    };
    struct SubMesh {
        std::vector<int> triangles;
        int material = -1;
    };
    /// A channel is empty or has one value for each vertex.
    struct MeshData {
        std::string name;
        std::vector<Vector3> vertices, normals;
        std::vector<Vector4> tangents;
        std::vector<Color32> colors;
        std::array<std::vector<Vector2>, Mesh::kUvChannels> uvs;
        std::vector<BoneWeight> boneWeights;
        std::vector<SubMesh> subMeshes;
    };
    struct Skin {
        std::vector<int> joints;
        std::vector<Matrix4x4> bindposes;
    };
    struct Node {
        std::string name;  // unlike those of its siblings
        int parent = -1;   // an earlier node
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        int mesh = -1;
        int skin = -1;
    };
    struct Clip {
        std::string name;
        std::vector<AnimationTrack> tracks;
        std::vector<AnimationEvent> events;
        bool loop = false;
    };

    std::vector<TextureData> textures;
    std::vector<MaterialData> materials;
    std::vector<MeshData> meshes;
    std::vector<Skin> skins;
    std::vector<Node> nodes;
    std::vector<Clip> clips;
};

}  // namespace Morvex
