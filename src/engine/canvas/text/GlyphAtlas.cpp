/*
 * Packs glyph pictures into one square texture and keeps their boxes in pixels, which Find divides
 * by the present edge. Add asks Allocate for a place on a shelf, and while there is none, MakeRoom
 * empties or enlarges the texture. Both change coordinates, so they raise the flag that
 * TakeRebuilt hands to the font. When neither is possible, the glyph stays out and its size counts
 * as exhausted for the frame.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/base/Time.h"
#include "engine/graphics/Texture2D.h"

namespace Morvex {
namespace {

constexpr int kUsualMaxEdge = 2048;
constexpr int kMaxEdge = 4096;
/// Taller glyphs leave a quarter of the largest texture free, or one message in giant letters would blank all others.
constexpr int kTallestUsualGlyph = 128;
constexpr int kPadding = 1;
constexpr int kShelfStep = 4;
/// The first shelf begins with a clear square of this edge, and then an opaque one.
constexpr int kPatch = 4;
constexpr Color32 kClear{255, 255, 255, 0};

}  // namespace

Ref<Texture2D> GlyphAtlas::texture() {
    if (_texture) return _texture;
    _texture = Create<Texture2D>(1, 1, TextureFormat::Alpha8);
    _texture->SetName("Font Texture");
    _texture->SetWrapMode(TextureWrapMode::Clamp);
    // Must come before Clear, which drops the entries. A space needs no texture, so in " a" its
    // entry is lost when the letter creates one, and the flag makes the font add it again.
    _rebuilt = !_glyphs.empty();
    Clear();
    return _texture;
}

void GlyphAtlas::Release() { DestroyImmediate(_texture); }

Vector2 GlyphAtlas::solidUv() const {
    return Vector2(1.5f, 0.5f) * static_cast<float>(kPatch) / static_cast<float>(_edge);
}

std::optional<GlyphInfo> GlyphAtlas::Find(GlyphKey key) const {
    const auto found = _glyphs.find(Pack(key));
    if (found == _glyphs.end()) return std::nullopt;
    GlyphInfo glyph = found->second;
    // A stored x of 64 is 0.25 at an edge of 256 and 0.125 at 512.
    glyph.uv = {glyph.uv.x / _edge, glyph.uv.y / _edge, glyph.uv.width / _edge, glyph.uv.height / _edge};
    return glyph;
}

void GlyphAtlas::Add(GlyphKey key, int advance, const GlyphPicture& picture) {
    GlyphInfo glyph{.advance = advance};
    if (!picture.coverage.empty()) {
        texture();
        Picture block(picture.width + 2 * kPadding, picture.height + 2 * kPadding, kClear);
        std::optional<glm::ivec2> place;
        while (!(place = Allocate(block.width, block.height))) {
            if (MakeRoom()) continue;
            _exhaustedInFrame = Time::frameCount();
            _exhaustedSize = key.size;
            return;
        }
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                block.at(x + kPadding, y + kPadding).a = picture.coverage[y * picture.width + x];
        }
        _texture->UpdateBlock(block, place->x, place->y);
        glyph.minX = picture.left - kPadding;
        glyph.minY = picture.bottom - kPadding;
        glyph.maxX = glyph.minX + block.width;
        glyph.maxY = glyph.minY + block.height;
        glyph.uv = Rect::FromMinMax(*place, *place + glm::ivec2(block.width, block.height));
    }
    _glyphs[Pack(key)] = glyph;
}

bool GlyphAtlas::IsExhausted(int size) const {
    // After a failure at size 40, sizes 40 and 60 are skipped until the next frame, while 20 is
    // still tried.
    return _exhaustedInFrame == Time::frameCount() && size >= _exhaustedSize;
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        // A height of 14 is rounded up to 16 and fits shelves of 16 to 20, so low glyphs do not
        // use up tall shelves.
        if (shelf.height < height || shelf.height > height + height / 4 || shelf.used + width > _edge) continue;
        return glm::ivec2(std::exchange(shelf.used, shelf.used + width), shelf.y);
    }
    const int y = _shelves.back().y + _shelves.back().height;
    const int top = height > kTallestUsualGlyph ? std::min(_edge, kMaxEdge / 4 * 3) : _edge;
    if (y + height > top || width > _edge) return std::nullopt;
    _shelves.push_back({y, height, width});
    return glm::ivec2(0, y);
}

bool GlyphAtlas::MakeRoom() {
    // From an edge of 2048, the first shortage in a frame empties the texture. A second one in
    // that frame doubles it to 4096, and at 4096 it fails.
    if (_edge >= kUsualMaxEdge && std::exchange(_clearedInFrame, Time::frameCount()) != Time::frameCount()) {
        Clear();
    } else if (_edge < kMaxEdge) {
        _edge *= 2;
        Picture larger(_edge, _edge, kClear);
        // Old pixels stay where they are, so the shelves remain valid and gain width.
        larger.Paste(_texture->picture(), 0, 0);
        _texture->SetPicture(std::move(larger));
    } else {
        return false;
    }
    _rebuilt = true;
    return true;
}

void GlyphAtlas::Clear() {
    Picture picture(_edge, _edge, kClear);
    picture.Paste(Picture(kPatch, kPatch, Colors::kWhite), kPatch, 0);
    _texture->SetPicture(std::move(picture));
    // The first shelf counts both squares as used, so no glyph overwrites them.
    _shelves = {{0, kPatch, 2 * kPatch}};
    _glyphs.clear();
}

}  // namespace Morvex
