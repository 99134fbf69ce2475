/*
 * Find collects matches in ascending order without overlap, and the Remove functions pass such
 * lists to Replace, which relies on that order. The groups of a match are views into the searched
 * text, which must outlive them.
 */
#include "text/Patterns.h"

#include <algorithm>

#include "text/ArabicTextParser.h"

namespace Tavlo::Patterns {

std::vector<Match> Find(std::u16string_view text, std::u16string_view opening, std::u16string_view middle,
                        std::u16string_view closing) {
    std::vector<Match> matches;
    for (size_t at = 0; at < text.size();) {
        // The view starts at the beginning of the text and not at `at`, so places in it are also
        // places in the text.
        const std::u16string_view line = text.substr(0, text.find(u'\n', at));
        const auto readUpTo = [&](std::u16string_view delimiter, std::u16string_view& group) {
            // Searching from at + 1 demands a group of at least one unit, so "<emoji=/>" alone is
            // no match.
            const size_t found = line.find(delimiter, at + 1);
            if (found == line.npos) return false;
            group = line.substr(at, found - at);
            at = found + delimiter.size();
            return true;
        };
        // What one opening cannot find on its line, no later one can.
        for (Match match; (match.begin = line.find(opening, at)) != line.npos; matches.push_back(match)) {
            at = match.begin + opening.size();
            if (!readUpTo(middle, match.first) || (!closing.empty() && !readUpTo(closing, match.second))) break;
            match.end = at;
        }
        at = line.size() + 1;
    }
    return matches;
}

std::u16string Remove(std::u16string_view text, const std::vector<Match>& matches) {
    return Replace(text, matches, [](std::u16string&, const Match&) {});
}

std::u16string Remove(std::u16string_view text, std::u16string_view literal) {
    std::vector<Match> matches;
    // The literal must not be empty, since the search advances by its length.
    for (size_t at = 0; (at = text.find(literal, at)) != text.npos; at += literal.size())
        matches.push_back({at, at + literal.size()});
    return Remove(text, matches);
}

std::u16string RemoveWhiteSpace(std::u16string text) {
    std::erase_if(text, [](char16_t unit) { return !ArabicTextUtil::IsDrawable(unit); });
    return text;
}

}  // namespace Tavlo::Patterns
