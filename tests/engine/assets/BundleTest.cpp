/*
 * Runs asset bundles through loading, drawing, failing and unloading, with content that the tests
 * write to disk first. The first fixture opens archives and looks at pixels, object counts, error
 * texts and hierarchies; the second looks at where a clip's sound is read from and which copies
 * stay on disk. Requests are polled frame by frame until Update returns true, and only then are
 * asset() and error() read. Bundles are held by shared_ptr, and several tests drop their handle on
 * purpose to see what ends with the bundle and what outlives it.
 */
#include <unistd.h>

#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFiles.h"
#include "engine/assets/SceneRequest.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/File.h"
#include "engine/base/Zip.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectStore.h"
#include "support/Content.h"
#include "support/MediaFiles.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

// The name after @shader is the one Shader::Find is asked for once the bundles are gone, whereas
// the material refers to the file name, Tinted. Another test appends a stray word after the last
// brace to provoke an error.
constexpr char kShader[] = R"(@shader Test/Tinted
#include "surface.glsl"
@pass
@vertex
void main() { PassSurface(); }
@fragment
void main() { o_color = Albedo(); })";

class Bundles : public PixelTest {
protected:
    // Makes a new bundle object on each call, even for a name that is already open, so
    // dependencies added to one handle are missing from the next. The content must be installed
    // before, as the archive is looked for under package/.
    std::shared_ptr<AssetBundle> Open(const std::string& name) {
        return std::make_shared<AssetBundle>(name, BundleFiles::OpenArchive(folder / ("package/" + name)));
    }

    AssetRequest Finish(AssetBundle& bundle, const std::string& name) {
        AssetRequest request(bundle, name, ObjectType::Of<Object>());
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros need a function that
        // returns void. A request that failed also counts as finished, so callers check error() or
        // asset() themselves.
        EXPECT_TRUE(StepUntil([&] { return request.Update(); }));
        return request;
    }

    // Splits a sign over two bundles: the one in things.ab names its material as paint:Green,
    // which resolves only after paint.ab has been added as a dependency. The material writes
    // "white" in lower case, without folder or ending, and still has to find pictures/White.png.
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
        // The loaded asset is not shown itself. A copy goes into the scene and is destroyed before
        // both bundles go out of scope at the end of the lambda.
        const auto sign = Instantiate(*things->LoadAsset<GameObject>("Sign"));
        EXPECT_TRUE(SameColor(DrawFrame().at(32, 32), Colors::kGreen));
        Destroy(sign);
    };
    // One round runs before anything is counted, so that what is created once on first use does
    // not look like a leak. After that, a single object lost per round would put the count 200 too
    // high.
    cycle();
    Step();
    const size_t objects = Service<ObjectStore>().count();
    const Gpu::Resources resources = Gpu::resources();
    for (int i = 0; i < 200; ++i) cycle();
    Step();
    EXPECT_EQ(Service<ObjectStore>().count(), objects);
    EXPECT_EQ(Gpu::resources(), resources);
    // The shader's name must be gone along with its bundle, or a later lookup would find a shader
    // whose bundle is unloaded.
    EXPECT_FALSE(Shader::Find("Test/Tinted"));
}

TEST_F(Bundles, ARequestBringsWhatItNamesAndSurvivesItsBundle) {
    InstallSign();
    const auto paint = Open("paint.ab");
    auto things = Open("things.ab");
    // This bundle has no dependency, so the material cannot be found. The temporary handle lives
    // until the end of the statement, which is long enough for Finish to use the bundle by
    // reference.
    EXPECT_THAT(Finish(*Open("things.ab"), "Sign").error(), HasSubstr("finds no asset \"paint:Green\""));

    things->AddDependency(paint);
    // Lower case finds the asset too, while the object keeps the spelling of the file's name.
    const auto sign = Finish(*things, "sign").asset().As<GameObject>();
    EXPECT_EQ(sign->name(), "Sign");
    // Compares the texture itself and not its content: the material's reference and a direct load
    // must give the same object.
    EXPECT_EQ(sign->GetComponent<Renderer>()->sharedMaterial()->mainTexture(), paint->LoadAsset<Texture>("White.png"));

    things = Open("things.ab");
    // The bundle goes before the request has been updated even once. The request must then finish
    // with an error of its own instead of waiting for good or using a bundle that no longer
    // exists.
    AssetRequest orphan(*things, "Sign", ObjectType::Of<GameObject>());
    things.reset();
    ASSERT_TRUE(StepUntil([&] { return orphan.Update(); }));
    EXPECT_THAT(orphan.error(), HasSubstr("unloaded"));
}

