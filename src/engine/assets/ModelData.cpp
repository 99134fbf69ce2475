/*
 * Converts a parsed glTF file into ModelData, plain arrays that refer to each other by index.
 * Convert takes materials first, which pull in the textures they use, then meshes, then the nodes
 * of one scene. Skins and clips come last because they look nodes up in _places, which AddNodes
 * fills. Materials, meshes and skins keep the file's numbering, whereas nodes and textures are
 * renumbered. Points, rotations, tangents and matrices pass through the flip factors on their way
 * in, and malformed input ends the conversion with an Error.
 */
#include "engine/assets/ModelData.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/assets/GltfFile.h"
#include "engine/base/Strings.h"

namespace Morvex {
namespace {

// Bounds the recursion of AddNodes, and so that of PathOf. AddNodes also runs for an empty list of
// children, so nodes at depths 0 to 199 pass and one at depth 200 throws.
constexpr int kMaxDepth = 200;
/// Of all textures together: a small file can have one picture decoded for each of its samplers.
constexpr int64_t kMaxPixels = 4 * Picture::kMaxPixels;
constexpr float kGamma = 2.2f;

// glTF is right-handed. Turning x round makes it left-handed, and leaves a model facing +z.
constexpr Vector4 kFlipPoint{-1, 1, 1, 1};
// In the order x, y, z, w. Mirroring x keeps turns about x and reverses those about y and z: a
// quarter turn about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
constexpr Vector4 kFlipRotation{1, -1, -1, 1};
// The w holds the sign of the bitangent. Mirroring reverses the cross product of normal and
// tangent, so w has to change sign along with x.
constexpr Vector4 kFlipTangent{-1, 1, 1, -1};

Matrix4x4 ToMatrix(const double* numbers) {
    Matrix4x4 matrix;
    // Mirrors both the input and the output side of the matrix, so entries with exactly one x
    // index change sign. Entry 12, the x translation, is negated; entry 0 is multiplied by -1
    // twice and stays.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = numbers[i] * kFlipPoint[i / 4] * kFlipPoint[i % 4];
    return matrix;
}

Vector4 ToVector(const std::vector<double>& numbers, Vector4 vector) {
    // Components that the file leaves out keep the value passed in, and those past the fourth are
    // ignored. An emissive factor of three numbers thus keeps the alpha of 1 from its default.
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) vector[i] = numbers[i];
    return vector;
}

Color ToGamma(Vector4 linear) {
    // A linear 0.5 becomes about 0.73. Negative channels are raised to 0 first, since pow gives
    // NaN for a negative base with a fractional exponent. Alpha isn't converted.
    const auto convert = [](float channel) { return std::pow(std::max(channel, 0.f), 1 / kGamma); };
    return {convert(linear.r), convert(linear.g), convert(linear.b), linear.a};
}

std::string NameOr(const std::string& name, std::string_view kind, size_t index) {
    // PathOf joins node names with slashes, so a slash within a name would read as another level:
    // "a/b" becomes "a_b". An unnamed node 3 is called "Node3".
    return name.empty() ? fmt::format("{}{}", kind, index) : Strings::ReplaceAll(name, "/", "_");
}

class Converter {
public:
    // _places gets one entry for each node of the file, so _file has to be declared, and therefore
    // built, before it.
    explicit Converter(const ImportSource& source) : _file(source), _places(_file.nodes.size(), -1) {}

    ModelData Convert() {
        for (const auto& material : _file.materials) AddMaterial(material);
        for (const auto& mesh : _file.meshes) AddMesh(mesh);
        if (!_file.scenes.empty()) {
            // A default scene of -1 means none was named, and the first is taken. Without any
            // scene there are no nodes, and every entry of _places stays -1.
            AddNodes(GltfFile::At(_file.scenes, std::max(_file.defaultScene, 0), "scene").nodes, -1, 0);
        }
        for (const auto& skin : _file.skins) AddSkin(skin);
        for (const auto& animation : _file.animations) AddClip(animation);
        // Moves the result out, so a Converter serves for one conversion.
        return std::move(_model);
    }

private:
    std::vector<Vector4> ReadVectors(int accessor, Vector4 factor = Vector4(1)) {
        // Four numbers are asked for whatever the accessor holds, and the reader fills the rest
        // with 1. An RGB color therefore gets an alpha of 1.
        const std::vector<double> numbers = _file.ReadNumbers(accessor, 4);
        std::vector<Vector4> vectors(numbers.size() / 4);
        for (size_t i = 0; i < numbers.size(); ++i) vectors[i / 4][i % 4] = numbers[i] * factor[i % 4];
        return vectors;
    }

