/*
 * Tests saving to and picking from the album, downloading and uploading photos, and capturing
 * cameras and the screen. Lua scripts start the work with recording callbacks, and the tests step
 * until the calls have come, then read the written files back and compare pixels. A thread through
 * all of it is that a name given by a script must stay within its folder; a refused name must
 * write nothing.
 */
#include <filesystem>

#include "MediaTest.h"
#include "engine/base/Base64.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Layers.h"
#include "media/gallery/Photos.h"
#include "media/gallery/ScreenShotManager.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using GalleryTest = MediaTest;

Picture ReadPicture(const std::string& path) { return Picture::Decode(File::ReadAllBytes(path)); }

/// Green, but for a red margin on the left and the right that a square crop removes.
std::string WidePng() {
    Picture picture(64, 48, Colors::kRed);
    // The green square starts at x = 8 and is 48 wide, which leaves 8 red columns on either side
    // of the 64. A centred 48x48 crop is therefore purely green.
    picture.Paste(Picture(48, 48, Colors::kGreen), 8, 0);
    return std::string(AsText(picture.EncodePng()));
}

TEST_F(GalleryTest, SavesWithoutReplacingAndPicksTheNewest) {
    Start({{"Gallery", folder / "gallery"}});
    EXPECT_EQ(RunLua("A = Tavlo.AlbumUtils A.GetVideo(Record('video')) return A.GetImage(Record('picked'))"), "1");
    Step();
    // The joined text holds a single (nil), so of two requests made before the step only one is
    // answered.
    EXPECT_EQ(Calls("picked") + Calls("video"), "(nil)");
    EXPECT_EQ(RunLua("return A.LoadImageAtPath(nil)"), "nil");
    EXPECT_EQ(TakeLogged(LogType::Error, "is null or empty!"), 1);

    // Doubled braces are literal ones for fmt. The three placeholders take the encoded picture, a
    // path outside the album and an existing source file, so that in the loop only the name can be
    // the reason for a refusal.
    RunLua(fmt::format(R"(
        calls = {{}}
        local png = "{}"
        local function saved(path, texture) Record("saved")(path:match("Trip/.*"), texture.width) end
        A.SaveImageFromBase64(png, "Trip", "a.png", saved)
        A.SaveImageFromBase64(png, "Trip", "a.png", saved)
        A.SaveImageFromBase64(png, "..", "a.png", saved)
        A.SaveImageFromPath("/nowhere.png", "Trip", "b.png", saved)
        assert(A.SaveVideo("AAAA", "Trip", "c.mp4", nil) and not A.SaveImageFromBase64("", "Trip", "d.png"))
        for _, name in ipairs({{"../x.png", "a/../../x.png", "{}"}}) do
            A.SaveImageFromBase64(png, "Trip", name, saved)
            A.SaveImageFromPath("{}", "Trip", name, saved)
            A.SaveVideo("AAAA", "Trip", name, saved)
        end)",
                       Base64::Encode(AsBytes(WidePng())), folder / "outside/x.png", folder.Write("x.png", "")));
    Step();
    // The second a.png is stored as a (1).png and leaves the first alone. None of the refused
    // saves calls back.
    EXPECT_EQ(Calls("saved"), "(Trip/a.png,64)(Trip/a (1).png,64)");
    // The 9 are three bad names times three ways of saving; the 2 come from single calls before
    // the loop.
    EXPECT_EQ(TakeLogged(LogType::Error, "cannot be saved in the album"), 2 + 9);
    EXPECT_FALSE(File::Exists(folder / "gallery/x.png") || Directory::Exists(folder / "outside"));

    const std::string older = folder / "gallery/Trip/a.png";
    // Both pictures were written in quick succession. Setting one back by an hour makes it certain
    // which is the newest.
    std::filesystem::last_write_time(older, std::filesystem::last_write_time(older) - std::chrono::hours(1));
    RunLua(
        "A.GetImage(function(path) picked = A.LoadImageAtPath(path, 32) calls.picked = path end) "
        "A.GetVideo(Record('video'))");
    Step();
    EXPECT_EQ(Calls("picked"), folder / "gallery/Trip/a (1).png");
    // The limit of 32 applies to the longer side: 64x48 is halved to 32x24.
    EXPECT_EQ(RunLua("return picked.width .. 'x' .. picked.height"), "32x24");
    EXPECT_THAT(Calls("video"), HasSubstr("c.mp4"));

    // The album's path is now a file, not a folder. GetImage returns 0 and its callback never
    // comes.
    Start({{"Gallery", older}});
    EXPECT_EQ(RunLua("return Tavlo.AlbumUtils.GetImage(Record('picked'))"), "0");
    Step();
    EXPECT_EQ(Calls("picked"), "");
}

