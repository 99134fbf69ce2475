#pragma once

#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Color.h"

namespace Morvex {

/// Pixels in ordinary memory, the bottom row first. Safe on any thread; failures throw an Error.
struct Picture {
    static constexpr int kMaxEdge = 16384;
    static constexpr int64_t kMaxPixels = 64 << 20;

    Picture() = default;
    Picture(int width, int height, Color32 fill = {});
    /// Throws unless a picture of this size may be made.
    static void CheckSize(int64_t width, int64_t height);

    /// PNG or JPEG, told by content.
    static Picture Decode(ByteSpan file);
    static bool IsPng(ByteSpan file);
    static bool IsJpeg(ByteSpan file);
    Bytes EncodePng(bool withAlpha = true) const;
    Bytes EncodeJpeg(int quality = 75) const;

    /// Unchecked.
    Color32& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    ByteSpan bytes() const { return {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * 4}; }

    /// For sources and sinks that start at the top.
    void FlipVertically();
    /// Each new pixel is the mean of those it covers.
    Picture Resized(int width, int height) const;
    /// These two throw for a block that reaches outside.
    Picture Cropped(int x, int y, int width, int height) const;
    void Paste(const Picture& block, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace Morvex
