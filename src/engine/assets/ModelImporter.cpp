/*
 * Builds a GameObject hierarchy from a converted glTF model. ImportModel does the conversion at
 * once and returns a step, in which ModelBuilder makes the objects through the context. Build goes
 * through textures, materials, clips and nodes in that order, then adds renderers. Textures,
 * materials and nodes are appended to lists in ModelData's order, so the indices in ModelData
 * serve for these lists unchanged.
 */
#include "engine/assets/ModelImporter.h"

#include <map>

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/assets/ModelData.h"
#include "engine/base/Error.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Hierarchy.h"

namespace Morvex {
namespace {

// Serves both for lit materials from the file and for submeshes that name no material.
constexpr char kLitShader[] = "Morvex/Lit";

// Meant for one Build: it moves the pictures out of the model and adds to its lists without
// clearing them. It keeps references, so the model and the context must outlive it.
class ModelBuilder {
public:
    ModelBuilder(ModelData& model, ImportContext& context) : _model(model), _context(context) {}

    Ref<GameObject> Build() {
        for (auto& texture : _model.textures) AddTexture(texture);
        for (const auto& material : _model.materials) AddMaterial(material);
        for (const auto& clip : _model.clips) AddClip(clip);

        // A root of our own holds all top nodes, so a scene with several still gives a single
        // object. Clip paths start below it.
        const Ref<GameObject> root = _context.Own("", LoadHierarchy(Json::Object()));
        for (const ModelData::Node& node : _model.nodes) {
            // The parent's transform is already in _nodes, because ModelData lists parents before
            // their children.
            const Ref<Transform> parent = node.parent < 0 ? root->transform() : _nodes[node.parent];
            const Ref<Transform> transform = _nodes.emplace_back(GameObject::New(node.name, parent)->transform());
            transform->SetLocalPosition(node.position);
            transform->SetLocalRotation(node.rotation);
            transform->SetLocalScale(node.scale);
        }
        // A second pass, since a skin may have joints that come later in the list than the node
        // that uses it.
        for (size_t i = 0; i < _nodes.size(); ++i) {
            if (_model.nodes[i].mesh >= 0) AddRenderer(_model.nodes[i], *_nodes[i]->gameObject());
        }
        return root;
    }

private:
    void AddTexture(ModelData::TextureData& data) {
        const auto texture = _context.Make<Texture2D>(data.name, std::move(data.picture), true, false);
        texture->SetFilterMode(data.filterMode);
        texture->SetWrapMode(data.wrapMode);
        _textures.push_back(texture);
    }

    void AddMaterial(const ModelData::MaterialData& data) {
        const auto material = _context.Own(data.name, Material::New(data.unlit ? "Morvex/Unlit" : kLitShader));
        material->SetName(data.name);
        material->SetMainColor(data.color);
        material->SetColor("_EmissionColor", data.emission);
        if (data.texture >= 0) material->SetMainTexture(_textures[data.texture]);
        if (data.doubleSided) material->SetInt("_Cull", static_cast<int>(CullMode::Off));
        // A cutoff takes precedence over blending. With neither, the shader's own state and queue
        // are left alone.
        if (data.cutoff) {
            material->EnableKeyword("_ALPHATEST_ON");
            material->SetFloat("_Cutoff", *data.cutoff);
            material->SetRenderQueue(RenderQueue::kAlphaTest);
        } else if (data.blended) {
            // Mixes by alpha: at 0.25 the result is a quarter of this surface and three quarters
            // of what lies behind it.
            material->SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
            material->SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
            // Without depth writes, a transparent surface doesn't hide others that are drawn after
            // it.
            material->SetInt("_ZWrite", 0);
            material->SetOverrideTag("RenderType", "Transparent");
            material->SetRenderQueue(RenderQueue::kTransparent);
        }
        _materials.push_back(material);
    }

    void AddClip(const ModelData::Clip& data) {
        const auto clip = _context.Make<AnimationClip>(data.name);
        clip->SetLooping(data.loop);
        for (const AnimationTrack& track : data.tracks) clip->AddTrack(track);
        for (const AnimationEvent& event : data.events) clip->AddEvent(event);
    }

