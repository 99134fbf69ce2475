/*
 * Turns a list of blades into a tree at import, then draws the visible part of it in instanced
 * batches. In each late update, Gather collects matrices and shader values from the tree for one
 * camera's view, and Draw sends them off in slices, so Gather must come first. Apart from that,
 * the enabled colliders share one list, from which the first to update in a frame publishes the
 * leading spheres to all shaders.
 */
#include "render/ground/QmrGrasses.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

struct GrassColliders {
    std::vector<QmrGrassCollider*> mColliders;  // those that are enabled
    Ref<Transform> target;
    int64_t publishedFrame = -1;
};

}  // namespace

ImportStep QmrGrassesData::Import(ImportSource& source) {
    std::vector<std::array<float, 6>> records;
    FromJson(records, source.record);
    std::vector<Matrix4x4> blades;
    for (const auto& [x, y, z, heading, width, height] : records) {
        // `width` serves for both x and z, so a blade is scaled evenly around its stem. The record
        // [1, 0, 2, 90, 0.5, 1.2] gives a blade at (1, 0, 2), turned 90 degrees about the vertical
        // and scaled by (0.5, 1.2, 0.5).
        blades.push_back(Math::TRS({x, y, z}, Math::AngleAxis(heading, kUp), {width, height, width}));
    }
    // The tree is built before this step is returned, and the step only creates the asset. It
    // moves the tree out of its capture, hence `mutable`, so it can deliver the tree just once.
    return [tree = QmrOcTree::Build(blades)](ImportContext&) mutable -> Ref<Object> {
        const auto data = Create<QmrGrassesData>();
        data->tree = std::move(tree);
        return data;
    };
}

void GrassCacheInfoScriptableObject::Describe(Fields<GrassCacheInfoScriptableObject>& fields) {
    fields.Add("grassPrefab", &GrassCacheInfoScriptableObject::grassPrefab);
    fields.Add("matrixList", &GrassCacheInfoScriptableObject::matrixList);
}

void QmrGrasses::Describe(Fields<QmrGrasses>& fields) {
    fields.Add("data", &QmrGrasses::data);
    fields.Add("grassPrefab", &QmrGrasses::grassPrefab);
    fields.Add("farClipPlane", &QmrGrasses::farClipPlane);
    fields.Add("windDirect", &QmrGrasses::windDirect);
    fields.Add("windPower", &QmrGrasses::windPower);
    fields.Add("windSpeed", &QmrGrasses::windSpeed);
    fields.Add("receiveShadows", &QmrGrasses::receiveShadows);
    fields.Add("bakedTextre", &QmrGrasses::bakedTextre);
    fields.Add("bakedCamera", &QmrGrasses::bakedCamera);
    fields.Add("targetCamera", &QmrGrasses::targetCamera);
    fields.Add("onlyMainCamera", &QmrGrasses::onlyMainCamera);
}

// Refreshes the positions from the matrices and draws new random values. Blades stay in the nodes
// they were sorted into and the boxes are not refitted, so a blade moved out of its node's box is
// no longer gathered. The data is an asset, so other components that refer to it see the change
// too.
void QmrGrasses::Reload() {
    if (!data) return;
    data->tree.fitPosition();
    data->tree.InitRandom();
}

void QmrGrasses::OnLateUpdate() {
    if (!data || !grassPrefab || !Gpu::supportsInstancing()) return;
    const Ref<MeshFilter> filter = grassPrefab->GetComponent<MeshFilter>();
    const Ref<Material> material = grassPrefab->sharedMaterial();
    const Ref<Camera> camera = targetCamera ? targetCamera : Camera::main();
    if (!filter || !filter->sharedMesh() || !material || !camera) return;

    material->SetEnableInstancing(true);
    Gather(*camera);
    Draw(*filter->sharedMesh(), *material);
}

