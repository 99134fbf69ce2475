/*
 * Drives the picture widgets from Lua in a running engine and judges them by the pixels drawn, the
 * callbacks made and the errors logged. The pictures are made on the spot and reach the widgets
 * from a scripted server, a local path or the runtime folder. Downloads and animations go on while
 * frames are stepped, so their results are awaited frame by frame. The animation tests also count
 * this process's decoder threads, to see that these end with their widget or engine.
 */
#include <filesystem>
#include <fstream>

#include "MediaTest.h"
#include "core/ResourceFileDownloadManager.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Fields.h"
#include "media/pictures/QRCodeImage.h"
#include "media/pictures/UrlImage.h"
#include "support/Process.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using PicturesTest = MediaTest;
using AnimationThreadTest = MediaTest;

/// Red over blue, then all green.
std::string MakeAnimation(const std::string& path) {
    // At 10 frames a second, 0.2 seconds of each part make two frames of red above blue and two of
    // green. Played upside down, they would show blue where the tests look for red.
    return MakeMedia(path,
                     "-f lavfi -i color=blue:s=16x16:r=10:d=0.2,drawbox=h=8:c=red:t=fill[a];"
                     "color=lime:s=16x16:r=10:d=0.2[b];[a][b]concat");
}

// Reads the threads' names from Linux's /proc. A thread that ends between the listing and the
// reading leaves its name empty and is not counted.
int CountDecoderThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::ifstream(task.path() / "comm") >> name;
        count += name.find("ImageDecode") != std::string::npos;
    }
    return count;
}

TEST_F(PicturesTest, UrlImagesShareATextureAndGiveItBack) {
    ScriptedServer server;
    server.Answer("/a.png", {{.body = std::string(AsText(FourCorners(16).EncodePng()))}});
    Start();
    // The empty path shows that it reports an end without a beginning. The third widget is
    // switched off in the same script that gives it the URL, so its callback must stay silent.
    RunLua(fmt::format(R"(
        url = "{}"
        first, second, cancelled = Widget(Tavlo.UrlImage), Widget(Tavlo.UrlImage), Widget(Tavlo.UrlImage)
        first.onLoadBegin, first.onLoadEnd, cancelled.onLoadEnd = Record("begin"), Record("done"), Record("cancelled")
        first.path = ""
        Tavlo.UIUtil.SetUrlImage(canvas.transform, "Widget", url)
        second.path, second.path, cancelled.path = url, url, url
        cancelled.gameObject:SetActive(false))",
                       server.Url("/a.png")));
    ASSERT_TRUE(AwaitPixel(8, 56, Colors::kRed));
    EXPECT_EQ(Calls("begin"), "(" + server.Url("/a.png") + ")");
    EXPECT_THAT(Calls("done"), testing::StartsWith("(,nil)(http"));
    EXPECT_EQ(Calls("cancelled"), "");
    EXPECT_EQ(RunLua("shared = first.texture return shared == second.texture"), "true");

    // `shared` is a Lua global, so the texture can still be asked about once its widgets let go:
    // it outlives the first of its two users, and goes some frames after the second.
    RunLua("first.enabled = false");
    Step(3);
    EXPECT_EQ(RunLua("return isnull(shared)"), "false");
    RunLua("second.path = ''");
    EXPECT_TRUE(StepUntil([&] { return RunLua("return isnull(shared)") == "true"; }));
}

TEST_F(PicturesTest, AnAlbumImageOwnsItsTexture) {
    Start();
    RunLua(fmt::format("image = Widget(Tavlo.AlbumImage) image.path = '{}'",
                       folder.Write("a.png", AsText(FourCorners(16).EncodePng()))));
    // Drawn without waiting, so the picture must be loaded by the very next frame.
    EXPECT_TRUE(SameColor(DrawFrame().at(56, 56), Colors::kGreen));
    EXPECT_EQ(RunLua("local old = image.texture image.enabled = false return isnull(old)"), "true");
    EXPECT_EQ(RunLua("image.enabled = true return image.texture.width"), "16");
    RunLua("image.path = '/nowhere.png'");
    EXPECT_EQ(TakeLogged(LogType::Error, "File not found at /nowhere.png"), 1);
}

TEST_F(AnimationThreadTest, PlaysUprightAndRoundAndRoundOnOneThread) {
    for (const auto& [widget, name] : {std::pair("GifImageRenderer", "A.gif"), {"WebPImageRenderer", "A.webp"}}) {
        Start();
        MakeAnimation(RuntimeFile(name));
        // Setting the same path twice must not leave a second decoder running.
        RunLua(fmt::format("image = Widget(Tavlo.{0}) image.path = '{1}' image.path = '{1}'", widget, name));
        ASSERT_TRUE(AwaitPixel(32, 56, Colors::kGreen)) << widget;
        // Red belongs to the start of the animation, so red after green shows that it has begun
        // again.
        ASSERT_TRUE(AwaitPixel(32, 56, Colors::kRed)) << widget;
        EXPECT_TRUE(StepUntil([] { return CountDecoderThreads() == 1; }));

        EXPECT_EQ(RunLua("local old = image.texture image.enabled = false return isnull(old)"), "true");
        EXPECT_TRUE(StepUntil([] { return CountDecoderThreads() == 0; }));
        RunLua("image.enabled = true");  // the engine now ends under a running decoder
    }
}

