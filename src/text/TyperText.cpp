/*
 * Gives the whole text to the text component at once and keeps a stripped copy, whose length
 * stands for the number of glyphs to reveal. OnUpdate advances _renderLen with time, SetRenderLen
 * marks the vertices dirty, and ModifyMesh then blanks the glyphs past that count. Since the full
 * text is laid out from the start, nothing moves while it appears.
 */
#include "text/TyperText.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "text/Patterns.h"

namespace Tavlo {

using namespace Morvex;

void TyperText::Describe(Fields<TyperText>& fields) { fields.Add("_timeSpace", &TyperText::_timeSpace); }

std::string TyperText::text() const { return Strings::ToUtf8(_text); }

void TyperText::SetText(std::string text) {
    using namespace Patterns;
    uiText()->SetText(std::move(text));
    _text = uiText()->units();
    _text = Remove(Remove(_text, Find(_text, u"<color=", u">")), u"</color>");
    _text = Remove(Remove(_text, Find(_text, u"<href=", u">")), u"</href>");
    _text = RemoveWhiteSpace(std::move(_text));
    _curTime = 0;
    SetRenderLen(0);
}

void TyperText::SetRenderLen(int length) {
    _renderLen = Math::Clamp(length, 0, static_cast<int>(_text.size()));
    SetVerticesDirty();
}

void TyperText::OnUpdate() {
    if (IsTyperTextFinish()) return;
    _curTime += Time::deltaTime();
    if (_curTime < _timeSpace) return;
    // The remainder is carried over, so the pace holds on average, but a long frame still reveals
    // one character.
    _curTime -= _timeSpace;
    SetRenderLen(_renderLen + 1);
}

void TyperText::ModifyMesh(VertexList& mesh) {
    constexpr size_t kIndicesPerQuad = 6;
    if (!enabled() || IsTyperTextFinish() || !uiText()) return;
    // The generator's count, not the text's: truncated lines and other markup have no quads.
    const size_t glyphs = uiText()->cachedTextGenerator().quads().size();
    const size_t quads = mesh.indices.size() / kIndicesPerQuad;
    if (glyphs == 0 || quads == 0) return;

    // Earlier effects may have added whole copies of the glyphs, as quads or as triangles.
    const size_t verticesPerQuad = mesh.vertices.size() / quads;
    // With 20 quads, 10 glyphs and _renderLen 3, quads 3 to 9 and 13 to 19 are blanked, so each
    // copy hides the same characters.
    for (size_t copy = 0; copy < quads / glyphs; ++copy) {
        for (size_t i = (copy * glyphs + _renderLen) * verticesPerQuad; i < (copy + 1) * glyphs * verticesPerQuad;
             ++i) {
            mesh.vertices[i].color = {};
        }
    }
}

}  // namespace Tavlo
