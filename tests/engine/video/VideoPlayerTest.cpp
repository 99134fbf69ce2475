#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/http/CaFile.h"
#include "engine/video/VideoPlayer.h"
#include "support/MediaFiles.h"
#include "support/Nginx.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

constexpr int kCodecTolerance = 12;

class VideoThreadTest : public PixelTest {
protected:
    void Open(const std::string& url) {
        player = Spawn<VideoPlayer>();
        player->targetTexture = Create<RenderTexture>(16, 16);
        player->loopPointReached.AddListener([this](const auto&) { ++passes; });
        player->errorReceived.AddListener([this](const auto&, const std::string& text) { error = text; });
        player->SetUrl(url);
        player->Play();
    }

    bool Shows(Color colour) {
        return StepUntil(
            [&] { return SameColor(Graphics::ReadBack(player->targetTexture).at(8, 8), colour, kCodecTolerance); });
    }

    Ref<VideoPlayer> player;
    int passes = 0;
    std::string error;
};

TEST_F(VideoThreadTest, PlaysSeeksAndLoopsIntoATexture) {
    Open(MakeColourVideo(folder / "a b.mp4"));
    ASSERT_TRUE(Shows(Colors::kRed));
    EXPECT_EQ(player->frameCount(), 15);
    EXPECT_EQ(player->frameRate(), 10);
    EXPECT_TRUE(SameColor(Graphics::ReadBack(player->targetTexture).at(8, 1), Colors::kClear));

    player->Pause();
    player->SetFrame(12);
    ASSERT_TRUE(Shows(Colors::kBlue));
    Step(30);
    EXPECT_EQ(player->frame(), 12);

    player->Play();
    ASSERT_TRUE(StepUntil([&] { return passes == 1; }));
    EXPECT_FALSE(player->isPlaying());
    player->isLooping = true;
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return passes == 2; }));
    EXPECT_TRUE(Shows(Colors::kGreen));
}

TEST_F(VideoThreadTest, StreamsPictureAndSoundOnlyFromATrustedServer) {
    const Certificate certificate;
    const Nginx server({.certificate = &certificate});
    MakeColourVideo(server.root / "a.mp4", "-f lavfi -i sine=600:d=1.5");
    Open(server.Url("/a.mp4"));
    ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));

    options.settings["CaFile"] = certificate.path();
    options.screenWidth = options.screenHeight = kScreenSize;
    Restart();
    Ears ears;
    Open(server.Url("/a.mp4"));
    player->isLooping = true;
    SpawnCamera();
    player->targetMaterialRenderer = SpawnShape(PrimitiveType::Quad, UnlitMaterial(Colors::kWhite));
    EXPECT_TRUE(StepUntil([&] { return SameColor(DrawFrame().at(32, 32), Colors::kBlue, kCodecTolerance); }));
    EXPECT_TRUE(StepUntil([&] { return std::abs(ears.Take().hertz - 600) < 10; }));
}

TEST_F(VideoThreadTest, StreamsTakeACaFileUpToTheSizeThatDownloadsTakeToo) {
    const Certificate certificate;
    const Nginx server({.certificate = &certificate});
    MakeColourVideo(server.root / "a.mp4");
    for (const uint64_t size : {kMaxCaFileBytes, kMaxCaFileBytes + 1}) {
        options.settings["CaFile"] = folder.Write("authorities.pem", certificate.PaddedTo(size));
        Restart();
        error.clear();
        Open(server.Url("/a.mp4"));
        if (size == kMaxCaFileBytes) {
            EXPECT_TRUE(Shows(Colors::kRed));
        } else {
            EXPECT_TRUE(StepUntil([&] { return !error.empty(); }));
            EXPECT_EQ(TakeLogged(LogType::Error, "Streamed videos trust none of the certificates of CaFile."), 1);
        }
    }
}

TEST_F(VideoThreadTest, AMissingOrCorruptFileStopsThePlayerWithAnError) {
    for (const std::string& path : {folder / "none.mp4", folder.Write("bad.mp4", "not a video")}) {
        error.clear();
        Open("file://" + path);
        ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));
        EXPECT_FALSE(player->isPlaying());
    }
}

TEST_F(VideoThreadTest, FilesThatDeclareTooMuchFailInLittleMemoryWhileA1080pVideoPlaysWithItsSound) {
    for (const std::string& path : MakeSwollenMedia(folder.path())) {
        const PeakMemory peak;
        error.clear();
        Open(path);
        ASSERT_TRUE(StepUntil([&] { return !error.empty(); })) << path;
        EXPECT_FALSE(player->isPlaying());
        EXPECT_LT(peak.megabytes(), 200) << path;
    }

    error.clear();
    Ears ears;
    Open(MakeMedia(folder / "hd.mp4",
                   "-f lavfi -i testsrc2=s=1920x1080:r=25:d=2 -f lavfi -i sine=600:d=2 -c:v libx264 "
                   "-preset ultrafast -pix_fmt yuv420p"));
    EXPECT_TRUE(StepUntil([&] { return std::abs(ears.Take().hertz - 600) < 10; }));
    ASSERT_TRUE(StepUntil([&] { return passes == 1; }));
    EXPECT_EQ(error, "");
    EXPECT_EQ(player->width(), 1920);
}

TEST_F(VideoThreadTest, StoppingDoesNotWaitForASourceThatIsStuck) {
    // Like a name look-up, opening a pipe that has no writer cannot be broken off.
    const std::string pipe = folder / "stuck.mp4";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Open(pipe);
    Step();
    player->Stop();
    player->SetUrl(MakeColourVideo(folder / "a.mp4"));
    player->Play();
    EXPECT_TRUE(Shows(Colors::kRed));

    const int writer = open(pipe.c_str(), O_RDWR);
    Restart();
    close(writer);
}

}  // namespace
}  // namespace Testing
