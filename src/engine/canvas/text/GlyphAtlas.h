#pragma once

#include <unordered_map>

#include "engine/canvas/text/Typeface.h"

namespace Morvex {

inline uint64_t Pack(GlyphKey key) {
    return key.character | static_cast<uint64_t>(key.size & 0xFFFF) << 32 | static_cast<uint64_t>(key.style) << 48;
}

/// The texture of a font, filled shelf by shelf. It grows when it is full; once it is large it is emptied instead, at
/// most once a frame, so that texts which together need more than it can hold do not push each other out for ever.
class GlyphAtlas {
public:
    /// Owned by the atlas until Release.
    Ref<Texture2D> texture();
    void Release();
    Vector2 solidUv() const;

    bool Contains(GlyphKey key) const { return _glyphs.contains(Pack(key)); }
    std::optional<GlyphInfo> Find(GlyphKey key) const;
    /// Leaves the glyph out when there is no room.
    void Add(GlyphKey key, int advance, const GlyphPicture& picture);
    /// Whether a glyph of this size, or a smaller one, has been left out in this frame.
    bool IsExhausted(int size) const;
    /// Whether texture coordinates have changed since the last call.
    bool TakeRebuilt() { return std::exchange(_rebuilt, false); }

private:
    struct Shelf {
        int y, height, used;
    };

    std::optional<glm::ivec2> Allocate(int width, int height);
    bool MakeRoom();
    void Clear();

    Ref<Texture2D> _texture;
    int _edge = 256;
    std::vector<Shelf> _shelves;
    std::unordered_map<uint64_t, GlyphInfo> _glyphs;  // with their uv in pixels
    int64_t _clearedInFrame = -1;
    int64_t _exhaustedInFrame = -1;
    int _exhaustedSize = 0;
    bool _rebuilt = false;
};

}  // namespace Morvex
