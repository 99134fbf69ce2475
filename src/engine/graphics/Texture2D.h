#pragma once

#include <span>

#include "engine/base/Geometry.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Texture.h"

namespace Morvex {

/// All are held as four bytes a pixel. RGB24 is always opaque, and Alpha8 always white.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

/// A texture filled from memory. Changes show after Apply. Pixel access throws once it is no longer readable.
class Texture2D final : public Texture {
public:
    /// Starts clear.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    explicit Texture2D(Picture picture, bool mipChain = false, bool readable = true);

    /// Shared, one pixel each: never destroy them. The black one is opaque.
    static Ref<Texture2D> whiteTexture();
    static Ref<Texture2D> blackTexture();
    static Ref<Texture2D> grayTexture();
    static Ref<Texture2D> clearTexture();
    static Ref<Texture2D> normalTexture();

    TextureFormat format() const { return _format; }
    bool isReadable() const { return _readable; }

    /// Both replace size and content and apply them. LoadImage is false, and changes nothing, for a bad file.
    void SetPicture(Picture picture, bool markNonReadable = false);
    bool LoadImage(ByteSpan file, bool markNonReadable = false);
    Bytes EncodeToPNG() const;
    Bytes EncodeToJPG(int quality = 75) const;

    const Picture& picture() const;
    /// Coordinates outside follow the wrap mode.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color color);
    /// Exactly as many as it has, the bottom row first.
    void SetPixels32(std::span<const Color32> pixels);
    /// Sets a block and applies only that, which is cheap on a large texture such as a glyph atlas.
    void UpdateBlock(const Picture& block, int x, int y);
    /// Copies a rectangle of the active render target, or of the screen when there is none.
    void ReadPixels(Rect source, int destX, int destY);
    /// The content is cleared.
    void Resize(int width, int height);
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

private:
    void Upload() override;
    void RequireReadable() const;
    void FitToFormat(std::span<Color32> pixels) const;

    Picture _picture;
    TextureFormat _format = TextureFormat::RGBA32;
    bool _readable = true;
};

}  // namespace Morvex
