#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Morvex {

/// An absolute address, taken apart. Everything here is safe on any thread.
struct Url {
    /// None unless the text has a scheme and a host.
    static std::optional<Url> Parse(std::string_view text);

    /// Keeps only letters, digits and "-._~". A space is "%20".
    static std::string Escape(std::string_view text);
    /// The same, keeping "/" too.
    static std::string EscapePath(std::string_view path);
    /// For a value in a query: like Escape, but a space is "+".
    static std::string EscapeQuery(std::string_view text);
    /// The encoding of posted forms, which has lower-case digits and keeps "(", ")" and "*" as well.
    static std::string EscapeForm(std::string_view text);
    /// Escapes only what no address may hold (spaces, control characters, non-ASCII) and only after the host.
    static std::string MakeSendable(std::string_view url);
    /// A "%" that starts no escape stays, and so does "+".
    static std::string Unescape(std::string_view text);
    /// `base`, one "/" and the escaped `path`.
    static std::string Join(std::string_view base, std::string_view path);
    /// The file that a "file://" address names, as web requests read it; none for any other address. Callers put
    /// "file://" before a path as it is, so "?" and "%" count as part of the name wherever such a file exists.
    static std::optional<std::string> LocalPath(std::string_view url);

    bool IsLoopback() const;
    /// "host:port", with an IPv6 address in brackets.
    std::string authority() const;

    std::string scheme;  // lower case
    std::string user, password;
    std::string host;    // an IPv6 address without its brackets
    int port = 0;        // the scheme's own unless the text names one
    std::string target;  // path and query
};

}  // namespace Morvex
