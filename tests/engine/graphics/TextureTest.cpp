/*
 * Checks pictures and textures on their way between files, memory and the graphics device. Files
 * are also compared with what ffmpeg decodes, and mipmaps with what the driver generates.
 * ReadLevel and DriverNameOf go to OpenGL directly, past the engine's own classes, to see what is
 * really stored. Pictures have their first row at the bottom, while files start at the top, so
 * many checks look at the red upper left corner.
 */
#include <GLES3/gl3.h>

#include <random>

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

/// One level of a texture, as the driver holds it.
Picture ReadLevel(GLuint texture, int level, int width, int height) {
    // OpenGL ES can read pixels only from a framebuffer, so the level is attached to a temporary
    // one. Afterwards framebuffer 0 is bound, not the one that was bound before.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    Picture picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return picture;
}

GLuint DriverNameOf(const Ref<Texture2D>& texture) {
    // Reading back makes sure that the texture is on the device before its name is asked for. The
    // name is then whatever Bind leaves bound on the active unit.
    Graphics::ReadBack(texture);
    texture->Bind();
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return name;
}

TEST_F(TextureTest, FilesRoundTripAndStartAtTheTop) {
    for (const Bytes& file :
         {FourCorners(32).EncodePng(), FourCorners(32).EncodePng(false), FourCorners(32).EncodeJpeg(95)}) {
        EXPECT_TRUE(SameColor(Picture::Decode(file).at(4, 28), kRed));
        // The first three raw bytes are the upper left pixel of the file, which catches a picture
        // that is written and read upside down alike.
        const std::string raw = OutputOf({"ffmpeg", "-v", "error", "-i", folder.Write("picture", AsText(file)), "-f",
                                          "rawvideo", "-pix_fmt", "rgb24", "-"});
        EXPECT_TRUE(SameColor(Color32(raw.at(0), raw.at(1), raw.at(2)), kRed));
        EXPECT_NE(ErrorOf([&] { Picture::Decode(ByteSpan(file).first(file.size() - 30)); }), "");
    }
    EXPECT_FALSE(Create<Texture2D>(1, 1)->LoadImage(AsBytes("GIF89a")));
    // Encoding, decoding and a refused load all have to work without a graphics device.
    EXPECT_FALSE(Gpu::isStarted());
}

TEST_F(TextureTest, AHeaderThatClaimsTooMuchIsRefused) {
    Bytes file = FourCorners(16).EncodeJpeg();
    const size_t frame = AsText(file).find("\xff\xc0");
    // FF C0 starts the JPEG frame header, with the height at offset 5 and the width at 7, high
    // bytes first. The 16 becomes 0x1f10, so the file claims 7952 by 7952 pixels with data for
    // only 16 by 16.
    file[frame + 5] = file[frame + 7] = 0x1f;
    EXPECT_THAT(ErrorOf([&] { Picture::Decode(file); }), HasSubstr("cannot hold"));
}

TEST_F(TextureTest, RenderTexturesRoundTripInEveryFormat) {
    using enum RenderTextureFormat;
    const auto source = Create<Texture2D>(FourCorners(8), true, false);
    for (const auto format : {ARGB32, ARGBHalf, RGB565, ARGB4444, ARGBFloat, RGFloat, RGHalf, RFloat, RHalf, R8}) {
        const TemporaryTexture target(8, 8, 0, format);
        Graphics::Blit(source, target.get());
        // Source and target are the same texture here, and the picture has to survive it.
        // ReadPixels names no source, so it depends on the target that the blit leaves active.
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
    // A float target must keep 300 as it is, not cut it to 1.
    EXPECT_EQ(Graphics::ReadPixel(*wide.get(), 0, 0).r, 300);
}

TEST_F(TextureTest, ChangesReachTheDevice) {
    const auto texture = Create<Texture2D>(4, 4, TextureFormat::Alpha8);
    // This puts the texture on the device first, so the block has to change a copy that already
    // exists there.
    Graphics::ReadBack(texture);
    texture->UpdateBlock(Picture(2, 1, kRed), 1, 3);
    EXPECT_EQ(CountPixels(Graphics::ReadBack(texture), kWhite), 2);
    // A single pixel waits for Apply. It joins the two of the block, which makes three.
    texture->SetPixel(0, 0, kRed);
    texture->Apply();
    EXPECT_EQ(CountPixels(Graphics::ReadBack(texture), kWhite), 3);
}

TEST_F(TextureTest, MipmapLevelsAreThoseTheDriverWouldMake) {
    // The generator keeps its default seed, so the noise is the same in every run.
    std::mt19937 random;
    Picture noise(32, 8);
    for (Color32& pixel : noise.pixels) pixel = std::bit_cast<Color32>(static_cast<uint32_t>(random()));
    const GLuint ours = DriverNameOf(Create<Texture2D>(noise, true, false));
    GLuint theirs = 0;
    glGenTextures(1, &theirs);
    glBindTexture(GL_TEXTURE_2D, theirs);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 32, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, noise.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    for (int level = 1; level <= 5; ++level) {
        // The levels are 16x4, 8x2, 4x1, 2x1 and 1x1. The height would shift to 0 at level 4, so
        // it is held at 1.
        const int width = 32 >> level, height = std::max(1, 8 >> level);
        EXPECT_EQ(ReadLevel(ours, level, width, height).pixels, ReadLevel(theirs, level, width, height).pixels)
            << "level " << level;
    }
    glDeleteTextures(1, &theirs);

    // Every level of an odd size is there, or the texture could not be sampled.
    const Color32 teal(10, 200, 180, 90);
    const GLuint odd = DriverNameOf(Create<Texture2D>(Picture(7, 3, teal), true));
    for (const auto [level, width, height] : {std::tuple{1, 3, 1}, {2, 1, 1}}) {
        EXPECT_EQ(ReadLevel(odd, level, width, height).pixels, std::vector(width * height, teal)) << "level " << level;
    }
}

TEST_F(TextureTest, ThePoolReusesAndThenFrees) {
    const Ref<RenderTexture> first = RenderTexture::GetTemporary(8, 8, 24);
    first->Create();
    // While the first one is out, an equal request must get another texture. The temporary goes
    // back to the pool at the end of the statement.
    EXPECT_NE(TemporaryTexture(8, 8, 24).get(), first);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(TemporaryTexture(8, 8, 24).get(), first);
    // 64 pixels with 8 bytes each, for color and depth together. The second texture was never
    // created on the device and adds nothing.
    EXPECT_EQ(Gpu::resources().bytes, 8 * 8 * 8);
    // Ten frames without use are enough for the pool to give everything back.
    Step(10);
    EXPECT_EQ(Gpu::resources(), Gpu::Resources());
}

TEST_F(TextureTest, TheScreenTurnsWithItsNotch) {
    // The options are read at the start, so they have to be set before the restart, and the
    // listener is added after it.
    options.screenWidth = 40;
    options.screenHeight = 80;
    options.safeArea = Rect{0, 2, 40, 70};
    Restart();
    int changes = 0;
    Screen::sizeChanged().AddListener([&] { ++changes; });
    SpawnCamera(true, kRed);
    Step();
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Upright, the safe area leaves 2 pixels at the bottom and 80 - 2 - 70 = 8 at the top. Turned,
    // the top edge comes to lie on the left, so x is 8 and the sides swap.
    EXPECT_EQ(Screen::safeArea(), (Rect{8, 0, 70, 40}));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(SameColor(DrawFrame().at(79, 39), kRed));
}

}  // namespace
}  // namespace Testing
