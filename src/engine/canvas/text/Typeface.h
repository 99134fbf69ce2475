#pragma once

#include <memory>
#include <string>

#include "engine/canvas/text/Font.h"

struct FT_FaceRec_;

namespace Morvex {

/// A glyph's coverage, bottom row first.
struct GlyphPicture {
    int left = 0, bottom = 0;  // from the pen
    int width = 0, height = 0;
    Bytes coverage;
};

/// One font file, read by FreeType. A style that the file was not made in is imitated.
class Typeface {
public:
    /// Both throw for what is no scalable font.
    explicit Typeface(Bytes file);
    explicit Typeface(const std::string& path);

    /// Of the default fonts, the first that has the character; null when none has.
    static Typeface* FindDefault(char32_t character, FontStyle style);

    bool Has(char32_t character) const;
    /// In ems, both positive.
    float ascent() const;
    float descent() const;

    int Advance(GlyphKey key);
    /// Empty for a glyph that the file cannot draw.
    GlyphPicture Draw(GlyphKey key);

private:
    struct Closer {
        void operator()(FT_FaceRec_* face) const;
    };

    void Take(FT_FaceRec_* face);
    bool Load(GlyphKey key);

    Bytes _file;
    std::unique_ptr<FT_FaceRec_, Closer> _face;
    int _size = 0;
};

}  // namespace Morvex