// Each case gives a file name, its content and a text that the error must contain besides the
// names of the bundle and the file. Loop.json, for example, uses itself as the template of its own
// child, which would never end if it were not noticed.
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

    // All the bad files share one bundle, so opening it must not fail because of them, nor may one
    // failed load spoil the next.
    const auto bundle = Open("bad.ab");
    for (const auto& [name, content, reason] : kCases) {
        const AssetRequest request = Finish(*bundle, name);
        EXPECT_FALSE(request.asset());
        EXPECT_THAT(request.error(), testing::AllOf(HasSubstr("bad.ab"), HasSubstr(name), HasSubstr(reason)));
    }
    Step();
    // A load that fails halfway may have built some objects already; none of them may remain as a
    // root here.
    EXPECT_THAT(Scene::dormant()->GetRootGameObjects(), IsEmpty());
}

// Pair uses Base twice, once as it is and once as Big with changes. A child named like one in the
// template changes that one, and a new name adds a child: Big ends up with Mark and Extra, two
// children and not three.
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
    // The first use has no name of its own and takes the template's, Base. The flip given in Big
    // must not reach it.
    EXPECT_FALSE(pair->Find("Base/Mark")->GetComponent<SpriteRenderer>()->flipX);
    EXPECT_EQ(pair->Find("Big")->childCount(), 2);
    const auto changed = pair->Find("Big/Mark")->GetComponents<SpriteRenderer>();
    // Naming a component the template already has must change it in place; a second SpriteRenderer
    // here would mean it was added instead.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(changed[0]->flipX);
    // Only flipX was given in Big, so the sprite and position must still come from Base, and the
    // border from the .import file beside the picture.
    EXPECT_EQ(changed[0]->sprite->border(), Vector4(1, 1, 2, 2));
    EXPECT_EQ(changed[0]->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(Bundles, ASceneReplacesTheOthersOnlyWhenItLoads) {
    InstallContent(*this, {{"s.ab/good.scene.json", R"({"children": [{"name": "A"}, {"name": "B"}]})"},
                           {"s.ab/bad.scene.json", R"({"children": [{"size": 3}]})"}});
    const auto bundle = Open("s.ab");
    const auto old = GameObject::New("Old");
    // The bad scene comes first, while Old is still there, to show that a failed load leaves the
    // current objects alone. The Ref turns false only after the good scene has replaced them.
    EXPECT_THAT(ErrorOf([&] { LoadScene(*bundle, "bad"); }), HasSubstr("bad.scene.json"));
    EXPECT_TRUE(old);
    EXPECT_EQ(LoadScene(*bundle, "good")->GetRootGameObjects().size(), 2u);
    EXPECT_FALSE(old);
    EXPECT_TRUE(GameObject::Find("/B"));
}

class BundleSounds : public EngineTest {
protected:
    // Expects success, unlike Finish. The returned Ref does not keep the clip alive: it turns
    // false when the bundle goes.
    Ref<AudioClip> Load(AssetBundle& bundle, const std::string& name) {
        AssetRequest request(bundle, name, ObjectType::Of<AudioClip>());
        EXPECT_TRUE(StepUntil([&] { return request.Update(); }));
        EXPECT_EQ(request.error(), "");
        return request.asset().As<AudioClip>();
    }

    // A missing folder counts as no copies, so the tests need not care whether it was never made
    // or has been emptied.
    static std::vector<std::string> Copies() {
        return Directory::Exists(BundleFiles::CopiesFolder()) ? Directory::ListFiles(BundleFiles::CopiesFolder())
                                                              : std::vector<std::string>();
    }

    Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(BundleSounds, ALongSoundOfAnArchiveIsReadFromACopyOnDiskThatGoesWithItsClipAndVoices) {
    // Ten minutes of 48 kHz stereo, 115 MB, and a short sound beside it.
    ZipWriter archive(folder / "sounds.ab");
    archive.AddFile("Long.wav", MakeMedia(folder / "long.wav", "-f lavfi -i sine=f=500:r=48000:d=600 -ac 2"));
    archive.AddFile("Short.wav", MakeTone(folder / "short.wav", 1));
    archive.Commit();
    // Created after the sound has been made and packed, to leave that work out. The limit of 60 MB
    // below is about half of the sound's 115, so holding it whole would break it.
    const PeakMemory peak;
    auto bundle = std::make_shared<AssetBundle>("sounds.ab", BundleFiles::OpenArchive(folder / "sounds.ab"));
    const Ref<AudioClip> clip = Load(*bundle, "Long");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->streamed());
    EXPECT_EQ(clip->length(), 600);
    EXPECT_FALSE(Load(*bundle, "Short")->streamed());
    Ears ears;
    source->SetClip(clip);
    source->SetTime(300);
    source->Play();
    Step(10);
    EXPECT_NEAR(ears.Take().hertz, 500, 10);
    EXPECT_LT(peak.megabytes(), 60 + PeakMemory::kSanitizerMegabytes);
    // Exactly one copy, although two sounds were loaded: the short one needs none.
    ASSERT_THAT(Copies(), ElementsAre(testing::EndsWith(".wav")));
    EXPECT_EQ(Path::Combine(BundleFiles::CopiesFolder(), Copies()[0]), clip->path());

    // A voice plays on from the copy once its clip has gone with the bundle.
    bundle.reset();
    Step(10);
    EXPECT_FALSE(clip);
    // Take empties what was heard, so this covers only the frames mixed since the bundle went.
    EXPECT_NEAR(ears.Take().hertz, 500, 10);
    EXPECT_EQ(Copies().size(), 1u);
    source->Stop();
    // The voice is the last user of the copy. It gets a few frames to end before the file must be
    // gone.
    Step(3);
    EXPECT_THAT(Copies(), IsEmpty());
}

// The folder for copies cannot be created here, so loading would fail if a short sound needed a
// copy.
TEST_F(BundleSounds, ASmallSoundOfAnArchiveIsReadInMemoryWhereNoCopyCanBeWritten) {
    ZipWriter archive(folder / "sounds.ab");
    archive.AddFile("Short.wav", MakeTone(folder / "short.wav", 1));
    archive.Commit();
    // A file where the copies' folder would be, as on a disk that takes nothing more.
    File::WriteAllText(Path::GetDirectoryName(BundleFiles::CopiesFolder()), "");
    const auto bundle = std::make_shared<AssetBundle>("sounds.ab", BundleFiles::OpenArchive(folder / "sounds.ab"));
    const Ref<AudioClip> clip = Load(*bundle, "Short");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->streamed());
    EXPECT_NEAR(clip->length(), 1, 0.01);
}

