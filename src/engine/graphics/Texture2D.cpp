/*
 * Keeps a texture's pixels in memory as a Picture and sends them to GL when the texture is bound.
 * Pixel edits change the memory copy, and Apply marks it for a full upload; UpdateBlock can send
 * its part at once. New pixels pass through FitToFormat on their way in, so the picture keeps to
 * the rules of its format. Once a texture is marked not readable, Upload drops the memory copy.
 */
#include "engine/graphics/Texture2D.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "engine/base/Error.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/SharedAssets.h"

namespace Morvex {
namespace {

// The packed colour is the key, so a repeated call gets the same texture, and the name is set just
// when one is made.
Ref<Texture2D> Plain(const char* name, Color32 color) {
    return SharedAsset<Texture2D>(std::bit_cast<uint32_t>(color), [&] {
        const auto texture = Create<Texture2D>(Picture(1, 1, color));
        texture->SetName(name);
        return texture;
    });
}

int Wrap(int64_t index, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return static_cast<int>(std::clamp<int64_t>(index, 0, size - 1));
    const int period = mode == TextureWrapMode::Mirror ? size * 2 : size;
    // The second modulo makes negative places positive: with size 4, Repeat takes -1 to 3. The
    // 64-bit index keeps the addition from overflowing.
    const int place = static_cast<int>((index % period + period) % period);
    // Mirror folds the second half of its period back: with size 4, index 5 becomes 8 - 1 - 5 = 2,
    // and -1 becomes 0.
    return place < size ? place : period - 1 - place;
}

/// The next level of a mipmap chain. Each texel is the mean of the two by two below it, taken across and then up and
/// each time rounded half up, which gives what the software driver's own generation gives. An odd size is shared out.
Picture HalfOf(const Picture& picture) {
    Picture half(std::max(1, picture.width / 2), std::max(1, picture.height / 2));
    // A side of 1 does not count as odd, since it cannot shrink and is handled below.
    const auto odd = [](int size) { return size > 1 && size % 2 == 1; };
    if (odd(picture.width) || odd(picture.height)) return picture.Resized(half.width, half.height);

    const auto mean = [](Color32 a, Color32 b) {
        // The sum is taken as int, so two channels of 255 do not overflow; 0 and 1 give 1.
        const auto channel = [](int one, int other) { return static_cast<uint8_t>((one + other + 1) / 2); };
        return Color32(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a));
    };
    for (int y = 0; y < half.height; ++y) {
        // In a picture one row high both rows are the same, and the mean of equal values leaves
        // them unchanged. Columns work likewise.
        const int low = 2 * y, high = low + (picture.height > 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = left + (picture.width > 1);
            half.at(x, y) = mean(mean(picture.at(left, low), picture.at(right, low)),
                                 mean(picture.at(left, high), picture.at(right, high)));
        }
    }
    return half;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height, mipChain), _picture(width, height), _format(format) {
    // A cleared RGB24 picture becomes opaque here, and an Alpha8 one white.
    FitToFormat(_picture.pixels);
}

Texture2D::Texture2D(Picture picture, bool mipChain, bool readable) : Texture(picture.width, picture.height, mipChain) {
    // The base has already read the size from the picture, so it can be moved now.
    SetPicture(std::move(picture), !readable);
}

Ref<Texture2D> Texture2D::whiteTexture() { return Plain("White", {255, 255, 255}); }
Ref<Texture2D> Texture2D::blackTexture() { return Plain("Black", {0, 0, 0}); }
Ref<Texture2D> Texture2D::grayTexture() { return Plain("Gray", {128, 128, 128}); }
Ref<Texture2D> Texture2D::clearTexture() { return Plain("Clear", {0, 0, 0, 0}); }
Ref<Texture2D> Texture2D::normalTexture() { return Plain("Normal", {128, 128, 255}); }

void Texture2D::SetPicture(Picture picture, bool markNonReadable) {
    // One factor is widened to 64 bits so that the product of a huge size cannot overflow.
    if (std::ssize(picture.pixels) != int64_t{picture.width} * picture.height) {
        throw Error("{} pixels do not make a picture of {}x{}", picture.pixels.size(), picture.width, picture.height);
    }
    // Throws for an impossible size before the old pixels are replaced, and marks the content
    // stale, so no Apply is needed.
    SetSize(picture.width, picture.height);
    _picture = std::move(picture);
    _readable = !markNonReadable;
    FitToFormat(_picture.pixels);
}

bool Texture2D::LoadImage(ByteSpan file, bool markNonReadable) {
    Picture picture;
    try {
        // Decoding into a local leaves the texture as it was when the file is bad.
        picture = Picture::Decode(file);
    } catch (const Error&) {
        return false;
    }
    // Set before SetPicture, which fits the pixels to the current format.
    _format = Picture::IsJpeg(file) ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    SetPicture(std::move(picture), markNonReadable);
    return true;
}

Bytes Texture2D::EncodeToPNG() const { return picture().EncodePng(_format != TextureFormat::RGB24); }
Bytes Texture2D::EncodeToJPG(int quality) const { return picture().EncodeJpeg(quality); }

const Picture& Texture2D::picture() const {
    RequireReadable();
    return _picture;
}

Color Texture2D::GetPixel(int x, int y) const {
    return picture().at(Wrap(x, width(), wrapMode()), Wrap(y, height(), wrapMode()));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres lie at halves, hence the 0.5. With a width of 4, u = 0.5 gives 1.5, an equal
    // blend of texels 1 and 2; u = 0 blends texels -1 and 0, and the wrap mode settles what -1
    // means.
    const Vector2 point = Vector2(u, v) * size() - 0.5f, share = glm::fract(point);
    constexpr int kFar = 1 << 30;  // leaves room for the neighbour
    const int x = std::min(Math::FloorToInt(point.x), kFar), y = std::min(Math::FloorToInt(point.y), kFar);
    const auto row = [&](int y) { return Math::Lerp(GetPixel(x, y), GetPixel(x + 1, y), share.x); };
    return Math::Lerp(row(y), row(y + 1), share.y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    RequireReadable();
    Color32& pixel = _picture.at(Wrap(x, width(), wrapMode()), Wrap(y, height(), wrapMode()));
    pixel = color;
    FitToFormat({&pixel, 1});
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    // Going through picture() also makes this throw for an unreadable texture.
    if (pixels.size() != picture().pixels.size()) {
        throw Error("The texture has {} pixels, not {}", _picture.pixels.size(), pixels.size());
    }
    std::ranges::copy(pixels, _picture.pixels.begin());
    FitToFormat(_picture.pixels);
}

void Texture2D::UpdateBlock(const Picture& block, int x, int y) {
    RequireReadable();
    Picture fitted = block;
    FitToFormat(fitted.pixels);
    _picture.Paste(fitted, x, y);
    // The next Bind uploads the whole picture anyway, block included, and the GL texture may not
    // exist yet.
    if (_contentStale) return;
    glBindTexture(GL_TEXTURE_2D, _gpuTexture.name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, fitted.width, fitted.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    fitted.pixels.data());
    // Level 0 alone was sent, so Bind regenerates the smaller levels, if there are any.
    _mipsStale = true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    RequireReadable();
    Picture block = Service<DrawState>().Read(source);
    FitToFormat(block.pixels);
    // This changes the memory copy; the result shows after Apply.
    _picture.Paste(block, destX, destY);
}

void Texture2D::Resize(int width, int height) {
    RequireReadable();
    SetPicture(Picture(width, height));
}

// The mipmap flag is ignored because Upload rebuilds the levels whatever it says.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    RequireReadable();
    _contentStale = true;
    // The pixels must outlive this call, as the next Bind still uploads them; Upload frees them
    // afterwards.
    _readable = !makeNoLongerReadable;
}

void Texture2D::Upload() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, _picture.pixels.data());
    // The driver would make the levels by drawing, and a software driver first compiles programs for that, which costs
    // more than the averaging.
    Picture level;
    for (int index = 1; index < mipmapCount(); ++index) {
        const Picture& above = index == 1 ? _picture : level;
        // HalfOf returns a new picture before the assignment, so it may read from the level being
        // replaced. Each level is made from the one above it.
        level = HalfOf(above);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    }
    // Bind raised this flag before calling; clearing it keeps glGenerateMipmap from replacing the
    // levels just sent.
    _mipsStale = false;
    // A full chain adds about a third: 64x64 pixels take 16384 bytes, counted as 21845 with
    // levels. Multiplying before dividing keeps the integer result close.
    _gpuTexture.SetBytes(_picture.bytes().size() * (mipmapCount() > 1 ? 4 : 3) / 3);
    // Comes last because the levels and the byte count above are taken from the picture.
    if (!_readable) _picture = {};
}

void Texture2D::RequireReadable() const {
    if (!_readable) throw Error("The texture \"{}\" is not readable", name());
}

// RGBA32 and ARGB32 pixels pass unchanged.
void Texture2D::FitToFormat(std::span<Color32> pixels) const {
    if (_format == TextureFormat::RGB24) {
        for (Color32& pixel : pixels) pixel.a = 255;
    } else if (_format == TextureFormat::Alpha8) {
        for (Color32& pixel : pixels) pixel = {255, 255, 255, pixel.a};
    }
}

}  // namespace Morvex
