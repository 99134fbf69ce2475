#include "engine/base/File.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "support/Pixels.h"
#include "support/Process.h"

namespace Testing {
namespace {

using namespace Colors;
using TextureTest = PixelTest;

TEST_F(TextureTest, FilesRoundTripAndStartAtTheTop) {
    for (const Bytes& file :
         {FourCorners(32).EncodePng(), FourCorners(32).EncodePng(false), FourCorners(32).EncodeJpeg(95)}) {
        EXPECT_TRUE(SameColor(Picture::Decode(file).at(4, 28), kRed));
        const std::string raw = OutputOf({"ffmpeg", "-v", "error", "-i", folder.Write("picture", AsText(file)), "-f",
                                          "rawvideo", "-pix_fmt", "rgb24", "-"});
        EXPECT_TRUE(SameColor(Color32(raw.at(0), raw.at(1), raw.at(2)), kRed));
        EXPECT_NE(ErrorOf([&] { Picture::Decode(ByteSpan(file).first(file.size() - 30)); }), "");
    }
    EXPECT_FALSE(Create<Texture2D>(1, 1)->LoadImage(AsBytes("GIF89a")));
    EXPECT_FALSE(Gpu::isStarted());
}

TEST_F(TextureTest, AHeaderThatClaimsTooMuchIsRefused) {
    Bytes file = FourCorners(16).EncodeJpeg();
    const size_t frame = AsText(file).find("\xff\xc0");
    file[frame + 5] = file[frame + 7] = 0x1f;
    EXPECT_THAT(ErrorOf([&] { Picture::Decode(file); }), HasSubstr("cannot hold"));
}

TEST_F(TextureTest, RenderTexturesRoundTripInEveryFormat) {
    using enum RenderTextureFormat;
    const auto source = Create<Texture2D>(FourCorners(8), true, false);
    for (const auto format : {ARGB32, ARGBHalf, RGB565, ARGB4444, ARGBFloat, RGFloat, RGHalf, RFloat, RHalf, R8}) {
        const TemporaryTexture target(8, 8, 0, format);
        Graphics::Blit(source, target.get());
        Graphics::Blit(target.get(), target.get());
        const auto copy = Create<Texture2D>(8, 8);
        copy->ReadPixels({0, 0, 8, 8}, 0, 0);
        EXPECT_TRUE(SameColor(copy->GetPixel(1, 6), kRed)) << FormatName(format);
        EXPECT_EQ(copy->GetPixel(6, 6).r, 0);
    }
    EXPECT_THAT(ErrorOf([&] { source->GetPixel(0, 0); }), HasSubstr("not readable"));

    const TemporaryTexture wide(1, 1, 0, RFloat);
    RenderTexture::SetActive(wide.get());
    Graphics::Clear(false, true, {300, 0, 0});
    EXPECT_EQ(Graphics::ReadPixel(*wide.get(), 0, 0).r, 300);
}

TEST_F(TextureTest, ChangesReachTheDevice) {
    const auto texture = Create<Texture2D>(4, 4, TextureFormat::Alpha8);
    Graphics::ReadBack(texture);
    texture->UpdateBlock(Picture(2, 1, kRed), 1, 3);
    EXPECT_EQ(CountPixels(Graphics::ReadBack(texture), kWhite), 2);
    texture->SetPixel(0, 0, kRed);
    texture->Apply();
    EXPECT_EQ(CountPixels(Graphics::ReadBack(texture), kWhite), 3);
}

TEST_F(TextureTest, ThePoolReusesAndThenFrees) {
    const Ref<RenderTexture> first = RenderTexture::GetTemporary(8, 8, 24);
    first->Create();
    EXPECT_NE(TemporaryTexture(8, 8, 24).get(), first);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(TemporaryTexture(8, 8, 24).get(), first);
    EXPECT_EQ(Gpu::resources().bytes, 8 * 8 * 8);
    Step(10);
    EXPECT_EQ(Gpu::resources(), Gpu::Resources());
}

TEST_F(TextureTest, TheScreenTurnsWithItsNotch) {
    options.screenWidth = 40;
    options.screenHeight = 80;
    options.safeArea = Rect{0, 2, 40, 70};
    Restart();
    int changes = 0;
    Screen::sizeChanged().AddListener([&] { ++changes; });
    SpawnCamera(true, kRed);
    Step();
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::safeArea(), (Rect{8, 0, 70, 40}));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(SameColor(DrawFrame().at(79, 39), kRed));
}

}  // namespace
}  // namespace Testing