    /// Bind poses belong to our meshes, so there is one for each skin that the file's mesh is used with.
    Ref<Mesh> MeshFor(int index, int skin) {
        // The lookup adds an empty entry on first use, and filling `mesh` fills that entry. If
        // mesh 2 is used with skins 0 and 1 and once without a skin, the keys (2, 0), (2, 1) and
        // (2, -1) give three meshes.
        Ref<Mesh>& mesh = _meshes[{index, skin}];
        if (mesh) return mesh;
        const ModelData::MeshData& data = _model.meshes[index];
        mesh = _context.Make<Mesh>(data.name);
        mesh->SetVertices(data.vertices);
        mesh->SetNormals(data.normals);
        mesh->SetTangents(data.tangents);
        mesh->SetColors(data.colors);
        for (int i = 0; i < Mesh::kUvChannels; ++i) mesh->SetUVs(i, data.uvs[i]);
        // At least one submesh is set, even for a mesh whose primitives were all skipped.
        mesh->SetSubMeshCount(std::max<int>(data.subMeshes.size(), 1));
        for (int i = 0; i < std::ssize(data.subMeshes); ++i) mesh->SetTriangles(data.subMeshes[i].triangles, i);
        // Comes after the triangles, from which the normals are worked out. It applies only when
        // no primitive had normals.
        if (data.normals.empty()) mesh->RecalculateNormals();
        if (skin >= 0) {
            mesh->SetBoneWeights(data.boneWeights);
            mesh->SetBindposes(_model.skins[skin].bindposes);
        }
        return mesh;
    }

    void AddRenderer(const ModelData::Node& node, GameObject& object) {
        const ModelData::MeshData& data = _model.meshes[node.mesh];
        Ref<Renderer> renderer;
        // A skin has no effect on a mesh without bone weights, so that one is drawn as a rigid
        // mesh.
        if (node.skin >= 0 && !data.boneWeights.empty()) {
            std::vector<Ref<Transform>> bones;
            for (const int joint : _model.skins[node.skin].joints) {
                if (joint < 0) throw Error("{}: a joint lies outside the scene", node.name);
                // Bones follow the order of the skin's joints, as the bind poses do, so entry i of
                // one belongs to entry i of the other.
                bones.push_back(_nodes[joint]);
            }
            const auto skinned = object.AddComponent<SkinnedMeshRenderer>();
            skinned->SetSharedMesh(MeshFor(node.mesh, node.skin));
            // Has to read the first bone before the list is moved away on the next line.
            if (!bones.empty()) skinned->SetRootBone(bones.front());
            skinned->SetBones(std::move(bones));
            renderer = skinned;
        } else {
            object.AddComponent<MeshFilter>()->SetSharedMesh(MeshFor(node.mesh, -1));
            renderer = object.AddComponent<MeshRenderer>();
        }

        std::vector<Ref<Material>> materials;
        for (const ModelData::SubMesh& subMesh : data.subMeshes) {
            // One material for each submesh, in the same order, so that the two lists match by
            // position.
            materials.push_back(subMesh.material < 0 ? Material::Shared(kLitShader) : _materials[subMesh.material]);
        }
        renderer->SetSharedMaterials(std::move(materials));
    }

    ModelData& _model;
    ImportContext& _context;
    std::vector<Ref<Texture2D>> _textures;
    std::vector<Ref<Material>> _materials;
    std::vector<Ref<Transform>> _nodes;
    std::map<std::pair<int, int>, Ref<Mesh>> _meshes;
};

}  // namespace

ImportStep ImportModel(ImportSource& source) {
    // A malformed file throws here, before there is a step. The lambda is mutable because the
    // builder moves pictures out of the captured model.
    return [model = ModelData::FromGltf(source)](ImportContext& context) mutable -> Ref<Object> {
        return ModelBuilder(model, context).Build();
    };
}

}  // namespace Morvex
