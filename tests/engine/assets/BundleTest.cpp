#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFiles.h"
#include "engine/assets/SceneRequest.h"
#include "engine/base/File.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectStore.h"
#include "support/Content.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

constexpr char kShader[] = R"(@shader Test/Tinted
#include "surface.glsl"
@pass
@vertex
void main() { PassSurface(); }
@fragment
void main() { o_color = Albedo(); })";

class Bundles : public PixelTest {
protected:
    std::shared_ptr<AssetBundle> Open(const std::string& name) {
        return std::make_shared<AssetBundle>(name, BundleFiles::OpenArchive(folder / ("package/" + name)));
    }

    AssetRequest Finish(AssetBundle& bundle, const std::string& name) {
        AssetRequest request(bundle, name, ObjectType::Of<Object>());
        EXPECT_TRUE(StepUntil([&] { return request.Update(); }));
        return request;
    }

    void InstallSign() {
        InstallContent(*this, {{"paint.ab/Tinted.shader", kShader},
                               {"paint.ab/pictures/White.png", PngOf(4, 4, Colors::kWhite)},
                               {"paint.ab/Green.material.json",
                                R"({"shader": "Tinted", "properties": {"_MainTex": "white", "_Color": "#00ff00"}})"},
                               {"things.ab/Sign.json", R"({"components": {"MeshFilter": {"mesh": "builtin:Quad"},
                                    "MeshRenderer": {"materials": ["paint:Green"]}}})"}});
    }
};

TEST_F(Bundles, LoadingAndUnloadingLeavesNothingBehind) {
    InstallSign();
    SpawnCamera();
    const auto cycle = [&] {
        const auto paint = Open("paint.ab"), things = Open("things.ab");
        things->AddDependency(paint);
        const auto sign = Instantiate(*things->LoadAsset<GameObject>("Sign"));
        EXPECT_TRUE(SameColor(DrawFrame().at(32, 32), Colors::kGreen));
        Destroy(sign);
    };
    cycle();
    Step();
    const size_t objects = Service<ObjectStore>().count();
    const Gpu::Resources resources = Gpu::resources();
    for (int i = 0; i < 200; ++i) cycle();
    Step();
    EXPECT_EQ(Service<ObjectStore>().count(), objects);
    EXPECT_EQ(Gpu::resources(), resources);
    EXPECT_FALSE(Shader::Find("Test/Tinted"));
}

TEST_F(Bundles, ARequestBringsWhatItNamesAndSurvivesItsBundle) {
    InstallSign();
    const auto paint = Open("paint.ab");
    auto things = Open("things.ab");
    EXPECT_THAT(Finish(*Open("things.ab"), "Sign").error(), HasSubstr("finds no asset \"paint:Green\""));

    things->AddDependency(paint);
    const auto sign = Finish(*things, "sign").asset().As<GameObject>();
    EXPECT_EQ(sign->name(), "Sign");
    EXPECT_EQ(sign->GetComponent<Renderer>()->sharedMaterial()->mainTexture(), paint->LoadAsset<Texture>("White.png"));

    things = Open("things.ab");
    AssetRequest orphan(*things, "Sign", ObjectType::Of<GameObject>());
    things.reset();
    ASSERT_TRUE(StepUntil([&] { return orphan.Update(); }));
    EXPECT_THAT(orphan.error(), HasSubstr("unloaded"));
}

TEST_F(Bundles, ABadAssetNamesItsBundleFileAndField) {
    const std::tuple<std::string, std::string, std::string> kCases[] = {
        {"Field.json", R"({"components": {"Transform": {"colour": 1}}})", "colour"},
        {"Kind.json", R"({"components": {"MeshFilter": {"mesh": "builtin:White"}}})", "is no Mesh"},
        {"Loop.json", R"({"children": [{"template": "Loop"}]})", "refers to itself"},
        {"Cut.png", PngOf(64, 64, Colors::kRed).substr(0, 60), ""},
        {"Broken.shader", std::string(kShader) + " nonsense", "error"},
        {"Lost.material.json", R"({"shader": "Morvex/Lit", "properties": {"_MainTex": "Nothing"}})", "_MainTex"},
        {"Short.glb", "glTF1234", "cut short"},
        {"Escape.gltf", R"({"asset": {"version": "2.0"}, "buffers": [{"uri": "/etc/passwd", "byteLength": 1}]})",
         "no file"}};
    SourceFiles files;
    for (const auto& [name, content, reason] : kCases) files["bad.ab/" + name] = content;
    InstallContent(*this, files);

    const auto bundle = Open("bad.ab");
    for (const auto& [name, content, reason] : kCases) {
        const AssetRequest request = Finish(*bundle, name);
        EXPECT_FALSE(request.asset());
        EXPECT_THAT(request.error(), testing::AllOf(HasSubstr("bad.ab"), HasSubstr(name), HasSubstr(reason)));
    }
    Step();
    EXPECT_THAT(Scene::dormant()->GetRootGameObjects(), IsEmpty());
}

TEST_F(Bundles, ANodeChangesAndExtendsItsTemplate) {
    InstallContent(*this, {{"a.ab/Icon.png", PngOf(8, 4, Colors::kRed)},
                           {"a.ab/Icon.png.import", R"({"border": [1, 1, 2, 2]})"},
                           {"a.ab/Base.json", R"({"children": [{"name": "Mark", "components": {
                                "Transform": {"localPosition": [1, 2, 3]}, "SpriteRenderer": {"sprite": "Icon"}}}]})"},
                           {"a.ab/Pair.json", R"({"children": [{"template": "Base"}, {"name": "Big", "template": "Base",
                                "children": [{"name": "Mark", "components": {"SpriteRenderer": {"flipX": true}}},
                                             {"name": "Extra"}]}]})"}});
    const auto bundle = Open("a.ab");
    const Ref<Transform> pair = bundle->LoadAsset<Transform>("Pair");
    EXPECT_FALSE(pair->Find("Base/Mark")->GetComponent<SpriteRenderer>()->flipX);
    EXPECT_EQ(pair->Find("Big")->childCount(), 2);
    const auto changed = pair->Find("Big/Mark")->GetComponents<SpriteRenderer>();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(changed[0]->flipX);
    EXPECT_EQ(changed[0]->sprite->border(), Vector4(1, 1, 2, 2));
    EXPECT_EQ(changed[0]->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(Bundles, ASceneReplacesTheOthersOnlyWhenItLoads) {
    InstallContent(*this, {{"s.ab/good.scene.json", R"({"children": [{"name": "A"}, {"name": "B"}]})"},
                           {"s.ab/bad.scene.json", R"({"children": [{"size": 3}]})"}});
    const auto bundle = Open("s.ab");
    const auto old = GameObject::New("Old");
    EXPECT_THAT(ErrorOf([&] { LoadScene(*bundle, "bad"); }), HasSubstr("bad.scene.json"));
    EXPECT_TRUE(old);
    EXPECT_EQ(LoadScene(*bundle, "good")->GetRootGameObjects().size(), 2u);
    EXPECT_FALSE(old);
    EXPECT_TRUE(GameObject::Find("/B"));
}

}  // namespace
}  // namespace Testing