// The file already lies on disk, so the clip must stream from that very path and write no copy.
TEST_F(BundleSounds, ALongSoundOfAFolderIsReadFromItsOwnFile) {
    const std::string path =
        MakeMedia(folder / "sounds.ab/Long.ogg", "-f lavfi -i sine=f=500:r=48000:d=200 -c:a libvorbis");
    const auto bundle = std::make_shared<AssetBundle>("sounds.ab", BundleFiles::OpenFolder(folder / "sounds.ab"));
    const Ref<AudioClip> clip = Load(*bundle, "Long");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->path(), path);
    EXPECT_THAT(Copies(), IsEmpty());
}

TEST_F(BundleSounds, AStartRemovesOnlyTheCopiesOfRunsThatHaveGone) {
    // This process stands for another run of the host on the same data, which is playing from its copy and writing
    // another; the largest process number for one that has gone.
    const std::string running = std::to_string(::getpid()), gone = "2147483647";
    for (const std::string& name :
         {running + "-1.wav", ".saving-" + running + "-2", gone + "-1.wav", ".saving-" + gone + "-2"}) {
        File::WriteAllText(Path::Combine(BundleFiles::CopiesFolder(), name), "");
    }
    BundleFiles::RemoveOldCopies();
    // The process number in the name decides, for finished copies and for half-written ones alike.
    // ElementsAre also checks the order: sorted by name, the dot comes before the digits.
    EXPECT_THAT(Copies(), ElementsAre(".saving-" + running + "-2", running + "-1.wav"));
}

TEST_F(BundleSounds, UnloadingABundleAsTheHostQuitsStopsTheCountOfItsSound) {
    // The sound is replaced by a pipe once the bundle has listed it, which tells how far the count reads.
    const std::string path = MakeTone(folder / "sounds.ab/Long.wav", 1);
    auto bundle = std::make_shared<AssetBundle>("sounds.ab", BundleFiles::OpenFolder(folder / "sounds.ab"));
    File::Delete(path);
    PipedLongSound sound(path);
    AssetRequest request(*bundle, "Long", ObjectType::Of<AudioClip>());
    // Stops at whichever comes first, so a count that never pauses fails on the next line instead
    // of running into the step limit.
    ASSERT_TRUE(StepUntil([&] { return request.Update() || sound.paused() || sound.ended(); }));
    EXPECT_TRUE(sound.paused());
    sound.Release();
    bundle.reset();
    EXPECT_TRUE(sound.WasRefused());
}

}  // namespace
}  // namespace Testing