TEST_F(GalleryTest, DownloadsStayInTheirFolderAndAreCroppedAndUploaded) {
    ScriptedServer server([](const HttpRequest& request) {
        return request.path == "/none.png" ? HttpReply{.status = 404} : HttpReply{.body = WidePng()};
    });
    Start();
    const std::string photos = Tavlo::Utility::GetRuntimeFilesPath() + "/TempPhotos/";
    RunLua(fmt::format(R"(
        url = "{}"
        Tavlo.Utility.downloadImage(url .. "/first.png", Record("got"))
        Tavlo.Utility.downloadImage(url .. "/x/..%2F..%2Fmy%20pic.png?v=a/b", Record("got")))",
                       server.Url()));
    ASSERT_TRUE(AwaitCall("got"));
    // The name is found by dropping the query, whose slash must not count, then decoding the
    // escapes and keeping what follows the last slash: ../../my pic.png becomes my pic.png.
    EXPECT_EQ(Calls("got"), "(" + photos + "my pic.png)");
    EXPECT_TRUE(AsText(File::ReadAllBytes(photos + "my pic.png")) == WidePng());

    RunLua("Tavlo.Utility.downloadImageToFillSize(url .. '/b.png', 16, 16, Record('filled'))");
    ASSERT_TRUE(AwaitCall("filled"));
    EXPECT_TRUE(Picture::IsJpeg(File::ReadAllBytes(photos + "b.png")));
    // The 64x48 picture is cropped to its green square and then scaled, so all 256 pixels are
    // green. The file holds a JPEG despite its ending, hence the lossy tolerance.
    EXPECT_EQ(CountPixels(ReadPicture(photos + "b.png"), Colors::kGreen, kLossy), 16 * 16);
    RunLua("Tavlo.Utility.downloadImage(url .. '/none.png', Record('failed'))");
    EXPECT_TRUE(AwaitCall("failed", "()"));
    TakeLogged(LogType::Error, "404");
    for (const auto& [ending, error] : {std::pair("%2E%2E", "\"..\" leads out of"), {"", "No file name was given"}}) {
        // The record is cleared so that the call of the previous round cannot end this wait. The
        // escaped dots show that the name is checked after decoding.
        RunLua(fmt::format("calls.unnamed = nil Tavlo.Utility.downloadImage(url .. '/pics/{}', Record('unnamed'))",
                           ending));
        EXPECT_TRUE(AwaitCall("unnamed", "()"));
        EXPECT_EQ(TakeLogged(LogType::Error, error), 1) << ending;
    }

    // The first save happens before the image has a texture and must give an empty string, which
    // adds nothing to the path compared below.
    RunLua(fmt::format(
        "image = Widget(Tavlo.AlbumImage) empty = Tavlo.Utility.SaveRawImageToJPG(image.transform, 'c', 8, 8) "
        "image.path = '{}my pic.png'",
        photos));
    EXPECT_EQ(RunLua("return empty .. Tavlo.Utility.SaveRawImageToJPG(image.transform, 'c', 8, 8)"), photos + "c.jpg");
    RunLua("Tavlo.AlbumUtils.UploadImage(image.texture, url .. '/up', 'd.png', Record('uploaded'))");
    ASSERT_TRUE(AwaitCall("uploaded", "(true,"));
    EXPECT_NE(server.requests().back().body.find(WidePng()), std::string::npos);
}

TEST_F(GalleryTest, APhotoShowsItsLayerOnly) {
    Start();
    // This quad is large but not on the UIPhoto layer, so the photo must show black instead of it.
    SpawnShape(PrimitiveType::Quad, UnlitMaterial(Colors::kBlue), {}, Vector3(40));
    // The model spans y from 0 to 6 and so fills only one half of the photo.
    const auto model = SpawnShape(PrimitiveType::Quad, UnlitMaterial(Colors::kRed), {0, 3, 1}, {8, 6, 1});
    model->gameObject()->SetLayer(Layers::NameToLayer("UIPhoto"));
    // Taking the photo renders into a texture of its own. The one active before must be active
    // again afterwards.
    const auto active = Create<RenderTexture>(4, 4);
    RenderTexture::SetActive(active);

    const std::string path = Tavlo::Utility::PhotoShot(*camera, 96, 96, "me.jpg");
    EXPECT_EQ(path, Tavlo::Utility::GetRuntimeFilesPath() + "/Photos/me.jpg");
    EXPECT_TRUE(SameColor(ReadPicture(path).at(48, 72), Colors::kRed, kLossy));
    EXPECT_TRUE(SameColor(ReadPicture(path).at(48, 24), Colors::kBlack, kLossy));
    // The camera is left disabled, and nothing that was added to it for the photo stays behind.
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(camera->transform()->childCount(), 0);
    EXPECT_EQ(RenderTexture::active(), active);
}

