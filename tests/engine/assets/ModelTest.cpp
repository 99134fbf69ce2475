/*
 * Checks that glTF models arrive the right way round, with working bones and animation, and that
 * files which cannot be used are refused by name. The first test builds a small model by hand,
 * packs it and checks single pixels of the drawn scene. The other two open folders of sample
 * models installed on the machine, so they depend on that directory being there.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFiles.h"
#include "engine/assets/SceneRequest.h"
#include "engine/base/File.h"
#include "engine/scene/Hierarchy.h"
#include "support/Content.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

constexpr char kOtherPeoplesModels[] = "/usr/share/assimp/models/glTF2";

using Models = PixelTest;

// The bundle has the same name whatever the folder, so only the file name in an error tells which
// model it is about.
std::shared_ptr<AssetBundle> OpenFolder(const std::string& path) {
    return std::make_shared<AssetBundle>("models.ab", BundleFiles::OpenFolder(path));
}

TEST_F(Models, APackedSceneShowsItsModelUprightAndUnmirrored) {
    // Two counter-clockwise triangles that face +z, a little to the right: x, y, z, u, v, with v from the top.
    const float kVertices[] = {0, -1, 0, 0, 1, 1, -1, 0, 1, 1, 1, 1, 0, 1, 0,
                               0, -1, 0, 0, 1, 1, 1,  0, 1, 0, 0, 1, 0, 0, 0};
    // Six vertices of five floats make 6 * 5 * 4 = 120 bytes, 20 from one to the next, and u and v
    // begin at byte 12, after x, y and z. These numbers appear again in the glTF text and must
    // change with the array.
    InstallContent(*this, {{"s.ab/card.bin", std::string(reinterpret_cast<const char*>(kVertices), sizeof(kVertices))},
                           {"s.ab/corners.png", std::string(AsText(FourCorners(16).EncodePng()))},
                           {"s.ab/Card.gltf", R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
            "nodes": [{"mesh": 0, "translation": [-0.25, 0, 0]}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "material": 0}]}],
            "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}, "extensions": {"KHR_materials_unlit": {}}}],
            "textures": [{"source": 0}], "images": [{"uri": "corners.png"}],
            "buffers": [{"uri": "card.bin", "byteLength": 120}],
            "bufferViews": [{"buffer": 0, "byteLength": 120, "byteStride": 20}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 6, "type": "VEC3"},
                          {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 6, "type": "VEC2"}]})"},
                           {"s.ab/show.scene.json", R"({"children": [{"template": "Card"}, {"components": {
            "Transform": {"localPosition": [0, 0, 5], "localRotation": [0, 180, 0]},
            "Camera": {"orthographic": true, "orthographicSize": 1, "clearFlags": 2, "backgroundColor": "#000"}}}]})"}});
    const auto bundle = std::make_shared<AssetBundle>("s.ab", BundleFiles::OpenArchive(folder / "package/s.ab"));
    SceneRequest request(*bundle, "show");
    ASSERT_TRUE(StepUntil([&] { return request.Update(); }));
    ASSERT_EQ(request.error(), "");

    const Picture frame = DrawFrame();
    // The card spans x from -0.25 to 0.75 as the camera sees it. In a frame 64 pixels wide that
    // shows 2 units, this is pixels 24 to 56, with the picture's middle at 40. Columns 32 and 48
    // therefore hit its left and right halves, and 16 misses it. Mirrored, the card would cover 8
    // to 40 and the last check would not find black.
    EXPECT_TRUE(SameColor(frame.at(32, 48), Colors::kRed));
    EXPECT_TRUE(SameColor(frame.at(48, 48), Colors::kGreen));
    EXPECT_TRUE(SameColor(frame.at(32, 16), Colors::kBlue));
    EXPECT_TRUE(SameColor(frame.at(16, 16), Colors::kBlack));
}

TEST_F(Models, ASkinComesWithItsBonesAndClip) {
    const auto bundle = OpenFolder(std::string(kOtherPeoplesModels) + "/simple_skin");
    const auto model = Instantiate(*bundle->LoadAsset<GameObject>("simple_skin"));
    const auto skinned = model->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_EQ(skinned->bones().size(), 2u);
    // The bones must belong to the copy, not to the asset it was made from, or animating the copy
    // would not move its skin.
    EXPECT_TRUE(skinned->bones()[1]->IsChildOf(*model->transform()));

    // The file turns its second joint a quarter counter-clockwise, seen from +z: up goes to -x, which is our +x.
    const auto clip = bundle->LoadAsset<AnimationClip>("simple_skin/Clip0");
    const AnimationTrack& track = clip->tracks().at(0);
    // A track finds its target by a path from the model's root, which must lead to the very bone
    // that the skin uses.
    EXPECT_EQ(model->transform()->Find(track.path), skinned->bones()[1]);
    const Vector4 key = track.Sample(1);
    // The sampled key holds x, y, z, w, while the quaternion's constructor takes w first.
    EXPECT_TRUE(Near(Quaternion(key.w, key.x, key.y, key.z) * kUp, kRight, 0.01f));
}

// Loads whatever samples the directory holds. Files not listed at the end may load or fail, as
// long as the failure is an error that can be caught.
TEST_F(Models, OtherPeoplesFilesLoadOrAreRefused) {
    SpawnCamera(false);
    std::map<std::string, std::string> errors;
    for (const std::string& path : Directory::ListFiles(kOtherPeoplesModels)) {
        if (!path.ends_with(".gltf") && !path.ends_with(".glb")) continue;
        // Each model gets a bundle on its own folder, so that the buffers and pictures it names
        // are found beside it.
        const auto bundle = OpenFolder(Path::Combine(kOtherPeoplesModels, Path::GetDirectoryName(path)));
        errors[path] = ErrorOf([&] { Destroy(Instantiate(*bundle->LoadAsset<GameObject>(Path::GetFileName(path)))); });
        Step();
    }
    for (const char* good :
         {"BoxTextured-glTF/BoxTextured.gltf", "BoxTextured-glTF-Binary/BoxTextured.glb",
          "BoxTextured-glTF-Embedded/BoxTextured.gltf", "2CylinderEngine-glTF-Binary/2CylinderEngine.glb"}) {
        // at() throws for a path that was never tried, so a sample that is not installed fails the
        // test instead of passing unnoticed.
        EXPECT_EQ(errors.at(good), "");
    }
    for (const char* bad : {"IndexOutOfRange/IndexOutOfRange.gltf", "MissingBin/BoxTextured.gltf",
                            "RecursiveNodes/RecursiveNodes.gltf", "draco/2CylinderEngine.gltf"}) {
        EXPECT_THAT(errors.at(bad), HasSubstr(Path::GetFileName(bad)));
    }
}

}  // namespace
}  // namespace Testing
