/*
 * Checks how sprites, downloaded textures and raw images are loaded, shown and released. Atlas
 * sprites come from one bundle that the fixture installs, while remote pictures come from a
 * scripted server and pass through a cache on disk. Ownership is checked by letting go of one
 * holder at a time: what is shared has to survive until the last holder is gone.
 */
#include "LoadingTest.h"
#include "core/utility/Checksums.h"
#include "core/utility/Paths.h"
#include "engine/base/File.h"
#include "engine/graphics/Sprite.h"
#include "loading/ImageLoadManager.h"
#include "loading/RawImageExtension.h"
#include "loading/RemoteTextureLoadManager.h"
#include "loading/Texture2DLoader.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

class Pictures : public LoadingTest {
protected:
    Pictures() {
        // Both pictures lie in the same icons.atlas folder, which makes them sprites of one atlas.
        Start({{"ui/icons.ab/icons.atlas/corners.png", std::string(AsText(FourCorners(16).EncodePng()))},
               {"ui/icons.ab/icons.atlas/yellow.png", PngOf(200, 200, Colors::kYellow)}});
    }

    // Each successful call takes a reference, which the test must give back with Unload.
    Ref<Texture2D> LoadRemote(const std::string& url) {
        std::optional<Ref<Texture2D>> result;
        remote().Load(url, [&](Ref<Texture2D> texture) { result = texture; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(nullptr);
    }

    static RemoteTextureLoadManager& remote() { return *RemoteTextureLoadManager::Instance(); }

    ScriptedServer _server;
};

TEST_F(Pictures, ScriptsShowFlipAndReleaseSprites) {
    SpawnCamera();
    // The icon is given two ids in a row, and the later one must win. The yellow backdrop fills
    // the view behind the canvas, so yellow at a pixel means that the icon draws nothing there.
    RunLua(R"(
        local canvas = Morvex.GameObject.New("Canvas")
        canvas:AddComponent(Morvex.Canvas)
        local object = Morvex.GameObject.New("Icon")
        object.transform:SetParent(canvas.transform, false)
        icon = object:AddComponent(Tavlo.AsyncImage)
        object.transform.sizeDelta = Morvex.Vector2.New(32, 32)
        icon.imageId = "yellow@ui/icons"
        icon.imageId = "corners@ui/icons"
        assert(icon:IsLoading() and not icon.image.enabled)
        backdrop = Morvex.GameObject.New("Backdrop"):AddComponent(Tavlo.AsyncSprite)
        backdrop.imageId = "yellow@ui/icons")");
    ASSERT_TRUE(StepUntilLua("icon:IsLoaded()"));
    EXPECT_TRUE(SameColor(DrawFrame().at(24, 40), Colors::kRed));
    EXPECT_TRUE(SameColor(DrawFrame().at(4, 4), Colors::kYellow));
    // The same pixel changes from red to green, because flipping brings the horizontally opposite
    // corner to it.
    RunLua("icon.flipX = true");
    EXPECT_TRUE(SameColor(DrawFrame().at(24, 40), Colors::kGreen));

    RunLua("icon.imageId = 'lost@ui/icons'");
    ASSERT_TRUE(StepUntilLua("not icon:IsLoading()"));
    EXPECT_EQ(TakeLogged(LogType::Error, "ImageLoadTask:Load Image Failed!!imageId = lost@ui/icons"), 1);
    EXPECT_TRUE(SameColor(DrawFrame().at(24, 40), Colors::kYellow));
    // An id without @ names no bundle. It is refused at once, so the error is there without a
    // step.
    RunLua("icon.imageId = 'plain'");
    EXPECT_EQ(TakeLogged(LogType::Error, "AsyncImage:Invalid Sprite Name :plain"), 1);
    DestroyImmediate(GameObject::Find("Backdrop"));
    // The icon itself still exists here. The count reaches 0 only if its failed and refused ids
    // left nothing held.
    EXPECT_EQ(bundles().taskCount(), 0u);
}

TEST_F(Pictures, SpritesOfAnAtlasShareOneMaterial) {
    std::vector<Ref<Material>> materials;
    ImageLease first, second;
    const ImageLoadCallback keep = [&](Ref<Sprite>, const std::string&, Ref<Material> mat) {
        materials.push_back(mat);
    };
    first.Load("corners@ui/icons", keep);
    // A second @ may stand for the slash in the bundle's name, so this is a sprite of the same
    // atlas.
    second.Load("yellow@ui@icons", keep);
    ASSERT_TRUE(StepUntil([&] { return materials.size() == 2; }));
    EXPECT_EQ(materials[0], materials[1]);
    first.Release();
    Step();
    // The material is used here, not just compared with null, to show that the second lease keeps
    // it working.
    EXPECT_TRUE(materials[0]->shader()->isSupported());
    second.Release();
    Step();
    EXPECT_FALSE(materials[0]);
}

TEST_F(Pictures, ARemotePictureIsFetchedOnceAndCachedOnlyWhenItDecodes) {
    const std::string png = PngOf(3, 2, Colors::kRed), url = _server.Url("/a.png?size=1");
    // The cache file is named by the checksum of the whole url, query included.
    const std::string cacheFile =
        fmt::format("{}/cache/textures/{}", Utility::GetPersistentFilesPath(), Utility::GetCRC32(url));
    _server.Answer("/a.png", {{.body = "<html>"}, {.body = png}});
    // The first reply is no picture. The load gives null and nothing is cached, so the next load
    // asks the server again.
    EXPECT_FALSE(LoadRemote(url));
    EXPECT_FALSE(File::Exists(cacheFile));
    Step();

    // The cancelled load must neither call back nor keep a reference. Otherwise the two unloads
    // below, which match the two loads that follow, would not free the texture.
    remote().CancelLoad(remote().Load(url, [](Ref<Texture2D>) { ADD_FAILURE(); }));
    const Ref<Texture2D> texture = LoadRemote(url);
    EXPECT_EQ(LoadRemote(url), texture);
    EXPECT_THAT(_server.requests().back().target, testing::StartsWith("/a.png?size=1?random="));
    remote().Unload(url);
    Step(2);
    EXPECT_EQ(texture->width(), 3);
    remote().Unload(url);
    Step();
    EXPECT_FALSE(texture);

    EXPECT_TRUE(LoadRemote(url));
    // Two requests have been sent so far, the HTML and the PNG, so this load was served from the
    // cache file.
    EXPECT_EQ(_server.requests().size(), 2u);
    remote().Unload(url);
    Step();
    // Thirty bytes are too few to decode. The load must notice this, fetch the picture again and
    // rewrite the file in full.
    File::WriteAllText(cacheFile, png.substr(0, 30));
    EXPECT_TRUE(LoadRemote(url));
    EXPECT_EQ(AsText(File::ReadAllBytes(cacheFile)), png);
}

TEST_F(Pictures, OnlyTheLastRequestOfATextureLoaderCallsBack) {
    _server.Answer("/a.png", {{.body = PngOf(3, 2, Colors::kRed)}});
    _server.Answer("/lost.png", {{.status = 404}});
    const auto loader = Spawn<Texture2DLoader>();
    std::vector<int> widths;
    // The next call on the same loader overtakes this one, so its callback must never run.
    loader->LoadUrlImage(_server.Url("/a.png"), [](auto, auto) { ADD_FAILURE(); });
    loader->LoadUrlImage(_server.Url("/lost.png"), [&](Ref<Texture2D> none, const std::optional<Bytes>& bytes) {
        EXPECT_FALSE(none || bytes);
        // A new load may start inside the callback of the one that just failed. The loader must
        // not clear this request when it finishes the old one.
        loader->LoadUrlImage(_server.Url("/a.png"), [&](auto texture, auto) { widths.push_back(texture->width()); });
    });
    ASSERT_TRUE(StepUntil([&] { return !widths.empty(); }));
    EXPECT_THAT(widths, ElementsAre(3));
    EXPECT_EQ(TakeLogged(LogType::Error, "404"), 1);
}

TEST_F(Pictures, ARawImageFitsItsTexture) {
    using enum RawImageExtension::RawImageAspectRatio;
    const auto widget = Spawn<RawImageExtension>();
    widget->rectTransform()->SetSizeDelta({100, 100});
    // Gives the position of the first vertex, then uv0.x, the place in the texture, and uv1.y, the
    // place in the widget's rectangle.
    const auto bottomLeft = [&] {
        VertexList mesh;
        mesh.AddQuad({-50, -50, 100, 100}, Colors::kWhite);
        widget->ModifyMesh(mesh);
        const UIVertex& vertex = mesh.vertices[0];
        return Vector4(vertex.position.x, vertex.position.y, vertex.uv0.x, vertex.uv1.y);
    };
    widget->SetAspectRatio(FitInside);
    EXPECT_EQ(widget->rawImage()->texture(), Texture2D::blackTexture());
    EXPECT_EQ(bottomLeft(), Vector4(-50, -50, 0, 0));

    widget->SetTexture(Create<Texture2D>(200, 100));
    // A 200x100 texture in a 100x100 box can shrink to 100x50, so its bottom edge rises to -25, a
    // quarter of the box's height. Or it fills the box at 200x100 and loses half its width, so
    // uv0.x starts at 0.25.
    const Vector4 kShrunk{-50, -25, 0, 0.25f}, kCropped{-50, -50, 0.25f, 0};
    for (const auto& [fit, expected] : {std::pair(Stretch, Vector4(-50, -50, 0, 0)),
                                        {FitInside, kShrunk},
                                        {FitHorizontally, kShrunk},
                                        {FitOutside, kCropped},
                                        {FitVertically, kCropped}}) {
        widget->SetAspectRatio(fit);
        EXPECT_TRUE(Near(bottomLeft(), expected));
    }
    widget->SetFlipX(true);
    // The last mode of the loop, FitVertically, is still set: the left edge showed 0.25 and
    // mirrored shows 1 - 0.25.
    EXPECT_EQ(bottomLeft().z, 0.75f);

    const auto element = widget->gameObject()->AddComponent<RawImageExtensionLayoutElement>();
    widget->SetOverrideTextureSize(1000, 2000);
    element->CalculateLayoutInputHorizontal();
    element->CalculateLayoutInputVertical();
    // The override counts, not the real 200x100 texture. Both sides are scaled by the same
    // quarter, which keeps the ratio of 1:2.
    EXPECT_EQ(Vector2(element->preferredWidth(), element->preferredHeight()), Vector2(250, 500));
}

TEST_F(Pictures, ARawImageLoadsItsPathOnlyWhileEnabled) {
    // Records each start and unload with the path that holds at that moment.
    struct Recorder final : RawImageExtension {
        void StartLoadImage() override { calls += " +" + path(); }
        void UnloadImage() override { calls += " -" + path(); }
        std::string calls;
    };
    const auto widget = Spawn<Recorder>();
    widget->SetPath("a");
    widget->SetPath("a");
    widget->SetTexture(Create<Texture2D>(1, 1));
    widget->SetPath("a");
    widget->SetEnabled(false);
    widget->SetPath("b");
    widget->SetEnabled(true);
    // Spawning starts the empty path, which gives the bare +. The first SetPath unloads that path
    // before it starts a. Disabling gives -a, and setting b while disabled unloads a once more but
    // starts nothing; +b comes only with enabling.
    EXPECT_EQ(widget->calls, " + - +a +a -a -a +b");
}

}  // namespace
}  // namespace Testing
