/*
 * Reorders Arabic text in two ways. UIArabicText works on the finished mesh: it collects the
 * drawable quads, rebuilds each line as the parser counts it, and slides the parser's pieces into
 * mirrored places, with a running quad index that links one line to the next. UIArabicText_backup
 * works on the string: SetText shapes it, ModifyMesh reads the line breaks of that first layout,
 * and OnUpdate puts back the lines in reverse order.
 */
#include "text/UIArabicText.h"

#include "engine/base/Application.h"
#include "engine/base/Strings.h"
#include "engine/canvas/text/ArabicShaping.h"
#include "engine/scene/Fields.h"
#include "text/ArabicTextParser.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// A line as the parser should count it: one unit for each quad and a space for each gap, without markup.
std::u16string DrawnUnits(const Text& text, size_t line) {
    using Kind = TextCharacter::Kind;
    const TextGenerator& generator = text.cachedTextGenerator();
    const int end = std::min(generator.LineEnd(line), static_cast<int>(text.units().size()));
    std::u16string drawn;
    for (int i = generator.lines()[line].start; i < end; ++i) {
        const Kind kind = generator.characters()[i].kind;
        const char16_t unit = text.units()[i];
        if (kind == Kind::Hidden) continue;
        // A placeholder is one quad, so a single letter stands in for it; with nothing there, the
        // parser's counts would fall behind the quads.
        drawn += kind == Kind::Placeholder ? u'a' : kind == Kind::Glyph ? unit : u' ';
    }
    return drawn;
}

}  // namespace

bool UIArabicText::IsMirroring() const { return enabled() && uiText() && ArabicTextUtil::HasArabic(uiText()->units()); }

void UIArabicText::ModifyMesh(VertexList& mesh) {
    if (!IsMirroring() || uiText()->editView()) return;
    CollectDrawableQuads(mesh, _drawableQuads);
    const Text& text = *uiText();
    // The quad index runs on across lines, so a line that counted wrongly would shift all the
    // lines after it.
    for (size_t line = 0, quad = 0; line < text.cachedTextGenerator().lines().size(); ++line) {
        quad = ModifyLine(mesh, DrawnUnits(text, line), quad);
    }
}

size_t UIArabicText::ModifyLine(VertexList& mesh, std::u16string_view line, size_t firstQuad) const {
    const ArabicTextParser parser(line);
    size_t count = 0;
    for (const ArabicTextPiece& piece : parser.GetPieces()) count += piece.drawableCharCount;
    // The parser may count more characters than there are quads left. The limit also keeps
    // firstQuad within the list, so the subtraction cannot wrap on the next line.
    count = std::min(count, _drawableQuads.size() - firstQuad);
    std::span<const int> rest = std::span(_drawableQuads).subspan(firstQuad, count);
    if (rest.empty()) return firstQuad;

    float cursor = BoundsOf(mesh, rest).xMax();
    std::optional<float> previousRight;
    for (const ArabicTextPiece& piece : parser.GetPieces()) {
        const std::span<const int> quads = rest.first(std::min<size_t>(piece.drawableCharCount, rest.size()));
        if (quads.empty()) continue;
        const Rect bounds = BoundsOf(mesh, quads);
        const float gap = previousRight ? bounds.x - *previousRight : 0;
        // The pieces are set down from the right edge leftwards, with the gaps between them kept.
        // For pieces at 0 to 30 and 40 to 60, the cursor starts at 60: the first moves by 30 to
        // 30..60, and the second, after a gap of 10, by -40 to 0..20. The line keeps its extent.
        const float shift = cursor - gap - bounds.xMax();
        for (const int first : quads) {
            for (int corner = 0; corner < VERTEX_COUNT_PER_QUAD; ++corner)
                mesh.vertices[first + corner].position.x += shift;
        }
        cursor = bounds.x + shift;
        // The right edge before the shift, because the next gap is measured between places in the
        // original layout.
        previousRight = bounds.xMax();
        rest = rest.subspan(quads.size());
    }
    return firstQuad + count;
}

void UIArabicText_backup::Describe(Fields<UIArabicText_backup>& fields) {
    fields.Add("_text", &UIArabicText_backup::_text);
    fields.Add("_showTashkeel", &UIArabicText_backup::_showTashkeel);
    fields.Add("_useHinduNumbers", &UIArabicText_backup::_useHinduNumbers);
}

void UIArabicText_backup::SetText(std::string text) {
    _text = std::move(text);
    std::u16string shaped = ShapeArabic(Strings::ToUtf16(_text), {_showTashkeel, _useHinduNumbers});
    std::erase(shaped, u'\r');
    _dirty = true;
    _dirtyText.clear();
    uiText()->SetText(Strings::ToUtf8(shaped));
    SetVerticesDirty();
}

void UIArabicText_backup::AdjustTextComponentAlignment() {
    if (Application::systemLanguage() != SystemLanguage::Arabic) return;
    // Anchors come in rows of three, with the right one last: 4 is in row 1 and becomes 5, so the
    // vertical alignment is kept.
    const int row = static_cast<int>(uiText()->alignment()) / 3;
    uiText()->SetAlignment(static_cast<TextAnchor>(row * 3 + 2));
}

void UIArabicText_backup::ModifyMesh(VertexList&) {
    if (!_dirty || !enabled() || !uiText()) return;
    const TextGenerator& generator = uiText()->Generate();
    _dirtyText.clear();
    // Lines are joined from last to first and empty ones dropped: "ab" above "cd" gives "cd" above
    // "ab".
    for (size_t i = generator.lines().size(); i-- > 0;) {
        const int start = generator.lines()[i].start;
        std::u16string line = uiText()->units().substr(start, generator.LineEnd(i) - start);
        std::erase(line, u'\n');
        if (!line.empty()) _dirtyText += (_dirtyText.empty() ? u"" : u"\n") + line;
    }
}

void UIArabicText_backup::OnUpdate() {
    if (!_dirty || _dirtyText.empty()) return;
    // Cleared before the text is set, so that the mesh built for the reversed text does not
    // reverse it again.
    _dirty = false;
    uiText()->SetText(Strings::ToUtf8(std::exchange(_dirtyText, {})));
}

}  // namespace Tavlo
