#pragma once

#include <string>
#include <vector>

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

/// A CaFile that holds an authority, and whether the servers that it signs are to be trusted. Every user of CaFile
/// takes each of these alike; where it does not trust them, it logs that it trusts none of the certificates of CaFile.
struct CaFileCase {
    std::string text;
    bool trusted;
};

/// The largest file that is taken, and one byte more.
std::vector<CaFileCase> CaFileSizeCases(const Certificate& authority);
/// Those, and the forms that readers of certificates differ on: a block after text in its line, the older label, and a
/// damaged block after the authority.
std::vector<CaFileCase> CaFileCases(const Certificate& authority);

/// `count` authorities of their own, each a self-signed certificate of one shared key, as the text of a CaFile.
std::string ManyAuthorities(int count);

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
