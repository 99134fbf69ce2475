/*
 * Plays short clips made with ffmpeg's test sources and judges the video components by what is
 * drawn, which callbacks come and what is logged. Lua builds most of the objects; its Record(name)
 * makes a callback whose arguments gather under that name, where AwaitCall and Calls read them.
 * Servers and their answers are set up before Start, because their addresses go in as options.
 * ScriptedServer plays the part of the web APIs, while Nginx serves a real file for download and
 * caching.
 */
#include "MediaTest.h"
#include "core/utility/Checksums.h"
#include "engine/scene/Fields.h"
#include "media/video/GiphyImage.h"
#include "media/video/VideoPlayerPartner.h"
#include "support/Nginx.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using VideoTest = MediaTest;

TEST_F(VideoTest, ATransparentVideoShowsTheBackgroundAndHidesAtItsEnd) {
    Start();
    // Red on the left; on the right its opacity, full in the upper half and none in the lower.
    MakeMedia(folder / "package/gift.mp4",
              "-f lavfi -i color=black:s=64x32:r=10:d=0.5,drawbox=w=32:c=red:t=fill,drawbox=x=32:h=16:c=white:t=fill");
    // The left 32 columns of the 64x32 clip give the colour and the 32 from x = 32 on give the
    // opacity, both 32x32. Play is given "Gift.mp4" for the file gift.mp4, so the name has to be
    // found whatever its case.
    RunLua(R"(
        vap = Widget(Tavlo.UIVap)
        vap.videoWidth, vap.videoHeight, vap.rgbFrameWidth, vap.rgbFrameHeight = 64, 32, 32, 32
        vap.aFrameOffsetX, vap.aFrameWidth, vap.aFrameHeight = 32, 32, 32
        vap.OnLoopAction = Record("ended")
        vap:Play("Gift.mp4"))");
    // Rows count upwards: row 56 lies in the opaque upper half and row 8 in the transparent lower
    // one, where the grey background has to show through.
    ASSERT_TRUE(AwaitPixel(32, 56, Colors::kRed));
    const Picture screen = DrawFrame();
    SaveShot(screen, "media-vap");
    EXPECT_TRUE(SameColor(screen.at(32, 8), Colors::kGray, kLossy));

    ASSERT_TRUE(AwaitCall("ended"));
    // Sixty more frames give a second call time to turn up; "()" stands for exactly one call
    // without arguments.
    Step(60);
    EXPECT_EQ(Calls("ended"), "()");
    EXPECT_TRUE(SameColor(DrawFrame().at(32, 56), Colors::kGray));

    // The action starts the clip again from inside itself and sets calls.again only after that
    // nested Play has returned. Red afterwards shows that the new pass is drawn and not hidden by
    // the end of the old one.
    RunLua("vap.OnLoopAction = function() vap:Play('gift.mp4') calls.again = '(' end vap:Play('gift.mp4')");
    ASSERT_TRUE(AwaitCall("again"));
    EXPECT_TRUE(AwaitPixel(32, 56, Colors::kRed));
}

TEST_F(VideoTest, RandomVideosFollowEachOtherAndRuntimeFilesGoFirst) {
    Start();
    // At 10 frames a second, 0.2 seconds make a clip of two frames, so the passes follow quickly.
    const auto make = [](const std::string& path, const char* colour) {
        MakeMedia(path, fmt::format("-f lavfi -i color={}:s=16x16:r=10:d=0.2", colour));
    };
    make(folder / "package/a.mp4", "red");
    make(folder / "package/b.mp4", "white");
    // The same name exists in the package in white. Blue on the screen therefore means that the
    // runtime copy was chosen.
    make(RuntimeFile("b.mp4"), "blue");
    const auto controller = Spawn<Tavlo::RandomVideoPlayController>();
    controller->SetTargetRenderer(*SpawnShape(PrimitiveType::Quad, UnlitMaterial(Colors::kWhite))->gameObject());
    int passes = 0;
    controller->GetComponent<Tavlo::VideoPlayerPartner>()->OnLoopAction = [&] { ++passes; };
    FromJson(*controller, Json::Object({{"_videoNames", Json::Array({"A.mp4", "b.mp4"})}}));
    // The names are filled in after the component has been spawned, so it is switched off and on
    // to start with them in place.
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    EXPECT_TRUE(AwaitPixel(32, 32, Colors::kRed));
    EXPECT_TRUE(AwaitPixel(32, 32, Colors::kBlue));
    EXPECT_GT(passes, 0);
    controller->SetEnabled(false);
    EXPECT_FALSE(controller->GetComponent<VideoPlayer>()->isPlaying());
}

TEST_F(VideoTest, GiphySearchesAndPreloadsWithoutLoggingItsKey) {
    ScriptedServer server;
    // Search and Preload ask the same path, and the answers are used up in order: "one" for the
    // search, "two" for a, the 500 for b and "three" for c.
    server.Answer("/v1/gifs/search", {{.body = "one"}, {.body = "two"}, {.status = 500}, {.body = "three"}});
    Start({{"GiphyOrigin", server.Url()}, {"GiphyApiKey", "s3cret"}});
    RunLua("Tavlo.GiphyUtils.Search('cat dog&', Record('search'), 5, 10)");
    ASSERT_TRUE(AwaitCall("search", "(true,one)"));
    EXPECT_EQ(server.requests()[0].target,
              "/v1/gifs/search?api_key=s3cret&q=cat+dog%26&limit=5&offset=10&rating=PG-13&lang=en");

    // The second call adds to the results of the first, and the failed b leaves no entry, hence
    // "twothree".
    RunLua("Tavlo.GiphyUtils.Preload({'a', 'b'}, 3) Tavlo.GiphyUtils.Preload({'c'}, 3)");
    EXPECT_TRUE(
        StepUntil([&] { return RunLua("return table.concat(Tavlo.GiphyUtils.GetPreloadResult())") == "twothree"; }));
    EXPECT_EQ(TakeLogged(LogType::Info, "搜索关键字 b 失败"), 1);
    // The key is part of each request's query, so a message that quoted the address would give it
    // away.
    for (const LogLine& line : logLines()) EXPECT_THAT(line.message, testing::Not(HasSubstr("s3cret")));
}

