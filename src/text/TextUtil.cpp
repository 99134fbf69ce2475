/*
 * Sets plain, Arabic and rich texts on components and shortens a text until it fits with an
 * ellipsis. For the shortening, the content is cleaned and measured whole; if it is too large,
 * Beginnings lists the places where it may be cut and CountFitting searches them for the longest
 * that fits. All positions are in UTF-16 units of the cleaned text, not of the caller's UTF-8.
 */
#include "text/TextUtil.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Strings.h"
#include "engine/canvas/text/Markup.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/scene/GameObject.h"
#include "text/ArabicTextParser.h"
#include "text/EmojiParser.h"
#include "text/RichText.h"
#include "text/UIArabicText.h"

namespace Tavlo::UIUtil {

using namespace Morvex;

namespace {

constexpr char16_t kFirstJoinedForm = 0xFE70;

/// The beginnings of a text that fitting may keep: never with a part of a tag, and always with their tags closed.
class Beginnings {
public:
    // Walks from the end to the front and notes each length at which a cut may fall. Tags other
    // than quads are stepped over without a cut: "<b>ab</b>" gives the lengths 4 and 5, and Get
    // adds the closing tag again. Only a view is kept, so the content must outlive this object.
    Beginnings(std::u16string_view content, bool richText) : _content(content) {
        if (richText) _tags = FindMarkup(content);
        auto tag = _tags.rbegin();
        for (int removedQuads = 0; !content.empty();) {
            while (tag != _tags.rend() && tag->end > content.size()) ++tag;
            if (tag != _tags.rend() && tag->end == content.size() && tag->kind != MarkupTag::Kind::Quad) {
                content = content.substr(0, tag->begin);
                continue;
            }
            _cuts.push_back({content.size(), removedQuads});
            bool isQuad = false;
            content = RemoveLastWord(content, &isQuad);
            // Counts the quads dropped so far, which belongs to the next, shorter cut; after the
            // last round it is the number of all quads.
            _quadCount = removedQuads += isQuad;
        }
        std::ranges::reverse(_cuts);
    }

    /// They are numbered from the shortest; the last is the whole.
    size_t count() const { return _cuts.size(); }
    int quadCount() const { return _quadCount; }
    int RemovedQuads(size_t number) const { return _cuts[number].removedQuads; }

    std::u16string Get(size_t number) const {
        std::vector<MarkupTag::Kind> open;
        for (const MarkupTag& tag : _tags) {
            if (tag.end > _cuts[number].length) break;
            // Open tags form a stack, so a closing tag must match the latest one still open.
            if (tag.kind != MarkupTag::Kind::Quad) tag.closes ? open.pop_back() : open.push_back(tag.kind);
        }
        std::u16string text(_content.substr(0, _cuts[number].length));
        // Must come before the closing tags are added, since it compares the length with positions
        // in the content and rewrites the end of the text.
        KeepStartOfShapedWord(text);
        for (; !open.empty(); open.pop_back()) text += ClosingTag(open.back());
        return text;
    }

private:
    struct Cut {
        size_t length;
        int removedQuads;
    };

    /// A shaped Arabic word is stored from its last letter to its first, so a cut in it would keep the wrong end.
    void KeepStartOfShapedWord(std::u16string& beginning) const {
        size_t start = beginning.size(), end = start;
        while (start > 0 && ArabicTextUtil::IsArabic(_content[start - 1])) --start;
        while (end < _content.size() && ArabicTextUtil::IsArabic(_content[end])) ++end;
        const std::u16string_view word = _content.substr(start, end - start);
        if (std::ranges::none_of(word, [](char16_t unit) { return unit >= kFirstJoinedForm; })) return;
        // Keeps as many units, but from the word's stored end. For "x DCBA" cut to "x DC", the
        // word starts at 2 and two units stay, which gives "x BA".
        beginning.replace(start, beginning.npos, word.substr(word.size() - (beginning.size() - start)));
    }

