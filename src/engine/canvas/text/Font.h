#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Asset.h"

namespace Morvex {

class Material;
class Texture2D;

/// Bold and Italic are its two bits.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// One character in one look.
struct GlyphKey {
    char32_t character = 0;
    int size = 0;  // pixels to the em
    FontStyle style = FontStyle::Normal;
};

/// A glyph's picture, in pixels from the pen on the base line with y up. The box includes a clear pixel on every side,
/// so that scaled and turned text keeps soft edges. It is empty for white space.
struct GlyphInfo {
    int bearing() const { return minX; }
    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }

    int advance = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    Rect uv;  // in the font's texture, until that is rebuilt
};

/// A scalable typeface and the texture into which its glyphs are drawn as they are needed. What the typeface lacks
/// comes from the default fonts: Latin, Arabic and Chinese.
class Font final : public Asset {
public:
    /// A size of 0 or less stands for kDefaultSize, and one above kMaxSize for that.
    static constexpr int kDefaultSize = 16;
    static constexpr int kMaxSize = 500;
    static int UsableSize(int size) { return size <= 0 ? kDefaultSize : size < kMaxSize ? size : kMaxSize; }

    /// From a TrueType or OpenType file; throws when it is none.
    explicit Font(Bytes file);
    /// The default fonts alone. Most callers want the shared one, Default().
    Font();
    ~Font() override;

    static Ref<Font> Default();
    /// A font's texture has grown or was emptied, so meshes made from it must be made again.
    static Event<Ref<Font>>& textureRebuilt();

    bool HasCharacter(char32_t character);
    /// Pixels above and below the base line that a line of this size takes.
    int GetAscent(int size) const;
    int GetDescent(int size) const;
    /// None for a missing character. Draws nothing.
    std::optional<int> GetAdvance(GlyphKey key);

    /// Draws the glyphs that the texture lacks. Call it for a whole text before reading any of its glyphs.
    void RequestGlyphs(std::span<const GlyphKey> keys);
    void RequestCharactersInTexture(std::u16string_view text, int size, FontStyle style = FontStyle::Normal);
    /// None for a missing character, and for one that is not in the texture.
    std::optional<GlyphInfo> GetGlyphInfo(GlyphKey key) const;

    /// White, with the glyphs' coverage as its alpha. It is clear at (0, 0) and opaque at solidUv().
    Ref<Texture2D> texture();
    Vector2 solidUv() const;
    /// Draws the texture with vertex colours, for meshes outside a canvas.
    Ref<Material> material();

private:
    struct State;

    void OnDestroy() override;

    std::unique_ptr<State> _state;
};

}  // namespace Morvex
