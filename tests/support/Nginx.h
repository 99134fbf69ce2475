#pragma once

#include "support/Process.h"

namespace Testing {

/// A new certificate, self-signed unless an authority signs it. Trust it, or its authority, with
/// `options.settings["CaFile"] = certificate.path()` and a Restart.
class Certificate {
public:
    explicit Certificate(std::string_view names = "IP:127.0.0.1,DNS:localhost", const Certificate* authority = nullptr);

    std::string path() const { return _files / "certificate.pem"; }
    std::string keyPath() const { return _files / "key.pem"; }
    /// Its text, followed by lines that are no part of any certificate, `size` bytes in all.
    std::string PaddedTo(size_t size) const;

private:
    TempFolder _files;
};

struct NginxOptions {
    /// With one, the server speaks https only.
    const Certificate* certificate = nullptr;
    /// More lines for the server block, such as "location /old { return 302 /new; }".
    std::string directives;
};

/// A real web server on a free loopback port, serving the files of `root`.
///
///     Nginx server;
///     server.root.Write("a/b.txt", "text");
///     Load(server.Url("/a/b.txt"));
class Nginx {
public:
    explicit Nginx(const NginxOptions& options = {});

    int port() const { return _port; }
    std::string Url(std::string_view path = "") const;
    /// A line for each finished request, "CONNECTION METHOD TARGET STATUS". It is written just after the answer.
    std::vector<std::string> accessLog() const;

    TempFolder root;

private:
    bool Start(const NginxOptions& options);

    TempFolder _files;
    bool _secure;
    int _port = 0;
    std::optional<Process> _process;
};

}  // namespace Testing