TEST_F(GalleryTest, CapturesCamerasAndTheScreen) {
    Start();
    SpawnShape(PrimitiveType::Quad, UnlitMaterial(Colors::kBlue), {0.5f, 0.5f, 0});
    Tavlo::CaptureCamera::SavePicture({camera}, folder / "shots/a.png", 16, 32, 32, 32);
    // Half of the 32x32 area is blue, 16 columns over its full height.
    EXPECT_EQ(CountPixels(ReadPicture(folder / "shots/a.png"), Colors::kBlue), 16 * 32);
    EXPECT_FALSE(camera->targetTexture);

    // Both shots are asked for before the step, so the second replaces the first and is the only
    // one reported.
    RunLua(R"(
        shots = Widget(Tavlo.ScreenShotManager)
        shots.onScreenShotCallback = Record("shot")
        shots:ScreenShot(0, 0, 64, 64, "overtaken")
        shots:ScreenShot(32, 32, 32, 32, 16, 8, "small"))");
    Step();
    const std::string path = Tavlo::Utility::GetPersistentFilesPath() + "/ScreenShots/small.jpg";
    ASSERT_EQ(Calls("shot"), "(" + path + ")");
    // The 32x32 area lies wholly on the blue quad and is scaled to 16x8, so every pixel of the
    // file is blue.
    EXPECT_EQ(CountPixels(ReadPicture(path), Colors::kBlue, kLossy), 16 * 8);
}

/// Every call that saves a picture under a name that a script gives, with `{}` for the name.
constexpr const char* kNamedSaves[] = {
    "Tavlo.Utility.PhotoShot(eye, 8, 8, '{}')", "Tavlo.AlbumUtils.SaveTexture(picture, '{}', 8, 8)",
    "Tavlo.Utility.SaveRawImageToJPG(shown.transform, '{}', 8, 8)", "shots:ScreenShot(0, 0, 8, 8, '{}')",
    "shots:ScreenShot(0, 0, 8, 8, 4, 4, '{}', 90)"};

/// What the calls of `kNamedSaves` use.
constexpr const char* kSavers = R"(
    eye = Morvex.GameObject.New("Eye"):AddComponent(Morvex.Camera)
    picture = Morvex.Texture2D.New(8, 8)
    shown = Widget(Morvex.UI.RawImage)
    shown.texture = picture
    shots = Widget(Tavlo.ScreenShotManager)
    shots.onScreenShotCallback = Record("shot"))";

TEST_F(GalleryTest, NamesThatLeaveTheirFolderOrNameNoFileAreRefusedAndNothingIsWritten) {
    Start();
    RunLua(kSavers);
    // Those of no file are refused before the extension is added, which would make a name of them.
    const std::pair<std::string, const char*> names[] = {
        {"../x", "leads out of"},       {"a/../../x", "leads out of"}, {folder / "outside/x", "leads out of"},
        {"", "No file name was given"}, {".", "leads out of"},         {"a/..", "leads out of"},
        {"a/", "names a folder"},       {"a/.", "names a folder"},
    };
    // Every way of saving meets every name, and each pair must raise its error in the calling
    // script.
    for (const char* call : kNamedSaves) {
        for (const auto& [name, error] : names) {
            // The pattern comes from an array at run time, so fmt cannot check it while compiling
            // and needs fmt::runtime.
            EXPECT_THAT(LuaError(fmt::format(fmt::runtime(call), name)), HasSubstr(error))
                << call << " '" << name << "'";
        }
    }
    // A screenshot is taken on a later step, so a wrongly accepted one would only show now.
    Step(2);
    EXPECT_EQ(Calls("shot"), "");
    // PhotoShot disables the camera it uses. That this one is still enabled shows that the name is
    // refused before anything is changed.
    EXPECT_EQ(RunLua("return eye.enabled"), "true");
    std::vector<std::string> written = Directory::ListFiles(folder.path());
    // Keeps just the files that one of the calls could have written: those named x with any
    // ending, and any jpg.
    std::erase_if(written, [](const std::string& file) {
        return !Path::GetFileName(file).starts_with("x") && !file.ends_with("jpg");
    });
    EXPECT_THAT(written, IsEmpty());
}

}  // namespace
}  // namespace Testing
