/*
 * Makes, resizes and cuts up pictures held as rows of pixels. Sizes and blocks are checked up
 * front, so the loops can index without checks.
 */
#include "engine/graphics/Picture.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Morvex {
namespace {

// The 64-bit parameters keep x + width from overflowing. An empty block passes here, though
// Cropped then throws when it makes the picture.
void CheckBlock(const Picture& picture, int64_t x, int64_t y, int64_t width, int64_t height) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > picture.width || y + height > picture.height) {
        throw Error("A block of {}x{} at {}, {} reaches outside {}x{} pixels", width, height, x, y, picture.width,
                    picture.height);
    }
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : width(width), height(height) {
    CheckSize(width, height);
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

void Picture::CheckSize(int64_t width, int64_t height) {
    // The edges are tested before the product, which therefore cannot overflow. 16384x4096 is just
    // allowed, 16384x4097 is not.
    if (width < 1 || height < 1 || width > kMaxEdge || height > kMaxEdge || width * height > kMaxPixels) {
        throw Error("{}x{} pixels is not a possible size", width, height);
    }
}

void Picture::FlipVertically() {
    // With an odd height the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width, &at(0, height - 1 - y));
}

Picture Picture::Resized(int newWidth, int newHeight) const {
    CheckSize(width, height);
    // The constructor rejects sizes below 1, so the divisions below are never by zero.
    Picture resized(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const int bottom = y * height / newHeight, top = std::max(bottom + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            // Shrinking 5 columns to 2 gives the ranges 0-2 and 2-5, without gap or overlap.
            // Enlarging 2 to 4 would give empty ranges, so each is at least one pixel wide and
            // columns repeat as 0, 0, 1, 1.
            const int left = x * width / newWidth, right = std::max(left + 1, (x + 1) * width / newWidth);
            glm::dvec4 sum;
            for (int row = bottom; row < top; ++row) {
                for (const Color32 pixel : std::span(&pixels[row * width + left], right - left)) {
                    sum += glm::dvec4(pixel.r, pixel.g, pixel.b, pixel.a);
                }
            }
            resized.at(x, y) = Color(Vector4(sum / (255.0 * (right - left) * (top - bottom))));
        }
    }
    return resized;
}

Picture Picture::Cropped(int x, int y, int blockWidth, int blockHeight) const {
    CheckBlock(*this, x, y, blockWidth, blockHeight);
    Picture block(blockWidth, blockHeight);
    for (int row = 0; row < blockHeight; ++row)
        std::copy_n(&pixels[(y + row) * width + x], blockWidth, &block.at(0, row));
    return block;
}

void Picture::Paste(const Picture& block, int x, int y) {
    CheckBlock(*this, x, y, block.width, block.height);
    for (int row = 0; row < block.height; ++row)
        std::copy_n(&block.pixels[row * block.width], block.width, &at(x, y + row));
}

}  // namespace Morvex
