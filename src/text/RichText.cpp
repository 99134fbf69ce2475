/*
 * Turns raw text into the display text of a Text component, then edits the mesh made from it so
 * that emojis show their sprites and links get underlines. OnDirty does the first half and leaves
 * the emoji and link lists with positions counted in quads. ModifyMesh does the second half and
 * uses those positions to find the vertices, so both halves must count quads alike. It also stores
 * the rectangles of each link, against which pointer events are tested later.
 */
#include "text/RichText.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/text/Markup.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/graphics/Material.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/Fields.h"
#include "text/ArabicTextParser.h"
#include "text/EmojiParser.h"
#include "text/Patterns.h"
#include "text/TextUtil.h"
#include "text/UIArabicText.h"

namespace Tavlo {

using namespace Morvex;
using Patterns::Match;

namespace {

/// The texture coordinates by which the shader knows an underline.
constexpr Vector4 kInvalidUV{-1, -1, 0, 0};
// One entry for each vertex of a quad, scaled by the frame size and added to the frame's origin:
// with uvX 0.5 and a width of 0.25, the second vertex gets 0.75.
constexpr Vector2 kEmojiUVs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

struct RichTexts {
    RichText::HlinkClickCallback hlinkClickCallback;
};

/// For each place in a text, its end included: how many quads the text generator makes before it.
std::vector<int> CountQuads(std::u16string_view text) {
    std::vector<int> counts(text.size() + 1);
    const std::vector<MarkupTag> tags = FindMarkup(text);
    auto tag = tags.begin();
    for (size_t i = 0; i < text.size();) {
        const char32_t character = Unicode::CharacterAt(text, i);
        const bool isTag = tag != tags.end() && tag->begin == i;
        // A quad tag counts as one quad and other tags as none. For "a", a quad tag and "b", the
        // counts are 0 at "a", 1 at the tag, 2 at "b" and 3 at the end.
        const int count = counts[i] + (isTag ? tag->kind == MarkupTag::Kind::Quad : Unicode::HasQuad(character));
        for (const size_t end = isTag ? (tag++)->end : i + (character > 0xFFFF ? 2 : 1); i < end;) counts[++i] = count;
    }
    return counts;
}

/// A part of a link as its callback gets it: without white space or colour tags, and with "&" for each emoji.
std::string RemoveColorAndEmojis(std::u16string_view part) {
    // "<color=#f00>a b</color><emoji=1f600/>" first loses its space, then its colour tags, and
    // comes out as "ab&".
    std::u16string text = Patterns::RemoveWhiteSpace(std::u16string(part));
    text = Patterns::Replace(text, Patterns::Colors(text),
                             [](std::u16string& out, const Match& color) { out += color.second; });
    return Strings::ToUtf8(
        Patterns::Replace(text, Patterns::Emojis(text), [](std::u16string& out, const Match&) { out += u'&'; }));
}

/// Leaves the shown text of each link, and notes where that lies.
std::u16string PreProcessHrefs(std::u16string_view text, std::vector<HlinkEntity>& links) {
    const std::vector<Match> matches = Patterns::Hrefs(text);
    links.reserve(matches.size());
    return Patterns::Replace(text, matches, [&](std::u16string& out, const Match& link) {
        // Places are counted in the text without link tags: "Go <href=x>here</href>" becomes "Go
        // here" with the link from 3 up to, but not including, 7.
        const int begin = static_cast<int>(out.size());
        out += link.second;
        links.push_back(
            {begin, static_cast<int>(out.size()), RemoveColorAndEmojis(link.first), RemoveColorAndEmojis(link.second)});
    });
}

EmojiInfo FindEmojiInfo(std::u16string_view key) {
    if (const Ref<EmojiManager> manager = EmojiManager::Instance()) return manager->FindEmojiInfo(Strings::ToUtf8(key));
    const Error error("RichText: emoji cannot be shown without an EmojiManager");
    Log::Error("{}", error.what());
    throw error;
}

}  // namespace

void RichText::Describe(Fields<RichText>& fields) {
    fields.Add("_emojiSizeMode", &RichText::_emojiSizeMode);
    fields.Add("_customEmojiHeight", &RichText::_customEmojiHeight);
    fields.Add("_emojiOffset", &RichText::_emojiOffset);
    fields.Add("_underlineOffset", &RichText::_underlineOffset);
    fields.Add("_underlineWeight", &RichText::_underlineWeight);
    fields.Add("_hlinkRTL", &RichText::_hlinkRTL);
    fields.Add("_text", &RichText::_text);
    fields.Add("_withEllipsis", &RichText::_withEllipsis);
    fields.Add("_withEllipsisMaxWidth", &RichText::_withEllipsisMaxWidth);
    fields.Add("_withEllipsisMaxHeight", &RichText::_withEllipsisMaxHeight);
}

RichText::HlinkClickCallback& RichText::hlinkClickCallback() { return Service<RichTexts>().hlinkClickCallback; }

void RichText::SetText(std::string text) {
    if (Change(_text, text)) OnDirty();
}

// The size is written into the quad tags, so the text has to be built again and not just the mesh.
void RichText::SetEmojiSizeMode(EmojiSizeMode mode) {
    _emojiSizeMode = mode;
    OnDirty();
}

void RichText::SetCustomEmojiHeight(int height) {
    _customEmojiHeight = height;
    OnDirty();
}

void RichText::SetWithEllipsis(bool withEllipsis) {
    _withEllipsis = withEllipsis;
    OnDirty();
}

void RichText::SetWithEllipsisMaxWidth(float width) {
    _withEllipsisMaxWidth = width;
    OnDirty();
}

void RichText::SetWithEllipsisMaxHeight(float height) {
    _withEllipsisMaxHeight = height;
    OnDirty();
}

// The offset is applied to finished vertices, so a new mesh is enough and the text can stay.
void RichText::SetEmojiOffset(Vector3 offset) {
    if (Change(_emojiOffset, offset)) SetVerticesDirty();
}

void RichText::SetUnderlineOffset(float offset) {
    if (Change(_underlineOffset, offset)) SetVerticesDirty();
}

void RichText::SetUnderlineWeight(float weight) {
    if (Change(_underlineWeight, weight)) SetVerticesDirty();
}

void RichText::SetHlinkSupportArabic(bool rightToLeft) {
    if (Change(_hlinkRTL, rightToLeft)) SetVerticesDirty();
}

void RichText::AddRequiredComponents(GameObject& object) {
    TextEffect::AddRequiredComponents(object);
    object.GetOrAddComponent<Text>();
}

void RichText::OnCreate() {
    if (const Ref<EmojiManager> manager = EmojiManager::Instance()) uiText()->SetMaterial(manager->GetEmojiMaterial());
    OnDirty();
}

// The order of the steps matters: emoji tags, Arabic shaping and the removal of unmeasurable parts
// all alter the text, so they must be done before ProcessRawText takes positions in it. The tags
// survive the Arabic step because only round, square and curly brackets are mirrored there.
void RichText::OnDirty() {
    Text& text = *uiText();
    std::u16string tagged = EmojiParser::ToRichText(Strings::ToUtf16(_text));
    if (ArabicTextUtil::HasArabic(tagged)) tagged = ArabicTextParser(tagged).MakeDisplayText();
    // Fitting drops these, so they must be gone before quads are counted.
    if (_withEllipsis) tagged = UIUtil::RemoveUnmeasurable(tagged);

    std::string shown = Strings::ToUtf8(ProcessRawText(tagged));
    if (_withEllipsis) {
        int removed = 0;
        shown = UIUtil::GetTextWithAccurateEllipsis(text, shown, "..", _withEllipsisMaxWidth, _withEllipsisMaxHeight,
                                                    &removed);
        // The text is cut at its end, so the entries to drop are the last ones: with 5 emojis and
        // 2 removed, the first 3 stay.
        if (removed <= std::ssize(_emojiList)) _emojiList.resize(_emojiList.size() - removed);
    }
    UIUtil::SetArabicText(text, shown);
    SetVerticesDirty();  // another emoji or link may leave the display text as it was
}

std::u16string RichText::ProcessRawText(std::u16string_view text) {
    // Until the text is complete, the quad indices hold places in it.
    std::vector<HlinkEntity> links;
    std::vector<EmojiEntity> emojis;
    // The inner call fills `links` first; PreProcessEmojis then shifts those places by what the
    // emoji tags gained or lost in length.
    std::u16string drawText = PreProcessEmojis(PreProcessHrefs(text, links), emojis, links);

    const std::vector<int> quadsBefore = CountQuads(drawText);
    // The table has one entry more than the text has units, so a place limited to the text's
    // length is still a valid index and means the end.
    const auto toQuad = [&](int& place) { place = quadsBefore[std::min<size_t>(place, drawText.size())]; };
    for (EmojiEntity& emoji : emojis) toQuad(emoji.quadIndex);
    for (HlinkEntity& link : links) {
        toQuad(link.beginQuadIndex);
        toQuad(link.endQuadIndex);
    }
    // The members are replaced only here, so an exception from the emoji lookup leaves the earlier
    // lists as they were.
    _emojiList = std::move(emojis);
    _hlinkList = std::move(links);
    return drawText;
}

std::u16string RichText::PreProcessEmojis(std::u16string_view text, std::vector<EmojiEntity>& emojis,
                                          std::vector<HlinkEntity>& links) const {
    // If a tag of 14 units at place 2 is replaced by 23 units, this becomes {0, 9}: a link that
    // begins at 2 stays there, and places from 16 on move by 9.
    std::vector<int> growth{0};  // of the text, up to each tag and after the last
    const std::vector<Match> tags = Patterns::Emojis(text);
    std::u16string replaced = Patterns::Replace(text, tags, [&](std::u16string& out, const Match& tag) {
        const EmojiInfo info = FindEmojiInfo(tag.first);
        emojis.push_back({static_cast<int>(out.size()), info});
        // The width is the ratio of the sprite's sides, so 64 by 32 pixels give 2.
        out += Strings::ToUtf16(fmt::format("<quad size={} width={}/>", GetEmojiShownSize(info),
                                            Strings::FormatFloat(info.frameWidth / info.frameHeight)));
        growth.push_back(static_cast<int>(out.size()) - static_cast<int>(tag.end));
    });

    // This index only moves forward, which requires the links to be in text order and not to
    // overlap.
    size_t passed = 0;
    for (HlinkEntity& link : links) {
        for (int* place : {&link.beginQuadIndex, &link.endQuadIndex}) {
            while (passed < tags.size() && tags[passed].end <= static_cast<size_t>(*place)) ++passed;
            *place += growth[passed];
        }
    }
    return replaced;
}

int RichText::GetEmojiShownSize(const EmojiInfo& info) const {
    switch (_emojiSizeMode) {
        case EmojiSizeMode::FontSize: return uiText()->fontSize();
        case EmojiSizeMode::SpriteSize: return Math::TruncateToInt(info.frameHeight);
        case EmojiSizeMode::CustomSize: return _customEmojiHeight;
    }
    // Reached only by a mode that no case names.
    return 1;
}

// The quads are collected before underlines are added, so the bars are not counted as characters.
// Emojis come before links, so bounds measured from the mesh already include the emoji offset.
void RichText::ModifyMesh(VertexList& mesh) {
    if (!uiText() || (_emojiList.empty() && _hlinkList.empty())) return;
    CollectDrawableQuads(mesh, _drawableQuads);
    ModifyMeshOfEmojis(mesh);
    ModifyMeshOfHlinks(mesh);
}

void RichText::ModifyMeshOfEmojis(VertexList& mesh) const {
    for (const auto& [quadIndex, info] : _emojiList) {
        // The list is in ascending order, so once one emoji lies beyond the quads that were made,
        // the later ones do too.
        if (quadIndex >= std::ssize(_drawableQuads)) break;
        for (int corner = 0; corner < VERTEX_COUNT_PER_QUAD; ++corner) {
            UIVertex& vertex = mesh.vertices[_drawableQuads[quadIndex] + corner];
            vertex.color = Colors::kWhite;
            // The width is stored negated. The default record has the smallest positive width
            // instead of 0, which keeps this value below zero for an unknown key as well.
            vertex.uv0 = {-info.uvFrameWidth, info.frames, 0, 0};
            vertex.uv1 = {
                Vector2(info.uvX, info.uvY) + kEmojiUVs[corner] * Vector2(info.uvFrameWidth, info.uvFrameHeight), 0, 0};
            vertex.position += _emojiOffset;
        }
    }
}

void RichText::BuildDrawableQuadIndexToLineInfo() {
    const TextGenerator& generator = uiText()->cachedTextGenerator();
    _drawableQuadIndexToLineInfo.clear();
    for (size_t line = 0; line < generator.lines().size(); ++line) {
        for (int i = generator.lines()[line].start; i < generator.LineEnd(line); ++i) {
            const TextCharacter& character = generator.characters()[i];
            // Skipping characters without a quad gives entry n the same character as entry n of
            // _drawableQuads.
            if (character.quad == TextCharacter::kNoQuad) continue;
            _drawableQuadIndexToLineInfo.push_back(
                {line, generator.lines()[line].baseline, character.x, character.x + character.width});
        }
    }
}

void RichText::ModifyMeshOfHlinks(VertexList& mesh) {
    BuildDrawableQuadIndexToLineInfo();
    const std::vector<QuadPlace>& places = _drawableQuadIndexToLineInfo;
    // The two lists may differ in length, and an index below the smaller size is valid in both.
    const int count = static_cast<int>(std::min(_drawableQuads.size(), places.size()));
    // The character records know nothing of mirrored lines.
    const Ref<UIArabicText> arabic = GetComponent<UIArabicText>();
    const bool rightToLeft = _hlinkRTL || (arabic && arabic->IsMirroring());
    for (HlinkEntity& link : _hlinkList) {
        // The mesh may be rebuilt many times for one text, and without this the rectangles of
        // earlier passes would stay clickable.
        link.rectList.clear();
        const int last = std::min(link.endQuadIndex, count);
        // Each round covers the part of the link on one line: quads 5 to 11 with a line break
        // after quad 8 give the ranges 5 to 9 and 9 to 12, ends excluded. An empty link, or one
        // cut off entirely, gets no rectangle.
        for (int begin = link.beginQuadIndex, end = begin; begin < last; begin = end) {
            while (end < last && places[end].line == places[begin].line) ++end;
            rightToLeft ? AddUnderLineAndClickRectForRTL(link, mesh, begin, end)
                        : AddUnderLineAndClickRectForLTR(link, mesh, begin, end);
        }
    }
}

void RichText::AddUnderLineAndClickRectForLTR(HlinkEntity& link, VertexList& mesh, int begin, int end) const {
    const QuadPlace &first = _drawableQuadIndexToLineInfo[begin], &last = _drawableQuadIndexToLineInfo[end - 1];
    // The rectangle stands on the baseline and takes its height from the first quad alone, while
    // its width comes from the character records.
    const float height = BoundsOf(mesh, std::span(_drawableQuads).subspan(begin, 1)).height;
    AddUnderLineAndClickRect(link, mesh, mesh.vertices[_drawableQuads[begin]],
                             {first.left, first.baseline, last.right - first.left, height});
}

// Measures the quads in the mesh instead of using the character records, whose horizontal places
// do not hold for mirrored lines.
void RichText::AddUnderLineAndClickRectForRTL(HlinkEntity& link, VertexList& mesh, int begin, int end) const {
    const std::span<const int> quads = std::span(_drawableQuads).subspan(begin, end - begin);
    AddUnderLineAndClickRect(link, mesh, mesh.vertices[quads.back() + VERTEX_COUNT_PER_QUAD - 1],
                             BoundsOf(mesh, quads));
}

// `like` has to be a copy: through a reference, setting the coordinates below would change the
// glyph it was taken from.
void RichText::AddUnderLineAndClickRect(HlinkEntity& link, VertexList& mesh, UIVertex like, Rect rect) const {
    link.rectList.push_back(rect);
    like.uv0 = like.uv1 = kInvalidUV;
    // The bar's upper edge lies at the rectangle's y plus the offset: y -20, offset -2 and weight
    // 1.5 give a bar from -23.5 to -22.
    AddBar(mesh, like, {rect.x, rect.y + _underlineOffset - _underlineWeight, rect.width, _underlineWeight});
}

// The result points into _hlinkList and is valid only until the text is next processed. It is null
// if the point cannot be converted or hits no link.
const HlinkEntity* RichText::PickHlink(const PointerEventData& event) const {
    const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), event.position,
                                                                                event.pressEventCamera());
    for (const HlinkEntity& link : _hlinkList) {
        if (point && std::ranges::any_of(link.rectList, [&](const Rect& rect) { return rect.Contains(*point); }))
            return &link;
    }
    return nullptr;
}

Ref<GameObject> RichText::parentObject() const {
    return transform()->parent() ? transform()->parent()->gameObject() : nullptr;
}

void RichText::OnPointerClick(PointerEventData& event) {
    if (const HlinkEntity* link = PickHlink(event)) {
        hlinkClickCallback()(std::string(link->cmd), std::string(link->str));  // copies: it may set another text
    } else {
        // A click beside the links goes to the ancestors, so that a button around the text still
        // works. The search starts at the parent because this object would handle the event again.
        ExecuteEvents::ExecuteHierarchy(parentObject(), &IPointerClickHandler::OnPointerClick, event);
    }
}

// A press on a link is kept from the ancestors, as its release and click are, so they do not react
// to a link being used.
void RichText::OnPointerDown(PointerEventData& event) {
    if (!PickHlink(event)) ExecuteEvents::ExecuteHierarchy(parentObject(), &IPointerDownHandler::OnPointerDown, event);
}

void RichText::OnPointerUp(PointerEventData& event) {
    if (!PickHlink(event)) ExecuteEvents::ExecuteHierarchy(parentObject(), &IPointerUpHandler::OnPointerUp, event);
}

}  // namespace Tavlo
