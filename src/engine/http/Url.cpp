/*
 * Splits, escapes and joins addresses. The escaping functions share Encode and differ in the
 * characters they keep, while Parse leaves the splitting to libcurl once MakeSendable has escaped
 * what may not be sent. LocalPath works on the disk instead, and looks there to tell a query from
 * a question mark in a file's name.
 */
#include "engine/http/Url.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <charconv>
#include <memory>

#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/http/Curl.h"

namespace Morvex {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kUpperDigits = "0123456789ABCDEF";
constexpr std::string_view kLowerDigits = "0123456789abcdef";
constexpr std::string_view kPunctuation = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

// Works byte by byte, so a letter of two bytes in UTF-8 becomes two escapes: é gives %C3%A9. The
// unsigned char keeps the shifted index within 0 to 15.
std::string Encode(std::string_view text, std::string_view kept, std::string_view digits = kUpperDigits) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (alphanumeric || kept.find(static_cast<char>(c)) != std::string_view::npos) {
            encoded += static_cast<char>(c);
        } else {
            encoded += {'%', digits[c >> 4], digits[c & 15]};
        }
    }
    return encoded;
}

// Empty when the address lacks the part. The text belongs to libcurl and has to be freed by its
// own function.
std::string GetPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    Curl::Get().curl_url_get(url, part, &text, flags);
    const std::unique_ptr<char, void (*)(void*)> owned(text, Curl::Get().curl_free);
    return text ? text : "";
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(Curl::Get().curl_url(), Curl::Get().curl_url_cleanup);
    if (text.find("://") == std::string_view::npos) return std::nullopt;
    // The flag lets schemes through that libcurl itself may not speak, such as wss.
    if (Curl::Get().curl_url_set(parsed.get(), CURLUPART_URL, MakeSendable(text).c_str(), CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK)
        return std::nullopt;

    Url url;
    url.scheme = Strings::ToLower(GetPart(parsed.get(), CURLUPART_SCHEME));
    url.user = GetPart(parsed.get(), CURLUPART_USER, CURLU_URLDECODE);
    url.password = GetPart(parsed.get(), CURLUPART_PASSWORD, CURLU_URLDECODE);
    // libcurl gives an IPv6 host in brackets. IsLoopback and authority count on it being bare.
    url.host = std::string(Strings::Trim(GetPart(parsed.get(), CURLUPART_HOST), "[]"));
    const bool secure = url.scheme == "https" || url.scheme == "wss";
    // The part is empty unless the address names a port.
    url.port = Strings::ParseInt(GetPart(parsed.get(), CURLUPART_PORT)).value_or(secure ? 443 : 80);
    url.target = GetPart(parsed.get(), CURLUPART_PATH);
    if (const std::string query = GetPart(parsed.get(), CURLUPART_QUERY); !query.empty()) url.target += "?" + query;
    if (url.host.empty()) return std::nullopt;
    return url;
}

std::string Url::Escape(std::string_view text) { return Encode(text, "-._~"); }
std::string Url::EscapePath(std::string_view path) { return Encode(path, "-._~/"); }
// A real plus is %2B by the time spaces are replaced, so "a b+c" gives "a+b%2Bc" and both can be
// told apart.
std::string Url::EscapeQuery(std::string_view text) { return Strings::ReplaceAll(Escape(text), "%20", "+"); }
std::string Url::EscapeForm(std::string_view text) { return Encode(text, "-._~()*", kLowerDigits); }

std::string Url::MakeSendable(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    // The search starts behind "://", whose slashes would otherwise end the host. An address
    // without a path gives npos, which min turns into its length.
    const size_t hostEnd = std::min(url.find_first_of("/?#", schemeEnd == url.npos ? 0 : schemeEnd + 3), url.size());
    // The percent sign is among the kept characters, so existing escapes are not escaped twice:
    // "/a b%20c" gives "/a%20b%20c".
    return std::string(url.substr(0, hostEnd)) + Encode(url.substr(hostEnd), kPunctuation);
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view digits = text.substr(i + 1, 2);
        uint8_t byte = 0;
        // Both digits have to be used up. "%41" gives "A", while "%4G" and a lone "%" at the end
        // stay as they are.
        const bool escaped = text[i] == '%' && digits.size() == 2 &&
                             std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr == digits.data() + 2;
        plain += escaped ? static_cast<char>(byte) : text[i];
        if (escaped) i += 2;
    }
    return plain;
}

std::string Url::Join(std::string_view base, std::string_view path) {
    return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", EscapePath(path));
}

std::optional<std::string> Url::LocalPath(std::string_view url) {
    if (!url.starts_with(kFileScheme)) return std::nullopt;
    const std::string whole(url.substr(kFileScheme.size()));
    if (File::Exists(whole)) return whole;
    // For "/a?b.png?v=2" this tries "/a?b.png" and then "/a", after the whole text. Without a
    // question mark both cuts are the whole text again.
    for (const size_t query : {whole.rfind('?'), whole.find('?')}) {
        if (File::Exists(whole.substr(0, query))) return whole.substr(0, query);
    }
    // Reached when no file was found as written, so the path returned may not exist.
    return Unescape(whole.substr(0, whole.find('?')));
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    return host == "::1" || Strings::EqualsIgnoreCase(host, "localhost");
}

std::string Url::authority() const {
    // A colon in the host means IPv6, which needs brackets to set the port apart: "[::1]:8080".
    return host.find(':') == std::string::npos ? fmt::format("{}:{}", host, port) : fmt::format("[{}]:{}", host, port);
}

}  // namespace Morvex
