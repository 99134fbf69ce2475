#include "engine/base/Color.h"

#include <charconv>
#include <utility>

#include "engine/base/Strings.h"

namespace Morvex {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},       {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"},      {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},          {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"}};

std::optional<Color> ParseDigits(std::string_view digits) {
    const size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size() / width; ++i) {
        const char* begin = digits.data() + i * width;
        if (std::from_chars(begin, begin + width, channels[i], 16).ptr != begin + width) return std::nullopt;
        if (width == 1) channels[i] *= 17;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    const std::string lower = Strings::ToLower(text);
    for (const auto& [name, code] : kNamedColors) {
        if (name == lower) return Parse(code);
    }
    return std::nullopt;
}

}  // namespace Morvex
