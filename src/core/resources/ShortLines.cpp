#include "core/resources/ShortLines.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr size_t kLongestQuote = 200;  // bytes; a page may come as one long line

std::string Quoted(std::string_view line) {
    if (line.size() <= kLongestQuote) return std::string(line);
    size_t end = kLongestQuote;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;  // not inside a character
    return std::string(line.substr(0, end)) + "...";
}

}  // namespace

ShortLines::ShortLines(std::string_view path, std::string_view shape)
    : _path(path), _shape(shape), _fieldCount(Strings::Split(shape, '|').size()) {}

bool ShortLines::Skips(std::string_view line, size_t fields) {
    if (fields >= _fieldCount) return false;
    if (!Strings::Trim(line).empty() && _count++ == 0) _first = Quoted(line);
    return true;
}

bool ShortLines::Report() const {
    if (_count == 0) return false;
    const std::string more = _count == 1   ? ""
                             : _count == 2 ? ", and so was one more"
                                           : fmt::format(", and so were {} more", _count - 1);
    Log::Error("The line \"{}\" of \"{}\" has fewer fields than {} and was skipped{}", _first, _path, _shape, more);
    return true;
}

}  // namespace Tavlo
