/*
 * Opens font files with FreeType and measures and draws single glyphs. Advance and Draw both go
 * through Load, which leaves the glyph in the face's only slot, so each must read the slot before
 * anything else is loaded. The default fonts are opened by name when first needed and then kept,
 * and FindDefault asks them family by family.
 */
#include "engine/canvas/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Morvex {
namespace {

/// A damaged font may claim any extent for a glyph.
constexpr int kMaxGlyphPixels = 4 * Font::kMaxSize;

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
/// In the order in which they are asked, each by FontStyle.
constexpr std::array<std::string_view, 4> kDefaultFamilies[] = {
    {"noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf", "noto/NotoSans-Italic.ttf", "noto/NotoSans-BoldItalic.ttf"},
    {"noto/NotoSansArabic-Regular.ttf", "noto/NotoSansArabic-Bold.ttf", "noto/NotoSansArabic-Regular.ttf",
     "noto/NotoSansArabic-Bold.ttf"},
    {"wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc"},
};

struct FreeType {
    FreeType() {
        if (FT_Init_FreeType(&library)) throw Error("FreeType cannot be started");
    }
    ~FreeType() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
};

/// Opens each default font when it is first asked for.
class DefaultTypefaces {
public:
    // The faces kept here belong to the FreeType library, which therefore has to exist before them
    // and outlast them.
    DefaultTypefaces() { Service<FreeType>(); }

    Typeface* Open(std::string_view name) {
        // The map keeps only a view of the name, so names must live as long as it does, as the
        // literals in the table do. A font that fails to open stays as an empty entry, so it is
        // tried and reported once.
        const auto [entry, isNew] = _typefaces.try_emplace(name);
        if (isNew) {
            try {
                entry->second.emplace(std::string(kFontFolder).append(name));
            } catch (const Error& error) {
                Log::Warning("The default font {} is missing: {}", name, error.what());
            }
        }
        return entry->second ? &*entry->second : nullptr;
    }

private:
    std::map<std::string_view, std::optional<Typeface>> _typefaces;
};

bool Includes(FontStyle style, FontStyle bit) { return static_cast<int>(style) & static_cast<int>(bit); }

}  // namespace

void Typeface::Closer::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

// FreeType reads from these bytes for as long as the face is open and makes no copy. _file is
// declared before _face and so is destroyed after it.
Typeface::Typeface(Bytes file) : _file(std::move(file)) {
    FT_Face face = nullptr;
    FT_New_Memory_Face(Service<FreeType>().library, _file.data(), static_cast<FT_Long>(_file.size()), 0, &face);
    Take(face);
}

Typeface::Typeface(const std::string& path) {
    FT_Face face = nullptr;
    FT_New_Face(Service<FreeType>().library, path.c_str(), 0, &face);
    Take(face);
}

void Typeface::Take(FT_FaceRec_* face) {
    // The face is taken over before the check, so that it is closed if the check throws. A failed
    // opening leaves it null, and zero units per em would break the divisions in ascent and
    // descent.
    _face.reset(face);
    if (!face || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw Error("not a scalable font");
}

Typeface* Typeface::FindDefault(char32_t character, FontStyle style) {
    for (const auto& family : kDefaultFamilies) {
        Typeface* typeface = Service<DefaultTypefaces>().Open(family[static_cast<size_t>(style) % family.size()]);
        if (typeface && typeface->Has(character)) return typeface;
    }
    return nullptr;
}

// Index 0 is the glyph for missing characters.
bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(_face.get(), character) != 0; }
float Typeface::ascent() const { return std::abs(_face->ascender / static_cast<float>(_face->units_per_EM)); }
float Typeface::descent() const { return std::abs(_face->descender / static_cast<float>(_face->units_per_EM)); }

bool Typeface::Load(GlyphKey key) {
    // Setting the size is skipped while it stays the same. A failure leaves 0, so the next call
    // tries again.
    if (_size != key.size) _size = FT_Set_Pixel_Sizes(_face.get(), 0, key.size) ? 0 : key.size;
    if (_size == 0 || FT_Load_Char(_face.get(), key.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return false;
    // Emboldening also widens the advance, so measuring has to include it just as drawing does.
    if (Includes(key.style, FontStyle::Bold) && !(_face->style_flags & FT_STYLE_FLAG_BOLD))
        FT_GlyphSlot_Embolden(_face->glyph);
    if (Includes(key.style, FontStyle::Italic) && !(_face->style_flags & FT_STYLE_FLAG_ITALIC))
        FT_GlyphSlot_Oblique(_face->glyph);
    return true;
}

int Typeface::Advance(GlyphKey key) {
    // Advances come in 64ths of a pixel and are rounded: 650 gives 10 and 672, which is 10.5
    // pixels, gives 11.
    return Load(key) ? static_cast<int>(std::clamp<FT_Pos>((_face->glyph->advance.x + 32) / 64, 0, kMaxGlyphPixels))
                     : 0;
}

GlyphPicture Typeface::Draw(GlyphKey key) {
    if (!Load(key)) return {};
    const FT_GlyphSlot slot = _face->glyph;
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    // The extent is checked before rendering, which would otherwise allocate a bitmap of whatever
    // size the outline claims.
    if (std::max(box.xMax - box.xMin, box.yMax - box.yMin) / 64 > kMaxGlyphPixels) return {};
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

    const int width = static_cast<int>(slot->bitmap.width), height = static_cast<int>(slot->bitmap.rows);
    // The bitmap's top is measured up from the base line: a top of 10 with 14 rows puts the bottom
    // at -4.
    GlyphPicture picture{slot->bitmap_left, slot->bitmap_top - height, width, height};
    // FreeType gives the top row first, so rows are copied from the last one up. Only the width is
    // taken, as the pitch may include padding.
    for (int row = height; row-- > 0;) {
        const uint8_t* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + width);
    }
    return picture;
}

}  // namespace Morvex
