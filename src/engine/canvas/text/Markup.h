#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Morvex {

/// A tag that takes effect.
struct MarkupTag {
    enum class Kind { Bold, Italic, Color, Size, Quad };

    size_t begin = 0, end = 0;
    Kind kind = Kind::Bold;
    bool closes = false;
    std::optional<Color> color;  // none when it cannot be read
    float size = 0;              // of the text or the quad; 0 when it cannot be read
    float aspect = 1;            // of the quad
};

/// The quads and the properly nested pairs of tags, in order. Takes linear time.
std::vector<MarkupTag> FindMarkup(std::u16string_view text);
std::u16string_view ClosingTag(MarkupTag::Kind kind);

}  // namespace Morvex