    int TextureFor(int index) {
        if (index < 0) return -1;
        const tinygltf::Texture& texture = GltfFile::At(_file.textures, index, "texture");
        // Two textures with the same image and sampler share one entry. The stored number is the
        // size of the list before the new entry is added, which is that entry's index.
        const auto [known, isNew] = _textures.try_emplace({texture.source, texture.sampler}, _model.textures.size());
        if (!isNew) return known->second;

        auto& data = _model.textures.emplace_back();
        data.picture = Picture::Decode(_file.ImageFile(texture.source));
        // Counted after decoding, and just for new entries, so a shared texture adds to the total
        // once.
        _pixels += std::ssize(data.picture.pixels);
        if (_pixels > kMaxPixels) throw Error("its textures are too large");
        data.name = NameOr(_file.images[texture.source].name, "Texture", index);
        if (texture.sampler >= 0) {
            const tinygltf::Sampler& sampler = GltfFile::At(_file.samplers, texture.sampler, "sampler");
            // Filters and wrap modes not tested here leave the defaults of TextureData. The
            // horizontal wrap mode stands for both directions.
            if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) data.filterMode = FilterMode::Point;
            if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) data.wrapMode = TextureWrapMode::Clamp;
            if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) data.wrapMode = TextureWrapMode::Mirror;
        }
        return known->second;
    }

    void AddMaterial(const tinygltf::Material& material) {
        const auto& surface = material.pbrMetallicRoughness;
        _model.materials.push_back(
            {.name = NameOr(material.name, "Material", _model.materials.size()),
             .color = ToGamma(ToVector(surface.baseColorFactor, Vector4(1))),
             .emission = material.emissiveTexture.index < 0 ? ToGamma(ToVector(material.emissiveFactor, {0, 0, 0, 1}))
                                                            : Colors::kBlack,
             .texture = TextureFor(surface.baseColorTexture.index),
             .unlit = material.extensions.contains("KHR_materials_unlit"),
             .doubleSided = material.doubleSided,
             .blended = material.alphaMode == "BLEND",
             .cutoff = material.alphaMode == "MASK" ? std::optional<float>(material.alphaCutoff) : std::nullopt});
    }

    // Joins the primitives into one vertex list, with a submesh for each one kept. If the first
    // has 100 vertices, index 7 of the second becomes 107.
    void AddMesh(const tinygltf::Mesh& source) {
        ModelData::MeshData mesh{.name = NameOr(source.name, "Mesh", _model.meshes.size())};
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // Points and lines are not drawn.
            if (primitive.mode < TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) continue;
            // Called for its check alone: the number is stored as it is and later indexes the list
            // of materials.
            if (primitive.material >= 0) GltfFile::At(_file.materials, primitive.material, "material");
            const size_t first = mesh.vertices.size();
            // Must come before ReadTriangles, which is given the number of vertices added here.
            AddVertices(primitive, mesh);
            mesh.subMeshes.push_back(
                {ReadTriangles(primitive, first, mesh.vertices.size() - first), primitive.material});
        }
        // Added even when no primitive was kept, so that the nodes' mesh numbers still fit.
        _model.meshes.push_back(std::move(mesh));
    }

    void AddVertices(const tinygltf::Primitive& primitive, ModelData::MeshData& mesh) {
        const size_t first = mesh.vertices.size();
        for (const Vector4 point : ReadVectors(primitive.attributes.at("POSITION"), kFlipPoint)) {
            mesh.vertices.push_back(point);
        }
        // Where only some of the primitives have a channel, the others get `absent`.
        const auto fill = [&](auto& channel, const std::string& name, auto absent, auto store) {
            const auto attribute = primitive.attributes.find(name);
            const bool present = attribute != primitive.attributes.end();
            // Keeps each channel either empty or as long as the vertices. If 4 vertices without
            // normals are followed by 3 with them, the channel grows to 7, the first 4 get
            // `absent`, and the loop below fills entries 4 to 6. Later primitives without the
            // channel are padded too.
            if (present || !channel.empty()) channel.resize(mesh.vertices.size(), absent);
            if (!present) return;
            const std::vector<Vector4> values = ReadVectors(attribute->second);
            // Both too few and too many values end here, so the loop stays within the channel.
            if (first + values.size() != channel.size()) throw Error("{}: {} has the wrong length", mesh.name, name);
            for (size_t i = 0; i < values.size(); ++i) store(channel[first + i], values[i]);
        };
        fill(mesh.normals, "NORMAL", kUp, [](Vector3& to, Vector4 from) { to = from * kFlipPoint; });
        fill(mesh.tangents, "TANGENT", Vector4(), [](Vector4& to, Vector4 from) { to = from * kFlipTangent; });
        fill(mesh.colors, "COLOR_0", Colors::kWhite, [](Color32& to, Vector4 from) { to = ToGamma(from); });
        for (size_t i = 0; i < mesh.uvs.size(); ++i) {
            fill(mesh.uvs[i], fmt::format("TEXCOORD_{}", i), Vector2(),
                 [](Vector2& to, Vector4 from) { to = {from.x, 1 - from.y}; });
        }
        // Two attributes fill this one channel. Whichever is missing leaves its half of `rigid` in
        // place, so joints without weights put the full weight on the first.
        const BoneWeight rigid{.weights = {1}};
        fill(mesh.boneWeights, "JOINTS_0", rigid, [](BoneWeight& to, Vector4 from) {
            for (int i = 0; i < 4; ++i) to.indices[i] = Math::TruncateToInt(from[i]);
        });
        fill(mesh.boneWeights, "WEIGHTS_0", rigid, [](BoneWeight& to, Vector4 from) {
            const float sum = from.x + from.y + from.z + from.w;
            // Scales the weights to a sum of 1: (0.2, 0.2, 0, 0) becomes (0.5, 0.5, 0, 0). If the
            // sum is 0 nothing is divided, and the full first weight of `rigid` stays.
            for (int i = 0; i < 4 && sum > 0; ++i) to.weights[i] = from[i] / sum;
        });
    }

    std::vector<int> ReadTriangles(const tinygltf::Primitive& primitive, size_t first, size_t count) {
        std::vector<double> indices(count);
        // A primitive without indices uses its vertices in order.
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) indices = _file.ReadNumbers(primitive.indices, 1);

        std::vector<int> triangles;
        const auto add = [&](size_t a, size_t b, size_t c) {
            for (const size_t corner : {a, c, b}) {  // our front faces are clockwise
                // Checked against this primitive's own count, before `first` is added, so that a
                // triangle can't reach into another primitive's vertices.
                if (indices[corner] < 0 || indices[corner] >= count)
                    throw Error("there is no vertex {}", indices[corner]);
                triangles.push_back(static_cast<int>(first + indices[corner]));
            }
        };
        // Writing i + 2 on the left avoids wrapping below zero for an empty list. Leftover corners
        // are dropped: 7 indices in triangle mode give two triangles.
        for (size_t i = 0; i + 2 < indices.size(); i += primitive.mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
            switch (primitive.mode) {
                // Every other triangle of a strip winds the opposite way, so odd ones swap their
                // last two corners: 0, 1, 2 is followed by 1, 3, 2.
                case TINYGLTF_MODE_TRIANGLE_STRIP: add(i, i + 1 + i % 2, i + 2 - i % 2); break;
                case TINYGLTF_MODE_TRIANGLE_FAN: add(0, i + 1, i + 2); break;
                default: add(i, i + 1, i + 2);
            }
        }
        return triangles;
    }

    // Goes depth first and adds each node before its children, so a parent's index is always lower
    // than its child's.
    void AddNodes(const std::vector<int>& siblings, int parent, int depth) {
        if (depth > kMaxDepth) throw Error("its nodes nest too deeply");
        std::set<std::string> names;
        for (const int index : siblings) {
            const tinygltf::Node& source = GltfFile::At(_file.nodes, index, "node");
            if (_places[index] >= 0) throw Error("node {} has two parents, or is its own ancestor", index);
            if (source.mesh >= 0) GltfFile::At(_file.meshes, source.mesh, "mesh");
            if (source.skin >= 0) GltfFile::At(_file.skins, source.skin, "skin");

            ModelData::Node node{.name = NameOr(source.name, "Node", index), .parent = parent};
            while (!names.insert(node.name).second) node.name += fmt::format("_{}", index);
            node.mesh = std::max(source.mesh, -1);
            node.skin = std::max(source.skin, -1);
            ReadPlacement(source, node);
            // Set before the descent, so a node that turns up among its own descendants is found
            // to have a place already.
            _places[index] = std::ssize(_model.nodes);
            _model.nodes.push_back(std::move(node));
            AddNodes(source.children, _places[index], depth + 1);
        }
    }

    static void ReadPlacement(const tinygltf::Node& source, ModelData::Node& node) {
        // A full matrix takes precedence over separate translation, rotation and scale.
        if (source.matrix.size() == 16) {
            return Math::Decompose(ToMatrix(source.matrix.data()), node.position, node.rotation, node.scale);
        }
        const Vector4 rotation = ToVector(source.rotation, {0, 0, 0, 1}) * kFlipRotation;
        node.position = ToVector(source.translation, {}) * kFlipPoint;
        // glTF stores x, y, z, w, whereas this constructor takes w first.
        node.rotation = Math::Normalized(Quaternion(rotation.w, rotation.x, rotation.y, rotation.z));
        // Scale isn't flipped, since mirroring an axis leaves the stretch along it unchanged.
        node.scale = ToVector(source.scale, Vector4(1));
    }

    void AddSkin(const tinygltf::Skin& source) {
        if (source.joints.size() > Mesh::kMaxBones) throw Error("a skin has more than {} joints", Mesh::kMaxBones);
        ModelData::Skin& skin = _model.skins.emplace_back();
        // A joint that isn't in the scene is stored as -1 rather than refused here; ModelBuilder
        // throws if a skinned mesh needs it.
        for (const int joint : source.joints) skin.joints.push_back(GltfFile::At(_places, joint, "node"));
        skin.bindposes.resize(skin.joints.size(), Matrix4x4(1));
        // Without matrices the bind poses remain identity.
        if (source.inverseBindMatrices < 0) return;
        const std::vector<double> numbers = _file.ReadNumbers(source.inverseBindMatrices, 16);
        // Surplus matrices are tolerated, but each joint must have its 16 numbers for the loop
        // below.
        if (numbers.size() < skin.joints.size() * 16) throw Error("a skin has fewer matrices than joints");
        for (size_t i = 0; i < skin.joints.size(); ++i) skin.bindposes[i] = ToMatrix(&numbers[i * 16]);
    }

    std::string PathOf(int place) const {
        const ModelData::Node& node = _model.nodes[place];
        // Names from the topmost node down, such as "Hips/Spine/Head".
        return node.parent < 0 ? node.name : PathOf(node.parent) + "/" + node.name;
    }

    void AddClip(const tinygltf::Animation& animation) {
        ModelData::Clip clip{.name = NameOr(animation.name, "Clip", _model.clips.size())};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const int place = channel.target_node < 0 ? -1 : GltfFile::At(_places, channel.target_node, "node");
            // Channels for nodes outside the scene and for morph weights are skipped, whereas a
            // node number beyond the file's list has already thrown.
            if (place < 0 || channel.target_path == "weights") continue;
            clip.tracks.push_back(
                ReadTrack(GltfFile::At(animation.samplers, channel.sampler, "sampler"), channel.target_path));
            clip.tracks.back().path = PathOf(place);
        }
        if (animation.extras.IsObject()) ReadExtras(animation.extras, clip);
        _model.clips.push_back(std::move(clip));
    }

    AnimationTrack ReadTrack(const tinygltf::AnimationSampler& sampler, const std::string& property) {
        AnimationTrack track;
        // Any property other than rotation or scale is treated as a translation and mirrored like
        // a point.
        Vector4 factor = kFlipPoint;
        if (property == "rotation") {
            track.property = AnimationTrack::Property::Rotation;
            factor = kFlipRotation;
        } else if (property == "scale") {
            track.property = AnimationTrack::Property::Scale;
            factor = Vector4(1);
        }
        if (sampler.interpolation == "STEP") track.interpolation = AnimationTrack::Interpolation::Step;
        if (sampler.interpolation == "CUBICSPLINE") track.interpolation = AnimationTrack::Interpolation::CubicSpline;
        for (const double time : _file.ReadNumbers(sampler.input, 1)) track.times.push_back(time);
        // A cubic spline has an in-tangent, a value and an out-tangent for each time. One factor
        // suits all three because the flip is linear.
        track.values = ReadVectors(sampler.output, factor);
        return track;
    }

    static void ReadExtras(const tinygltf::Value& extras, ModelData::Clip& clip) {
        clip.loop = extras.Get("loop").IsBool() && extras.Get("loop").Get<bool>();
        // tinygltf returns a null value for a missing key, and its array length is 0, so a clip
        // without events skips the loop.
        for (size_t i = 0; i < extras.Get("events").ArrayLen(); ++i) {
            const tinygltf::Value& source = extras.Get("events").Get(static_cast<int>(i));
            if (!source.IsObject() || !source.Get("time").IsNumber())
                throw Error("{}: an event has no time", clip.name);
            AnimationEvent& event = clip.events.emplace_back();
            event.time = source.Get("time").GetNumberAsDouble();
            if (source.Has("functionName")) event.functionName = source.Get("functionName").Get<std::string>();
            event.stringParameter = source.Get("stringParameter").Get<std::string>();
        }
    }

    GltfFile _file;
    ModelData _model;
    std::vector<int> _places;                      // of the file's nodes among ours; -1 outside the scene
    std::map<std::pair<int, int>, int> _textures;  // by image and sampler
    int64_t _pixels = 0;
};

}  // namespace

ModelData ModelData::FromGltf(const ImportSource& source) { return Converter(source).Convert(); }

}  // namespace Morvex
