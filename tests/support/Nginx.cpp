/*
 * Runs a real nginx on loopback and makes the certificates and CaFile texts that tests feed to it
 * and to its clients. Both programs run through Process: openssl to its end by OutputOf, nginx for
 * as long as its object lives. The constructor calls Start until one attempt succeeds, and Start
 * picks a port, fills the configuration, launches nginx and waits for its process id file.
 * Certificate keeps its files in a folder of its own, while ManyAuthorities builds certificates in
 * memory and gives only their text.
 */
#include "support/Nginx.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <thread>

#include "core/utility/Files.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/http/CaFile.h"
#include "support/Socket.h"

namespace Testing {

using namespace Morvex;

namespace {

constexpr int kStartAttempts = 3;

// A format string, so nginx's own braces are doubled. {0} is the folder for nginx's own files, {1}
// the port, {2} the rest of the listen line, {3} the served folder and {4} the extra directives.
// Without daemon and master the started process is the server itself, so that Process can watch
// and kill it.
constexpr char kConfiguration[] = R"(
daemon off;
master_process off;
pid {0}/pid;
events {{}}
http {{
    log_format short '$connection $request_method $request_uri $status';
    access_log {0}/access.log short;
    client_body_temp_path {0}/temp;
    proxy_temp_path {0}/temp;
    fastcgi_temp_path {0}/temp;
    uwsgi_temp_path {0}/temp;
    scgi_temp_path {0}/temp;
    client_max_body_size 0;
    sendfile on;
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    server {{
        listen 127.0.0.1:{1} {2};
        root {3};
        {4}
    }}
}})";

}  // namespace

Certificate::Certificate(std::string_view names, const Certificate* authority) {
    // Each has a name of its own, so that an authority is never taken for another, or for what it signs.
    const std::string subject = "/CN=Test " + Path::GetFileName(_files.path());
    // -x509 asks for a finished certificate instead of a signing request, and -nodes leaves the
    // key unencrypted, so that nginx can load it without a passphrase.
    std::vector<std::string> command = {
        "openssl", "req",     "-x509", "-newkey", "ec",    "-pkeyopt", "ec_paramgen_curve:prime256v1",
        "-nodes",  "-days",   "2",     "-subj",   subject, "-addext",  fmt::format("subjectAltName={}", names),
        "-keyout", keyPath(), "-out",  path()};
    if (authority) {
        // The authority's key signs this one instead of its own, and CA:FALSE keeps it from being
        // an authority itself.
        command.insert(command.end(), {"-CA", authority->path(), "-CAkey", authority->keyPath(), "-addext",
                                       "basicConstraints=critical,CA:FALSE"});
    }
    OutputOf(command);
}

std::string Certificate::PaddedTo(size_t size) const {
    std::string text = File::ReadAllText(path());
    const std::string line(63, '.');
    while (text.size() + line.size() + 1 <= size) text += line + "\n";
    // The loop adds lines of 64 bytes while they fit, and this fills the rest: 600 bytes padded to
    // 1000 get six lines, up to 984, and then 16 dots. `size` must be at least the length of the
    // certificate, as the subtraction is unsigned.
    return text.append(size - text.size(), '.');
}

std::vector<CaFileCase> CaFileSizeCases(const Certificate& authority) {
    return {{authority.PaddedTo(kMaxCaFileBytes), true}, {authority.PaddedTo(kMaxCaFileBytes + 1), false}};
}

std::vector<CaFileCase> CaFileCases(const Certificate& authority) {
    const std::string text = File::ReadAllText(authority.path());
    std::string older = text;
    for (const char* line : {"BEGIN", "END"}) {
        const std::string label = fmt::format("-----{} CERTIFICATE-----", line);
        older.replace(older.find(label), label.size(), fmt::format("-----{} X509 CERTIFICATE-----", line));
    }
    std::vector<CaFileCase> cases = CaFileSizeCases(authority);
    cases.push_back({"Our authority:  " + text, true});
    cases.push_back({older, true});
    // The last block has proper framing but holds no certificate. The case expects it to spoil the
    // whole file, the good authority before it included.
    cases.push_back({text + "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n", false});
    return cases;
}

std::string ManyAuthorities(int count) {
    constexpr long kLifetime = 2 * 24 * 3600;
    // One key serves all, which saves making a key for each; the authorities differ by name and
    // serial number.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("prime256v1"), EVP_PKEY_free);
    std::string text;
    for (int i = 1; i <= count; ++i) {
        const std::unique_ptr<X509, decltype(&X509_free)> authority(X509_new(), X509_free);
        X509* const made = authority.get();
        // The field counts from zero, so 2 means X.509 version 3.
        X509_set_version(made, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(made), i);
        X509_gmtime_adj(X509_getm_notBefore(made), 0);
        X509_gmtime_adj(X509_getm_notAfter(made), kLifetime);
        const std::string name = fmt::format("Test authority {}", i);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
        // The issuer equals the subject in a self-signed certificate, so the subject's name has to
        // be complete before it is copied here.
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_set_pubkey(made, key.get());
        // Signing comes last, because the signature covers every field set above.
        X509_sign(made, key.get(), EVP_sha256());
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(out.get(), made);
        char* data = nullptr;
        // `data` points into the buffer that `out` owns, so the text is copied before `out` goes
        // at the end of the round.
        const long size = BIO_get_mem_data(out.get(), &data);
        text.append(data, size);
    }
    return text;
}

Nginx::Nginx(const NginxOptions& options) : _secure(options.certificate != nullptr) {
    // Somebody else may take the free port first.
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        if (Start(options)) return;
    }
    // Each Start has put a new process into _process, so these are the errors of the last attempt.
    throw Error("nginx did not start:\n{}", _process->errors());
}

bool Nginx::Start(const NginxOptions& options) {
    _port = FreePort();
    const std::string tls = !_secure ? ""
                                     : fmt::format("ssl; ssl_certificate {}; ssl_certificate_key {}",
                                                   options.certificate->path(), options.certificate->keyPath());
    const std::string file = _files.Write(
        "nginx.conf", fmt::format(kConfiguration, _files.path(), _port, tls, root.path(), options.directives));
    _process.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-e", "stderr", "-p", _files.path(), "-c", file});
    // It writes its process id once it listens.
    while (_process->IsRunning() && !File::Exists(_files / "pid"))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The wait ends when the file appears or when nginx has exited, for example because its port
    // was taken; only in the first case is it still running.
    return _process->IsRunning();
}

std::string Nginx::Url(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", _secure ? "https" : "http", _port, path);
}

std::vector<std::string> Nginx::accessLog() const { return Tavlo::Utility::ReadAllLines(_files / "access.log"); }

}  // namespace Testing