void QmrGrasses::Gather(Camera& camera) {
    // The camera lends its view with this component's own draw distance. Its far plane is put back
    // as soon as the frustum is taken, so the camera's own rendering is not cut short.
    const float ownDistance = std::exchange(camera.farClipPlane, farClipPlane);
    const Frustum planes = camera.frustum();
    camera.farClipPlane = ownDistance;
    // The query appends, so without this reset the blades of earlier frames would be drawn again.
    // The vectors keep their size for reuse.
    _gathered.count = 0;
    data->tree.GetInBounds(planes, _gathered);
}

void QmrGrasses::Draw(Mesh& mesh, Material& material) {
    if (!bakedTextre) bakedTextre = Texture2D::whiteTexture();
    // The wind is a forward vector turned about the vertical, so its y carries nothing and the
    // shader gets only x and z.
    const Vector3 wind = Math::AngleAxis(windDirect, kUp) * kForward;
    _block.SetTexture("_BakedGroundTexture", bakedTextre);
    _block.SetMatrix("_WorldPosToBakedMapMatrix", bakedCamera);
    _block.SetVector("_WindData", {wind.x, wind.z, windPower, windSpeed});

    // A shader takes the values four to a vector, so the array is always whole.
    std::array<float, Graphics::kMaxInstances + 1> grassData{};
    // One draw takes at most kMaxInstances blades. If that were 1000, 2500 blades would go out as
    // 1000, 1000 and 500. `start` indexes both gathered arrays, which must stay parallel.
    for (size_t start = 0; start < _gathered.count; start += Graphics::kMaxInstances) {
        const size_t count = std::min(Graphics::kMaxInstances, _gathered.count - start);
        std::copy_n(&_gathered.customData[start], count, grassData.begin());
        _block.SetFloatArray("_GrassData", grassData);
        Graphics::DrawMeshInstanced(mesh, 0, material, {&_gathered.matrices[start], count},
                                    {.properties = &_block, .castShadows = false, .receiveShadows = receiveShadows});
    }
}

void QmrGrassCollider::Describe(Fields<QmrGrassCollider>& fields) {
    fields.Add("important", &QmrGrassCollider::important);
    fields.Add("radius", &QmrGrassCollider::radius);
}

Ref<Transform>& QmrGrassCollider::target() { return Service<GrassColliders>().target; }

void QmrGrassCollider::OnEnable() { Service<GrassColliders>().mColliders.push_back(this); }
// The list holds raw pointers, so a collider has to leave it before it goes away.
void QmrGrassCollider::OnDisable() { std::erase(Service<GrassColliders>().mColliders, this); }

void QmrGrassCollider::OnLateUpdate() {
    // The exchange stores the current frame and gives back the one published last. The first
    // collider to get here in a frame finds an older number and goes on; the others find their own
    // frame and return.
    if (std::exchange(Service<GrassColliders>().publishedFrame, Time::frameCount()) == Time::frameCount()) return;
    Sort();
    std::array<Vector4, kMaxCount> arrays{};
    Shader::globals().SetFloat("_RoleCount", GetData(arrays));
    Shader::globals().SetVectorArray("_RolesPosition", arrays);
}

void QmrGrassCollider::Sort() {
    // Sorts by descending pairs of importance and negated distance. Spheres of importance 100 at 3
    // and 8 units and one of 200 at 50 units give (200, -50), (100, -3), (100, -8), in that order.
    // NaN has no place in an ordering and would break the sort, so such a sphere goes last among
    // its equals.
    std::ranges::sort(Service<GrassColliders>().mColliders, std::greater(), [](const QmrGrassCollider* collider) {
        const float distance = target() ? glm::distance(target()->position(), collider->transform()->position()) : 0;
        return std::pair(collider->important, std::isnan(distance) ? -Math::kInfinity : -distance);
    });
}

size_t QmrGrassCollider::GetData(std::array<Vector4, kMaxCount>& arrays) {
    const auto& colliders = Service<GrassColliders>().mColliders;
    // Takes the front of the list, so Sort must have run. Slots past `count` keep the zeros of the
    // caller's array.
    const size_t count = std::min(kMaxCount, colliders.size());
    for (size_t i = 0; i < count; ++i) arrays[i] = {colliders[i]->transform()->position(), colliders[i]->radius};
    return count;
}

}  // namespace Tavlo