    std::u16string_view _content;
    std::vector<MarkupTag> _tags;
    std::vector<Cut> _cuts;
    int _quadCount = 0;
};

/// How many of the beginnings come up to the longest that fits; 0 when none does.
size_t CountFitting(size_t count, const Callback<bool(size_t)>& fits) {
    size_t low = 0;
    for (size_t high = count; low < high;) {
        // Beginnings below `low` are taken to fit and those from `high` on not to, as if fitting
        // ended at one point.
        const size_t middle = (low + high) / 2;
        fits(middle) ? low = middle + 1 : high = middle;
    }
    // A longer text can wrap better, when a space frees the ellipsis from the last word.
    constexpr size_t kLookAhead = 3;
    // The search ends with number `low` not fitting, so the three after it are tried, longest
    // first. With 10 beginnings and `low` at 4, these are 7, 6 and 5; if 6 fits, the count is 7.
    for (size_t number = std::min(low + kLookAhead + 1, count); number > low + 1; --number) {
        if (fits(number - 1)) return number;
    }
    return low;
}

}  // namespace

void SetText(Text& text, std::string_view txt) {
    const std::u16string units = Strings::ToUtf16(txt);
    if (!ArabicTextUtil::HasArabic(units)) return text.SetText(std::string(txt));
    SetArabicText(text, Strings::ToUtf8(ArabicTextParser(units).MakeDisplayText()));
}

void SetArabicText(Text& text, std::string_view arabicText) {
    // The component stays on the object when a plain text is set later.
    text.gameObject()->GetOrAddComponent<UIArabicText>();
    text.SetText(std::string(arabicText));
}

void SetRichTextWithEllipsisMaxWidth(Transform& trans, std::string_view subPath, float maxWidth) {
    const Ref<Transform> child = trans.Find(subPath);
    if (const Ref<RichText> richText = child ? child->GetComponent<RichText>() : nullptr)
        richText->SetWithEllipsisMaxWidth(maxWidth);
}

std::string EmojiToRichText(std::string_view rawStr, int maxLength) {
    return Strings::ToUtf8(EmojiParser::ToRichText(Strings::ToUtf16(rawStr), maxLength));
}

std::u16string RemoveUnmeasurable(std::u16string_view content) {
    std::u16string kept(content);
    // Also drops the units from 0x2702 to 0x27B0, both included.
    std::erase_if(kept, [](char16_t unit) { return !Unicode::IsAssigned(unit) || (unit >= 0x2702 && unit <= 0x27B0); });
    return kept;
}

std::u16string_view RemoveLastWord(std::u16string_view content, bool* isRemoveQuad) {
    // The search starts before the final ">" and stops at the nearest bracket. If that is not the
    // "<" of a quad tag, just one unit goes: "ab<quad/>" becomes "ab", and then "a".
    const size_t begin = content.ends_with(u"/>") ? content.find_last_of(u"<>", content.size() - 2) : content.npos;
    *isRemoveQuad = begin != content.npos && content.substr(begin).starts_with(u"<quad");
    return content.substr(0, *isRemoveQuad ? begin : content.size() - 1);
}

std::string GetTextWithAccurateEllipsis(Text& text, std::string_view content, std::string_view ellipsis, float maxWidth,
                                        float maxHeight, int* removeQuadCount) {
    *removeQuadCount = 0;
    const std::u16string cleaned = RemoveUnmeasurable(Strings::ToUtf16(content));
    const Rect rect = text.rectTransform()->rect();
    const Rect limit{0, 0, maxWidth > 0 ? maxWidth : rect.width, maxHeight > 0 ? maxHeight : rect.height};
    const TextSettings settings = text.GetGenerationSettings(limit);
    const auto fits = [&](std::u16string_view candidate) {
        // When wrapping, the width is already in the settings, so only the height can be exceeded;
        // otherwise only the width is checked.
        return text.horizontalOverflow() == HorizontalWrapMode::Wrap
                   ? TextGenerator::GetPreferredHeight(candidate, settings) <= limit.height
                   : TextGenerator::GetPreferredWidth(candidate, settings) <= limit.width;
    };
    // The cleaned text is returned even when nothing has to be cut or there is no room to measure
    // against.
    if (limit.width <= 0 || limit.height <= 0 || cleaned.empty() || fits(cleaned)) return Strings::ToUtf8(cleaned);

    const Beginnings beginnings(cleaned, settings.richText);
    const std::u16string dots = Strings::ToUtf16(ellipsis);
    // Leaves out the whole text, which is known not to fit. The max keeps a text of nothing but
    // tags, with no beginnings, from wrapping below 0.
    const size_t shorter = std::max<size_t>(beginnings.count(), 1) - 1;
    const size_t fitting = CountFitting(shorter, [&](size_t number) { return fits(beginnings.Get(number) + dots); });
    *removeQuadCount = fitting > 0 ? beginnings.RemovedQuads(fitting - 1) : beginnings.quadCount();
    return fitting > 0 ? Strings::ToUtf8(beginnings.Get(fitting - 1) + dots) : "";
}

}  // namespace Tavlo::UIUtil
