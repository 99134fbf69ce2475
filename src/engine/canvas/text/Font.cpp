/*
 * Finds a typeface for each glyph, remembers its advance and has its picture put into the font's
 * atlas. Sizes pass through UsableSize first, so requests, measurements and lookups agree on one
 * key. RequestGlyphs must come before GetGlyphInfo, which draws nothing. When texture coordinates
 * change, it tells the listeners of textureRebuilt, an event shared by all fonts, and then checks
 * its glyphs again.
 */
#include "engine/canvas/text/Font.h"

#include "engine/base/Service.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

namespace Morvex {
namespace {

/// In ems. The default fonts disagree among themselves, and their own figures leave lines far apart.
constexpr float kDefaultAscent = 0.95f;
constexpr float kDefaultDescent = 0.27f;
constexpr size_t kMaxRememberedAdvances = 1 << 16;

struct Fonts {
    Ref<Font> defaultFont;
    Event<Ref<Font>> textureRebuilt;
};

// Sizes 0 and 16 become one key, and the upper bound of 500 fits the 16 bits that Pack gives a
// size.
GlyphKey Usable(GlyphKey key) { return {key.character, Font::UsableSize(key.size), key.style}; }

}  // namespace

struct Font::State {
    // Null when the default fonts lack the character too.
    Typeface* TypefaceFor(GlyphKey key) {
        return own && own->Has(key.character) ? &*own : Typeface::FindDefault(key.character, key.style);
    }

    std::optional<Typeface> own;
    // A missing character has an empty entry, so the typefaces are not searched for it again.
    std::unordered_map<uint64_t, std::optional<int>> advances;
    GlyphAtlas atlas;
    Ref<Material> material;
};

Font::Font() : _state(std::make_unique<State>()) {}
Font::Font(Bytes file) : Font() { _state->own.emplace(std::move(file)); }
Font::~Font() = default;

Ref<Font> Font::Default() {
    Ref<Font>& font = Service<Fonts>().defaultFont;
    if (!font) {
        font = Create<Font>();
        font->SetName("Default");
        font->SetAddress("builtin:Font");
    }
    return font;
}

Event<Ref<Font>>& Font::textureRebuilt() { return Service<Fonts>().textureRebuilt; }

bool Font::HasCharacter(char32_t character) { return _state->TypefaceFor({character}) != nullptr; }

int Font::GetAscent(int size) const {
    // At size 16 the default fonts take 15 pixels above the base line and 4 below it.
    return Math::RoundToInt(UsableSize(size) * (_state->own ? _state->own->ascent() : kDefaultAscent));
}

int Font::GetDescent(int size) const {
    return Math::RoundToInt(UsableSize(size) * (_state->own ? _state->own->descent() : kDefaultDescent));
}

std::optional<int> Font::GetAdvance(GlyphKey key) {
    key = Usable(key);
    // Emptied before the insertion, which keeps `entry` valid.
    if (_state->advances.size() > kMaxRememberedAdvances) _state->advances.clear();
    const auto [entry, isNew] = _state->advances.try_emplace(Pack(key));
    if (Typeface* typeface = isNew ? _state->TypefaceFor(key) : nullptr) entry->second = typeface->Advance(key);
    return entry->second;
}

void Font::RequestGlyphs(std::span<const GlyphKey> keys) {
    GlyphAtlas& atlas = _state->atlas;
    // Emptying the texture takes the earlier glyphs with it, and so may what the listeners ask for: go round again.
    while (IsAlive()) {
        for (GlyphKey key : keys) {
            key = Usable(key);
            if (atlas.Contains(key) || atlas.IsExhausted(key.size)) continue;
            // An advance means that some typeface has the character, so TypefaceFor is not null
            // here.
            if (const auto advance = GetAdvance(key)) atlas.Add(key, *advance, _state->TypefaceFor(key)->Draw(key));
        }
        // The flag is taken before the listeners run, so glyphs they request report rebuilds of
        // their own.
        if (!atlas.TakeRebuilt()) return;
        textureRebuilt().Invoke(this);
    }
}

void Font::RequestCharactersInTexture(std::u16string_view text, int size, FontStyle style) {
    std::vector<GlyphKey> keys;
    for (const char16_t unit : text) keys.push_back({unit, size, style});
    RequestGlyphs(keys);
}

std::optional<GlyphInfo> Font::GetGlyphInfo(GlyphKey key) const { return _state->atlas.Find(Usable(key)); }
Ref<Texture2D> Font::texture() { return _state->atlas.texture(); }
Vector2 Font::solidUv() const { return _state->atlas.solidUv(); }

Ref<Material> Font::material() {
    if (!_state->material) _state->material = Material::New("Morvex/Sprite");
    // Set on every call, since the atlas makes a new texture after a release.
    _state->material->SetMainTexture(texture());
    return _state->material;
}

void Font::OnDestroy() {
    DestroyImmediate(_state->material);
    _state->atlas.Release();
}

}  // namespace Morvex
