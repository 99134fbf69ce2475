#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Morvex {

/// A link to one video of YouTube.
struct YoutubeLink {
    /// From the service's watch, short, embed and "/v/" forms, with or without a scheme. None for any other link.
    static std::optional<YoutubeLink> Parse(std::string_view link);

    /// The canonical form.
    std::string watchUrl() const;

    std::string videoId;
};

}  // namespace Morvex
