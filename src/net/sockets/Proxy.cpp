/*
 * Reads the proxy settings from the environment anew on each call and builds basic authorization
 * values. Exemptions come first; after that the first nonempty variable decides, even if its
 * address proves unusable.
 */
#include "net/sockets/Proxy.h"

#include <algorithm>
#include <cstdlib>

#include "core/utility/Checksums.h"
#include "engine/base/Strings.h"

namespace Tavlo {

using namespace Morvex;

namespace {

std::string FirstVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "";
}

bool IsExempt(const std::string& host) {
    const std::string exempt = Strings::ToLower(FirstVariable({"no_proxy", "NO_PROXY"}));
    return std::ranges::any_of(Strings::Split(exempt, ','), [&](std::string_view entry) {
        const std::string domain(Strings::Trim(entry, " ."));
        // The entry " .corp" is trimmed to "corp" and exempts "corp" and "git.corp", but not
        // "mycorp", because the dot is part of the comparison.
        return domain == "*" || host == domain || (!domain.empty() && host.ends_with("." + domain));
    });
}

}  // namespace

std::optional<Url> FindProxy(const Url& server, bool secure) {
    if (server.IsLoopback() || IsExempt(Strings::ToLower(server.host))) return std::nullopt;
    const std::string address = secure ? FirstVariable({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
                                       : FirstVariable({"http_proxy", "all_proxy", "ALL_PROXY"});
    const auto proxy = Url::Parse(address.find("://") == std::string::npos ? "http://" + address : address);
    return proxy && proxy->scheme == "http" ? proxy : std::nullopt;
}

std::string BasicCredentials(const Url& url) {
    return "Basic " + Utility::StringToBase64(url.user + ":" + url.password);
}

}  // namespace Tavlo
