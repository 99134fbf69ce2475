/*
 * Scans a text once from left to right for tags. ReadTag() decides whether a stretch from "<" to
 * ">" is well formed on its own, and FindMarkup() whether it takes effect, using a stack of open
 * tags against which closing tags are matched. A stretch that fails either test leaves no record,
 * so a caller can show it as plain text.
 */
#include "engine/canvas/text/Markup.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Morvex {
namespace {

using Kind = MarkupTag::Kind;

float PositiveNumber(std::string_view text, float fallback) {
    const std::optional<float> number = Strings::ParseFloat(text);
    // NaN, infinity, zero and negative numbers all give the fallback, so -3 for a size reads as 0.
    return number && std::isfinite(*number) && *number > 0 ? *number : fallback;
}

float Attribute(std::string_view tag, std::string_view name, float fallback) {
    const size_t at = tag.find(name);
    if (at == std::string_view::npos) return fallback;
    const std::string_view rest = tag.substr(at + name.size());
    // The value ends at a space or slash: "quad size=20 width=0.5/" gives 20 and 0.5.
    return PositiveNumber(rest.substr(0, rest.find_first_of(" /")), fallback);
}

/// `tag` runs from "<" to ">".
std::optional<MarkupTag> ReadTag(std::u16string_view tag) {
    for (const Kind kind : {Kind::Bold, Kind::Italic, Kind::Color, Kind::Size}) {
        if (tag == ClosingTag(kind)) return MarkupTag{.kind = kind, .closes = true};
    }
    const std::string inner = Strings::ToUtf8(tag.substr(1, tag.size() - 2));
    const auto value = [&] { return Strings::Trim(std::string_view(inner).substr(inner.find('=') + 1), "\"'"); };
    if (inner == "b") return MarkupTag{.kind = Kind::Bold};
    if (inner == "i") return MarkupTag{.kind = Kind::Italic};
    // A color without a value is no tag at all, whereas a size without one is a tag of size 0.
    if (inner.starts_with("color=") && inner != "color=")
        return MarkupTag{.kind = Kind::Color, .color = Color::Parse(value())};
    if (inner.starts_with("size=")) return MarkupTag{.kind = Kind::Size, .size = PositiveNumber(value(), 0)};
    if (inner.starts_with("quad ") && inner.ends_with('/')) {
        return MarkupTag{
            .kind = Kind::Quad, .size = Attribute(inner, "size=", 0), .aspect = Attribute(inner, "width=", 1)};
    }
    return std::nullopt;
}

}  // namespace

std::vector<MarkupTag> FindMarkup(std::u16string_view text) {
    std::vector<MarkupTag> tags;
    std::vector<size_t> open;
    for (size_t begin = text.find(u'<'); begin < text.size();) {
        const size_t last = text.find_first_of(u"<>", begin + 1);
        if (last == text.npos) break;
        std::optional<MarkupTag> tag =
            text[last] == u'>' ? ReadTag(text.substr(begin, last + 1 - begin)) : std::nullopt;
        // A closing tag counts only against the innermost open one. With bold and then italic
        // open, a closing bold is dropped, and both openers go unless closed later.
        if (tag && (!tag->closes || (!open.empty() && tags[open.back()].kind == tag->kind))) {
            if (tag->closes) {
                open.pop_back();
            } else if (tag->kind != Kind::Quad) {
                open.push_back(tags.size());
            }
            tag->begin = begin;
            tag->end = last + 1;
            tags.push_back(*tag);
        }
        begin = text.find(u'<', last);
    }
    // A kept tag ends past 0, so 0 can mark the unclosed. Erasing waits until here because the
    // stack holds indices into the vector.
    for (const size_t unclosed : open) tags[unclosed].end = 0;
    std::erase_if(tags, [](const MarkupTag& tag) { return tag.end == 0; });
    return tags;
}

std::u16string_view ClosingTag(Kind kind) {
    switch (kind) {
        case Kind::Bold: return u"</b>";
        case Kind::Italic: return u"</i>";
        case Kind::Color: return u"</color>";
        case Kind::Size: return u"</size>";
        case Kind::Quad: break;
    }
    return u"";
}

}  // namespace Morvex
