#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds the tags of chat text. That comes from strangers, so all of this takes linear time.
namespace Tavlo::Patterns {

struct Match {
    size_t begin = 0, end = 0;
    std::u16string_view first, second;  // what stood between the delimiters
};

/// Each match is `opening`, then at least one unit, up to the nearest `middle`, and, if a `closing` is given, at least
/// one more up to the nearest such. None spans a line feed or overlaps another.
std::vector<Match> Find(std::u16string_view text, std::u16string_view opening, std::u16string_view middle,
                        std::u16string_view closing = {});

inline std::vector<Match> Emojis(std::u16string_view text) { return Find(text, u"<emoji=", u"/>"); }
inline std::vector<Match> Hrefs(std::u16string_view text) { return Find(text, u"<href=", u">", u"</href>"); }
inline std::vector<Match> Colors(std::u16string_view text) { return Find(text, u"<color=", u">", u"</color>"); }

/// `append(output, match)` writes what takes the place of each match.
template <class Append>
std::u16string Replace(std::u16string_view text, const std::vector<Match>& matches, Append append) {
    std::u16string output;
    output.reserve(text.size());
    size_t done = 0;
    for (const Match& match : matches) {
        output += text.substr(done, match.begin - done);
        append(output, match);
        done = match.end;
    }
    output += text.substr(done);
    return output;
}

std::u16string Remove(std::u16string_view text, const std::vector<Match>& matches);
std::u16string Remove(std::u16string_view text, std::u16string_view literal);
/// Without spaces, tabs and line ends.
std::u16string RemoveWhiteSpace(std::u16string text);

}  // namespace Tavlo::Patterns
