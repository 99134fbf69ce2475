#include "engine/video/YoutubeLink.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/http/Url.h"

namespace Morvex {
namespace {

bool IsAt(std::string_view host, const std::string& domain) { return host == domain || host.ends_with("." + domain); }

std::string_view FirstSegment(std::string_view path) { return path.substr(0, path.find_first_of("/?&#")); }

std::string_view FindId(std::string_view host, std::string_view target) {
    // The min guards an empty target, where substr(1) would throw. "/abc?t=5" gives "abc".
    if (IsAt(host, "youtu.be")) return FirstSegment(target.substr(std::min<size_t>(1, target.size())));
    if (!IsAt(host, "youtube.com") && !IsAt(host, "youtube-nocookie.com")) return {};
    for (const std::string_view prefix : {"/embed/", "/v/", "/shorts/"}) {
        if (target.starts_with(prefix)) return FirstSegment(target.substr(prefix.size()));
    }
    const size_t query = target.find('?');
    if (!target.starts_with("/watch") || query == std::string_view::npos) return {};
    for (const std::string_view parameter : Strings::Split(target.substr(query + 1), '&')) {
        // "/watch?t=5&v=abc" is split into "t=5" and "v=abc", and gives "abc".
        if (parameter.starts_with("v=")) return FirstSegment(parameter.substr(2));
    }
    return {};
}

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::optional<YoutubeLink> YoutubeLink::Parse(std::string_view link) {
    const std::string text(Strings::Trim(link));
    const auto url = Url::Parse(text.find("://") == std::string::npos ? "https://" + text : text);
    if (!url) return std::nullopt;
    // The id is a view into the target, not into the temporary lower-cased host, so it outlives
    // this statement.
    const std::string_view id = FindId(Strings::ToLower(url->host), url->target);
    if (id.empty() || !std::ranges::all_of(id, IsIdCharacter)) return std::nullopt;
    return YoutubeLink{std::string(id)};
}

std::string YoutubeLink::watchUrl() const { return "https://youtube.com/watch?v=" + videoId; }

}  // namespace Morvex
