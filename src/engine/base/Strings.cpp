/*
 * Handles UTF-8 text: trimming, splitting, parsing, composing and converting. ICU supplies the
 * character properties and encodings, and std::from_chars reads numbers regardless of locale.
 * Trim, Split and SplitLines return views into the caller's text, which must outlive them. Compose
 * passes each braced item to ComposeItem, which reads it with Split and ParseInt; parsing reports
 * bad input as an empty optional, while composing throws.
 */
#include "engine/base/Strings.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>

#include "engine/base/Error.h"

namespace Morvex::Strings {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

/// The code point at `offset`, which moves past it; negative for a malformed sequence.
UChar32 NextCodePoint(std::string_view text, size_t& offset) {
    UChar32 codePoint;
    // Moves on by at least one byte even when the sequence is malformed, so the loops over a text
    // come to an end.
    U8_NEXT(AsBytes(text).data(), offset, text.size(), codePoint);
    return codePoint;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus. In "+-5" the plus stays, so that the text is
    // refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12a", an empty text and a value out of range all give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// One "{index}" or "{index,width}" without its braces. Arguments are text already, so ":format" has nothing to add.
std::string ComposeItem(std::string_view item, const std::vector<std::string>& args) {
    // For "0,-8:X" this drops ":X" and leaves the index "0" and the width "-8".
    const auto pieces = Split(item.substr(0, item.find(':')), ',');
    const auto index = ParseInt(pieces[0]);
    const auto width = pieces.size() > 1 ? ParseInt(pieces[1]) : 0;
    if (!index || !width || *width < -9999 || *width > 9999) throw Error("Malformed format item {{{}}}", item);
    if (*index < 0 || *index >= std::ssize(args)) throw Error("No argument for the format item {{{}}}", item);
    // A negative width aligns to the left: "ab" becomes "   ab" at 5 and "ab   " at -5. Longer
    // text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", args[*index], -*width) : fmt::format("{:>{}}", args[*index], *width);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // One pass forwards: `begin` stops at the first code point that is not white space, and `end`
    // follows the last one. For " a b " they are 1 and 4. If there is none, both stay at the end
    // and the result is empty.
    size_t begin = text.size(), end = text.size();
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (u_isUWhiteSpace(NextCodePoint(text, offset))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return text.substr(begin, end - begin);
}

// `characters` is a set of single bytes, not a word to strip, so it should be ASCII.
std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t begin = text.find_first_not_of(characters);
    if (begin == std::string_view::npos) return text.substr(0, 0);
    return text.substr(begin, text.find_last_not_of(characters) + 1 - begin);
}

std::string ToLower(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const UChar32 codePoint = NextCodePoint(text, offset);
        if (codePoint < 0) {
            // Malformed bytes are copied unchanged, as there is no code point to encode.
            lower += text.substr(start, offset - start);
            continue;
        }
        char units[U8_MAX_LENGTH];
        size_t length = 0;
        // A lowercase letter may take a different number of bytes from its capital, so the result
        // is built anew and not edited in place.
        U8_APPEND_UNSAFE(units, length, u_tolower(codePoint));
        lower.append(units, length);
    }
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever without advancing, so it replaces nothing. The search
    // goes on behind each match and does not look into inserted text: "aaa" with "aa" replaced by
    // "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    // The rest is added even when empty, so there is at least one piece, which ComposeItem relies
    // on. "a,,b" gives "a", "" and "b".
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // Takes "\r\n" as one break, a lone "\r" or "\n" as another, and nothing at the end of the
        // text. A final break adds no empty line: "a\r\n\nb\n" gives "a", "" and "b".
        text.remove_prefix(text.starts_with("\r\n") ? 2 : !text.empty());
    }
    return lines;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<uint64_t> ParseUint64(std::string_view text) { return Parse<uint64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Seven significant digits hide the float's rounding error, so 0.1f shows as 0.1; large values
    // turn to exponents, as in 1E+10.
    return fmt::format("{:.7G}", value);
}

std::string Compose(std::string_view pattern, const std::vector<std::string>& args) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            // A doubled brace stands for one: "{{0}}" comes out as "{0}" and uses no argument.
            result += pattern[++i];
        } else {
            const size_t close = pattern.find('}', i);
            if (c == '}' || close == std::string_view::npos) throw Error("Unmatched brace in \"{}\"", pattern);
            result += ComposeItem(pattern.substr(i + 1, close - i - 1), args);
            // The loop's own step then moves past the closing brace.
            i = close;
        }
    }
    return result;
}

std::string ToHex(ByteSpan bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const uint8_t byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    return hex;
}

std::u16string ToUtf16(std::string_view text) {
    // Large enough for any input, since UTF-16 needs no more units than UTF-8 needs bytes: three
    // bytes make one unit, four make two. The resize below cuts off the rest.
    std::u16string result(text.size(), 0);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), kReplacement, nullptr, &status);
    result.resize(length);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    // One unit takes at most three bytes, and a surrogate pair takes four for its two units.
    std::string result(text.size() * 3, 0);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), kReplacement, nullptr, &status);
    result.resize(length);
    return result;
}

std::string Decode(ByteSpan bytes) {
    using namespace std::string_view_literals;
    // The order matters: the UTF-32LE mark begins with the UTF-16LE one and must be tried first.
    // The marks with zero bytes need the sv suffix, as a plain literal would end at the first
    // zero.
    constexpr std::pair<std::string_view, const char*> kMarks[] = {{"\xFF\xFE\0\0"sv, "UTF-32LE"},
                                                                   {"\0\0\xFE\xFF"sv, "UTF-32BE"},
                                                                   {"\xFF\xFE", "UTF-16LE"},
                                                                   {"\xFE\xFF", "UTF-16BE"}};

    std::string_view text = AsText(bytes);
    for (const auto& [mark, encoding] : kMarks) {
        if (!text.starts_with(mark)) continue;
        text.remove_prefix(mark.size());
        std::string result;
        return icu::UnicodeString(text.data(), static_cast<int32_t>(text.size()), encoding).toUTF8String(result);
    }
    // Without one of the marks above the bytes count as UTF-8 and are returned unchecked, less
    // their own mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return std::string(text);
}

}  // namespace Morvex::Strings
