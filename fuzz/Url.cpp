// An address from a server or a link is taken apart or refused, the same however often it is made sendable, and any
// text comes back whole from its escaped forms.

#include "engine/http/Url.h"

#include <cstdlib>

#include "engine/base/Bytes.h"
#include "engine/base/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Morvex;
    const std::string_view text = AsText({data, size});
    const std::string sendable = Url::MakeSendable(text);
    if (Url::MakeSendable(sendable) != sendable) std::abort();
    for (const std::string& escaped : {Url::Escape(text), Url::EscapePath(text), Url::EscapeForm(text)}) {
        if (Url::Unescape(escaped) != text) std::abort();
    }
    if (Url::Unescape(Strings::ReplaceAll(Url::EscapeQuery(text), "+", " ")) != text) std::abort();

    const std::optional<Url> url = Url::Parse(text);
    if (!url) return 0;
    if (url->host.empty() || url->port < 0 || url->port > 65535 || url->scheme != Strings::ToLower(url->scheme)) {
        std::abort();
    }
    const std::optional<Url> again = Url::Parse(sendable);
    if (!again || again->host != url->host || again->port != url->port || again->target != url->target) std::abort();
    return 0;
}
