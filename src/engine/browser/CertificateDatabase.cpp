#include "engine/browser/CertificateDatabase.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/base/Base64.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/http/CaFile.h"

extern char** environ;

namespace Morvex {
namespace {

/// In the database, the certificates of CaFile that it was made from.
constexpr const char* kMadeFrom = "CaFile.pem";
// Beside the database: the one that is being made, and the one that it replaces.
constexpr const char* kMaking = ".new";
constexpr const char* kReplaced = ".old";

constexpr uint8_t kSequence = 0x30;
constexpr uint8_t kObject = 0x06;
constexpr uint8_t kRejectedUses = 0xa0;
// The uses of an authority that count for servers: serving over TLS, and any use at all.
constexpr uint8_t kServerUse[] = {0x2b, 0x06, 0x01, 0x05, 0x05, 0x07, 0x03, 0x01};
constexpr uint8_t kAnyUse[] = {0x55, 0x1d, 0x25, 0x00};

struct Element {
    uint8_t tag;
    ByteSpan contents;
    size_t size;  // with its tag and length
};

/// The first element of DER at `bytes`.
Element ReadElement(ByteSpan bytes) {
    const auto damaged = [] { return Error("A trusted certificate of CaFile is damaged"); };
    if (bytes.size() < 2 || (bytes[0] & 0x1f) == 0x1f) throw damaged();
    size_t length = bytes[1], header = 2;
    if (length & 0x80) {
        const size_t count = length & 0x7f;
        if (count == 0 || count > 4 || bytes.size() < header + count) throw damaged();
        length = 0;
        for (size_t i = 0; i < count; ++i) length = length << 8 | bytes[header + i];
        header += count;
    }
    if (length > bytes.size() - header) throw damaged();
    return {bytes[0], bytes.subspan(header, length), header + length};
}

bool NamesServers(ByteSpan uses) {
    for (ByteSpan rest = uses; !rest.empty();) {
        const Element use = ReadElement(rest);
        rest = rest.subspan(use.size);
        if (use.tag == kObject &&
            (std::ranges::equal(use.contents, kServerUse) || std::ranges::equal(use.contents, kAnyUse))) {
            return true;
        }
    }
    return false;
}

/// Trust settings list the uses that a certificate is trusted for, and then, tagged, those that it is rejected for.
/// Without either it is trusted as any other authority.
bool TrustsServers(ByteSpan settings) {
    std::optional<bool> listed;
    for (ByteSpan rest = settings; !rest.empty();) {
        const Element part = ReadElement(rest);
        rest = rest.subspan(part.size);
        if (part.tag == kRejectedUses && NamesServers(part.contents)) return false;
        if (part.tag == kSequence) listed = NamesServers(part.contents);
    }
    return listed.value_or(true);
}

std::string PlainBlock(ByteSpan certificate) {
    constexpr size_t kLine = 64;
    const std::string text = Base64::Encode(certificate);
    std::string block = "-----BEGIN CERTIFICATE-----\n";
    for (size_t start = 0; start < text.size(); start += kLine) block.append(text, start, kLine).push_back('\n');
    return block + "-----END CERTIFICATE-----\n";
}

/// None when its trust settings keep it from servers.
std::optional<std::string> FromTrustedBlock(std::string_view body) {
    Bytes bytes;
    try {
        bytes = Base64::Decode(body);
    } catch (const Error&) {
        throw Error("A trusted certificate of CaFile is damaged");
    }
    const Element certificate = ReadElement(bytes);
    const ByteSpan rest = ByteSpan(bytes).subspan(certificate.size);
    if (certificate.tag != kSequence) throw Error("A trusted certificate of CaFile is damaged");
    if (!rest.empty()) {
        const Element settings = ReadElement(rest);
        if (settings.tag != kSequence || settings.size != rest.size()) {
            throw Error("A trusted certificate of CaFile is damaged");
        }
        if (!TrustsServers(settings.contents)) return std::nullopt;
    }
    return PlainBlock(ByteSpan(bytes).first(certificate.size));
}

/// Runs a program to its end. Throws with what it has written to its error stream if it fails.
void RunToEnd(const std::vector<std::string>& command, const std::string& errorFile) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t id = -1;
    const int failure = posix_spawnp(&id, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0) throw Error("{} cannot be run: {}", command[0], std::strerror(failure));
    int status = 0;
    while (waitpid(id, &status, 0) < 0 && errno == EINTR) {
    }
    const std::string errors(Strings::Trim(File::Exists(errorFile) ? File::ReadAllText(errorFile) : ""));
    File::Delete(errorFile);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Error("{} has failed: {}", command[0], errors);
}

/// False when it was stopped first.
bool Make(const std::string& folder, const std::vector<std::string>& authorities, const std::stop_token& stop) {
    Directory::Create(folder);
    const std::string errors = Path::Combine(folder, "errors.txt");
    const std::string certificate = Path::Combine(folder, "certificate.pem");
    RunToEnd({"certutil", "-N", "-d", "sql:" + folder, "--empty-password"}, errors);
    for (size_t i = 0; i < authorities.size(); ++i) {
        if (stop.stop_requested()) return false;
        File::WriteAllText(certificate, authorities[i]);
        RunToEnd({"certutil", "-A", "-d", "sql:" + folder, "-n", fmt::format("CaFile {}", i + 1), "-t", "C,,", "-i",
                  certificate},
                 errors);
    }
    File::Delete(certificate);
    return true;
}

}  // namespace