TEST_F(AnimationThreadTest, AMissingOrCutFileIsLoggedAndKeepsWhatWasDecoded) {
    Start();
    RunLua("image = Widget(Tavlo.GifImageRenderer) image.path = 'none.gif'");
    EXPECT_TRUE(AwaitLog(LogType::Error, "none.gif"));
    EXPECT_EQ(RunLua("return image.texture"), "nil");

    // The loss of five bytes damages the end of the file, so earlier frames still decode and stay
    // after the error.
    const Bytes whole = File::ReadAllBytes(MakeAnimation(RuntimeFile("cut.gif")));
    File::WriteAllBytes(RuntimeFile("cut.gif"), ByteSpan(whole).first(whole.size() - 5));
    RunLua("image.path = 'cut.gif'");
    EXPECT_TRUE(AwaitLog(LogType::Error, "The GIF is damaged"));
    Step();
    EXPECT_EQ(RunLua("return image.texture.width"), "16");
}

TEST_F(AnimationThreadTest, WaitsForItsDownloadAndOutlivesTheDownloader) {
    const std::string gif(AsText(File::ReadAllBytes(MakeAnimation(folder / "a.gif"))));
    ScriptedServer server;
    server.Answer("/2/a.gif", {{.body = gif}});
    server.Answer("/2/stuck.gif", {{.body = gif, .fault = HttpReply::Fault::Stall}});
    File::WriteAllText(RuntimeFile("config.ini"), "UseMicroClient = true\nPatchBaseUrl = " + server.Url());
    File::WriteAllText(RuntimeFile("download/filelist.txt"),
                       fmt::format("a.gif|new|2|{0}|1\nstuck.gif|new|2|{0}|1\n", gif.size()));
    Start();
    // The stalled file is asked for first, and must not hold up the other.
    RunLua("Widget(Tavlo.GifImageRenderer).path = 'stuck.gif' Widget(Tavlo.GifImageRenderer).path = 'a.gif'");
    EXPECT_TRUE(AwaitPixel(32, 56, Colors::kGreen));

    DestroyImmediate(Tavlo::ResourceFileDownloadManager::Instance());
    // One thread still waits for the stalled file while the other plays, though their downloader
    // is gone. The restart must end both.
    EXPECT_TRUE(StepUntil([] { return CountDecoderThreads() == 2; }));
    Restart();
    EXPECT_TRUE(StepUntil([] { return CountDecoderThreads() == 0; }));
}

TEST_F(PicturesTest, AGifImagePlaysFromItsUrl) {
    ScriptedServer server;
    server.Answer("/a.gif", {{.body = std::string(AsText(File::ReadAllBytes(MakeAnimation(folder / "a.gif"))))}});
    Start();
    RunLua(fmt::format(R"(
        image = Widget(Tavlo.GifImage)
        image.onLoadBegin, image.onLoadEnd = Record("begin"), Record("done")
        image.url = ""
        image.url = "{}")",
                       server.Url("/a.gif")));
    EXPECT_TRUE(AwaitPixel(32, 56, Colors::kGreen));
    EXPECT_TRUE(AwaitPixel(32, 56, Colors::kRed));
    EXPECT_EQ(Calls("begin"), "(" + server.Url("/a.gif") + ")");
    // Over both assignments just one end is reported, with an empty text and nil.
    EXPECT_EQ(Calls("done"), "(,nil)");
}

TEST_F(PicturesTest, ZbarReadsTheCodeOffTheScreen) {
    const auto read = [&] {
        const Picture screen = DrawFrame();
        SaveShot(screen, "media-qr");
        return OutputOf({"zbarimg", "-q", "--raw", "--nodbus", folder.Write("shot.png", AsText(screen.EncodePng()))});
    };
    Start({}, 256);
    RunLua("qr = Widget(Tavlo.QRCodeImage)");
    EXPECT_EQ(read(), "Master Is So Handsome!!\n");
    RunLua("Tavlo.UIUtil.SetQRCodeImage(canvas.transform, 'Widget', 'مرحبا بالعالم 你好')");
    EXPECT_EQ(read(), "مرحبا بالعالم 你好\n");
    // A QR code holds at most 2,953 bytes, so 4,000 are refused, and the code set before must
    // stay.
    EXPECT_THAT(LuaError("qr.code = ('x'):rep(4000)"), HasSubstr("too long"));
    EXPECT_EQ(RunLua("return qr.code"), "مرحبا بالعالم 你好");

    Start({}, 256);
    RunLua("Widget(Tavlo.QRCodeImage).code = 'wide'");
    const auto widget = GameObject::Find("Widget");
    FromJson(*widget->GetComponent<Tavlo::QRCodeImage>(), Json::Object({{"_height", 128}}));
    RectTransform::Of(*widget->transform())->Stretch({0, 64});
    EXPECT_EQ(read(), "wide\n");
}

TEST_F(PicturesTest, TheScannerReadsACodeMadeByQrencodeOnce) {
    Start();
    const char* scan =
        "scanner = Widget(Tavlo.QRCodeScanner) scanner.onScanResult = Record('scan') scanner:StartScan()";
    RunLua(scan);
    EXPECT_TRUE(AwaitLog(LogType::Error, "No Camera Devices!!"));

    OutputOf({"qrencode", "-o", folder / "code.png", "دعوة 42"});
    // The new engine takes a picture file for its camera, and the scanner has to be made again in
    // it.
    Start({{"Camera", folder / "code.png"}});
    RunLua(scan);
    RunLua("scanner:StartScan()");
    ASSERT_TRUE(AwaitCall("scan"));
    // The camera goes on showing the same code for these frames, which must not be reported twice.
    Step(20);
    EXPECT_EQ(Calls("scan"), "(دعوة 42)");
}

}  // namespace
}  // namespace Testing
