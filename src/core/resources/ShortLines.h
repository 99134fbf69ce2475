#pragma once

#include <string>
#include <string_view>

namespace Tavlo {

/// Gathers the lines of a list file that have too few fields to be read, so that one error tells of them all: a list
/// written by hand easily leaves a field out, and a web page that arrived in a list's place has many such lines.
class ShortLines {
public:
    /// The shape names the fields of a line: "start|end|size".
    ShortLines(std::string_view path, std::string_view shape);

    /// Whether a line of that many fields is to be skipped. An empty one is, without a word.
    bool Skips(std::string_view line, size_t fields);
    /// Logs the first of them, and how many followed; false when there was none.
    bool Report() const;

private:
    std::string _path;
    std::string _shape;
    size_t _fieldCount;
    std::string _first;
    size_t _count = 0;
};

}  // namespace Tavlo