std::vector<std::string> AuthoritiesOf(std::string_view text, std::string_view name) {
    constexpr std::string_view kBegin = "-----BEGIN ", kDashes = "-----";
    std::vector<std::string> authorities;
    bool found = false;
    for (size_t start = text.find(kBegin); start != std::string_view::npos; start = text.find(kBegin, start + 1)) {
        const size_t labelStart = start + kBegin.size();
        const std::string_view label = text.substr(labelStart, text.find(kDashes, labelStart) - labelStart);
        if (label != "CERTIFICATE" && label != "TRUSTED CERTIFICATE") continue;
        const std::string end = fmt::format("-----END {}-----", label);
        const size_t bodyStart = labelStart + label.size() + kDashes.size();
        const size_t bodyEnd = text.find(end, bodyStart);
        if (bodyEnd == std::string_view::npos) throw Error("{} ends inside a certificate", name);
        found = true;
        if (label == "CERTIFICATE") {
            authorities.emplace_back(text.substr(start, bodyEnd + end.size() - start));
        } else if (auto block = FromTrustedBlock(text.substr(bodyStart, bodyEnd - bodyStart))) {
            authorities.push_back(std::move(*block));
        }
        start = bodyEnd;
    }
    if (!found) throw Error("{} holds no certificate", name);
    return authorities;
}

CertificateDatabase::CertificateDatabase(std::string home, std::string caFile)
    : _home(std::move(home)), _caFile(std::move(caFile)), _thread([this](std::stop_token stop) { Run(stop); }) {}

std::string CertificateDatabase::FolderIn(const std::string& home) { return Path::Combine(home, ".pki/nssdb"); }

void CertificateDatabase::Run(const std::stop_token& stop) {
    try {
        Update(stop);
    } catch (const std::exception& error) {
        _failure = error.what();
        // What cannot be taken whole is trusted not at all.
        std::error_code ignored;
        std::filesystem::remove_all(FolderIn(_home) + kMaking, ignored);
        std::filesystem::remove_all(FolderIn(_home), ignored);
    }
    _done = true;
}

void CertificateDatabase::Update(const std::stop_token& stop) {
    const std::string database = FolderIn(_home), made = database + kMaking, replaced = database + kReplaced;
    // What a stop halfway has left.
    Directory::Delete(made);
    Directory::Delete(replaced);
    if (_caFile.empty()) return Directory::Delete(database);
    CheckCaFileSize(_caFile);
    const std::vector<std::string> authorities = AuthoritiesOf(File::ReadAllText(_caFile), _caFile);
    // CaFile may hold a private key beside its authorities, so only they are kept, and for the owner alone.
    std::string certificates;
    for (const std::string& authority : authorities) certificates += authority + "\n";
    const std::string madeFrom = Path::Combine(database, kMadeFrom);
    if (File::Exists(madeFrom) && File::ReadAllText(madeFrom) == certificates) return;

    if (!Make(made, authorities, stop)) return Directory::Delete(made);
    // Last, so that a database without it is made again.
    const std::string copy = Path::Combine(made, kMadeFrom);
    File::WriteAllText(copy, certificates);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (Directory::Exists(database)) File::Move(database, replaced);
    File::Move(made, database);
    Directory::Delete(replaced);
}

}  // namespace Morvex
