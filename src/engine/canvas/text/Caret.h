#pragma once

#include "engine/canvas/text/TextGenerator.h"

/// Between places in a text and the space in which a generator has laid it out.
namespace Morvex::Caret {

/// Of no width, and as high as its line.
Rect RectAt(const TextGenerator& generator, int position);
/// The nearest place at which a caret may stand.
int PositionAt(const TextGenerator& generator, std::u16string_view text, Vector2 point);
/// The last place on the line that holds `position`.
int EndOfLine(const TextGenerator& generator, int position);
/// What covers the units from `start` to `end`. A line has several where the direction changes.
std::vector<Rect> Cover(const TextGenerator& generator, int start, int end);
/// Around all lines.
Rect ContentRect(const TextGenerator& generator);

/// The offset nearest to `scroll` that shows `caret` through `window` and leaves no more of that empty than it must.
Vector2 ScrollTo(Vector2 scroll, const Rect& caret, const Rect& content, const Rect& window);

}  // namespace Morvex::Caret
