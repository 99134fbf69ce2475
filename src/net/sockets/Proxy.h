#pragma once

#include "engine/http/Url.h"

namespace Tavlo {

/// The HTTP proxy that the environment names for a server, by the variables that web requests follow too: http_proxy,
/// https_proxy, all_proxy and no_proxy. None for loopback.
std::optional<Morvex::Url> FindProxy(const Morvex::Url& server, bool secure);

/// The value of an authorization header for the user and password in an address.
std::string BasicCredentials(const Morvex::Url& url);

}  // namespace Tavlo