TEST_F(VideoTest, AGiphyImagePlaysResizesAndFillsTheCache) {
    const Nginx server;
    MakeColourVideo(server.root / "a.mp4");
    Start();
    RunLua(fmt::format("url = '{}' image = Widget(Tavlo.GiphyImage) image.data = ''", server.Url("/a.mp4")));
    EXPECT_EQ(TakeLogged(LogType::Error, "播放MP4路径为空"), 1);
    const auto image = GameObject::Find("Widget")->GetComponent<Tavlo::GiphyImage>();
    FromJson(*image, Json::Object({{"aspectMode", 2}, {"urlSourceMode", 21}}));
    // The width comes as a string and the height as a number, and both have to be understood. 400
    // to 200 is 2:1, so a width of 64 gives a height of 32.
    RunLua(R"(image:PlayWithData('{"images":{"preview_gif":{"width":"400","height":200,"mp4":"' .. url .. '"}}}'))");
    EXPECT_EQ(RectTransform::Of(*image)->rect().size(), Vector2(64, 32));
    EXPECT_TRUE(AwaitPixel(32, 18, Colors::kBlue));

    // The cache is filled only once the download has ended. A Play before that could not be
    // expected to take the local file, which is named by the MD5 of its address.
    ASSERT_TRUE(AwaitLog(LogType::Info, "下载完毕"));
    image->Play();
    const std::string name = "download/giphycache/" + Tavlo::Utility::MD5(AsBytes(server.Url("/a.mp4"))) + ".mp4";
    EXPECT_EQ(image->GetComponent<VideoPlayer>()->url(), RuntimeFile(name));
    EXPECT_THAT(LuaError("Tavlo.GiphyUtils.SetCacheUrl(url, '/../../x')"), HasSubstr("no extension"));
    EXPECT_EQ(RunLua("Tavlo.GiphyUtils.ClearCacheUrl() return Tavlo.GiphyUtils.GetCacheUrl(url, 'mp4')"), "nil");
}

TEST_F(VideoTest, TheControllerPlaysDirectLinksOnly) {
    Start();
    // Play is called while the canvas is inactive, so the request has to be kept until the object
    // is active again. The controller is a clone, which has to work with its own parts and
    // callbacks.
    RunLua(fmt::format(R"(
        local template = Widget(Tavlo.YoutubeVideoController).gameObject
        controller = Morvex.Object.Instantiate(template, canvas.transform):GetComponent(Tavlo.YoutubeVideoController)
        controller.onReadyToStart, controller.onLoopAction = Record("ready"), Record("pass")
        canvas.gameObject:SetActive(false)
        controller:Play("file://{}")
        canvas.gameObject:SetActive(true))",
                       MakeColourVideo(folder / "a.mp4")));
    ASSERT_TRUE(AwaitCall("ready", "(1.5)"));
    // The argument is a fraction: half of 1.5 seconds is 0.75 seconds, which is frame 7 at ten
    // frames a second.
    EXPECT_EQ(RunLua("controller:SkipToPercent(0.5) return controller.youtubePlayer.videoPlayer.frame"), "7");
    EXPECT_TRUE(AwaitCall("pass"));
    RunLua("controller:Play('https://youtu.be/abc')");
    EXPECT_EQ(TakeLogged(LogType::Error, "not a direct link"), 1);
}

TEST_F(VideoTest, VideoDataIsRequestedWithAnEscapedId) {
    ScriptedServer server;
    server.Answer("/youtube/v3/videos", {{.body = "{}"}, {.status = 403}});
    Start({{"YoutubeApiOrigin", server.Url()}, {"YoutubeApiKey", "s3cret"}});
    // Record("link") is called at once with what TryNormalizeYoutubeUrl returns, which records all
    // three results: success, address and id.
    RunLua(R"(
        api = Widget(Tavlo.YoutubeAPIManager)
        api.onVideoData, api.onVideoDataError = Record("data"), Record("failed")
        api:RequestVideoData("a&key=b")
        Record("link")(Tavlo.YoutubeAPIManager.TryNormalizeYoutubeUrl("https://youtu.be/abc"))
        Record("link")(Tavlo.YoutubeAPIManager.TryNormalizeYoutubeUrl("")))");
    EXPECT_EQ(Calls("link"), "(true,https://youtube.com/watch?v=abc,abc)(false,,)");
    ASSERT_TRUE(AwaitCall("data", "(a&key=b,{})"));
    // Unescaped, the id "a&key=b" would add a second key parameter to the query. The callback
    // still gets the id as it was passed in.
    EXPECT_EQ(server.requests()[0].target,
              "/youtube/v3/videos?id=a%26key%3Db&part=snippet,id,contentDetails,statistics&key=s3cret");
    RunLua("api:RequestVideoData('x')");
    ASSERT_TRUE(AwaitCall("failed", "(x,"));
    // TakeLogged removes the lines that it counts, so the search for the key has to come before
    // the request error is taken.
    EXPECT_EQ(TakeLogged(LogType::Error, "s3cret"), 0);
    EXPECT_EQ(TakeLogged(LogType::Error, "Request Error: "), 1);
}

}  // namespace
}  // namespace Testing
