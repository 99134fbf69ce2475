/*
 * Turns a PEM text of authorities into plain certificate blocks, leaving out those whose trust
 * settings keep them from servers. AuthoritiesOf finds the blocks and passes each body on to be
 * decoded, checked by OpenSSL and encoded anew, so that its callers see one layout whatever the
 * file looked like. Damage is thrown from any depth and passes through ReadCaFile.
 * CaFileAuthorities and MediaCaFile catch it, log it and return an empty text, so one damaged
 * block costs the whole file.
 */
#include "engine/http/CaFile.h"

#include <openssl/x509.h>

#include <algorithm>
#include <optional>

#include "engine/base/Application.h"
#include "engine/base/Base64.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"

namespace Morvex {
namespace {

constexpr uint8_t kSequence = 0x30;
constexpr uint8_t kObject = 0x06;
constexpr uint8_t kRejectedUses = 0xa0;
// The uses of an authority that count for servers: serving over TLS, and any use at all.
constexpr uint8_t kServerUse[] = {0x2b, 0x06, 0x01, 0x05, 0x05, 0x07, 0x03, 0x01};
constexpr uint8_t kAnyUse[] = {0x55, 0x1d, 0x25, 0x00};

// `contents` is a view into the bytes that were read, so those have to outlive the element. A
// caller steps to the next element by `size`, not by the length of `contents`.
struct Element {
    uint8_t tag;
    ByteSpan contents;
    size_t size;  // with its tag and length
};

Error Damaged(bool trusted) { return Error("A {}certificate of CaFile is damaged", trusted ? "trusted " : ""); }

/// The first element of DER at `bytes`.
Element ReadElement(ByteSpan bytes) {
    // Five low bits all set mean a tag number that goes on in further bytes, which this reader
    // does not take.
    if (bytes.size() < 2 || (bytes[0] & 0x1f) == 0x1f) throw Damaged(true);
    size_t length = bytes[1], header = 2;
    if (length & 0x80) {
        // The long form: the low bits count the length bytes that follow. For 30 82 01 0a, count
        // is 2, length becomes 0x010a = 266, header 4 and the whole size 270.
        const size_t count = length & 0x7f;
        // A count of zero is the indefinite length, which DER does not allow. Four bytes at most
        // keep the length within 32 bits, and the size is checked before the loop reads them.
        if (count == 0 || count > 4 || bytes.size() < header + count) throw Damaged(true);
        length = 0;
        for (size_t i = 0; i < count; ++i) length = length << 8 | bytes[header + i];
        header += count;
    }
    // The header is known to fit by now, so the subtraction cannot wrap, whereas adding to
    // `length` might on a narrow size_t.
    if (length > bytes.size() - header) throw Damaged(true);
    return {bytes[0], bytes.subspan(header, length), header + length};
}

// False for an empty list. Elements other than object identifiers are passed over, and the walk
// ends because each element is at least its two header bytes long.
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
    // Three states: no list at all, a list without servers, and a list with them. Empty settings
    // leave it unset and give true, while a list of other uses gives false.
    std::optional<bool> listed;
    for (ByteSpan rest = settings; !rest.empty();) {
        const Element part = ReadElement(rest);
        rest = rest.subspan(part.size);
        // A rejection decides at once, even after a list that names servers.
        if (part.tag == kRejectedUses && NamesServers(part.contents)) return false;
        if (part.tag == kSequence) listed = NamesServers(part.contents);
    }
    return listed.value_or(true);
}

Bytes Decoded(std::string_view body, bool trusted) {
    try {
        return Base64::Decode(body);
    } catch (const Error&) {
        throw Damaged(trusted);
    }
}

/// Throws unless `certificate` is one whole certificate that the TLS library takes.
void CheckCertificate(ByteSpan certificate, bool trusted) {
    // The parser moves `start` past what it has read, so bytes left over after a valid certificate
    // show as a pointer short of the end.
    const unsigned char* start = certificate.data();
    X509* parsed = d2i_X509(nullptr, &start, static_cast<long>(certificate.size()));
    const bool whole = parsed && start == certificate.data() + certificate.size();
    // Freeing null does nothing, so this serves the failed parse too.
    X509_free(parsed);
    if (!whole) throw Damaged(trusted);
}

// 100 encoded letters become lines of 64 and 36, as append cuts the last piece at the end of the
// text.
std::string PlainBlock(ByteSpan certificate) {
    constexpr size_t kLine = 64;
    const std::string text = Base64::Encode(certificate);
    std::string block = "-----BEGIN CERTIFICATE-----\n";
    for (size_t start = 0; start < text.size(); start += kLine) block.append(text, start, kLine).push_back('\n');
    return block + "-----END CERTIFICATE-----\n";
}

std::string FromPlainBlock(std::string_view body) {
    const Bytes bytes = Decoded(body, false);
    CheckCertificate(bytes, false);
    return PlainBlock(bytes);
}

/// None when its trust settings keep it from servers.
std::optional<std::string> FromTrustedBlock(std::string_view body) {
    const Bytes bytes = Decoded(body, true);
    const Element certificate = ReadElement(bytes);
    // What follows the certificate is its trust settings. Both are views into `bytes`, which lives
    // until the return.
    const ByteSpan rest = ByteSpan(bytes).subspan(certificate.size);
    if (certificate.tag != kSequence) throw Damaged(true);
    CheckCertificate(ByteSpan(bytes).first(certificate.size), true);
    if (!rest.empty()) {
        const Element settings = ReadElement(rest);
        // The settings have to fill the rest exactly, so trailing bytes count as damage.
        if (settings.tag != kSequence || settings.size != rest.size()) throw Damaged(true);
        if (!TrustsServers(settings.contents)) return std::nullopt;
    }
    return PlainBlock(ByteSpan(bytes).first(certificate.size));
}

}  // namespace

// A path without a file passes here and is left to the reading that follows.
void CheckCaFileSize(const std::string& path) {
    if (File::Exists(path) && File::Size(path) > kMaxCaFileBytes) {
        throw Error("{} is larger than any list of authorities", path);
    }
}

std::vector<std::string> AuthoritiesOf(std::string_view text, std::string_view name) {
    constexpr std::string_view kBegin = "-----BEGIN ", kDashes = "-----";
    std::vector<std::string> authorities;
    bool found = false;
    for (size_t start = text.find(kBegin); start != std::string_view::npos; start = text.find(kBegin, start + 1)) {
        const size_t labelStart = start + kBegin.size();
        // Without closing dashes the count becomes huge, and substr cuts it to the rest of the
        // text. Should that rest be a known label, the search for its end fails below and throws.
        const std::string_view label = text.substr(labelStart, text.find(kDashes, labelStart) - labelStart);
        if (label != "CERTIFICATE" && label != "X509 CERTIFICATE" && label != "TRUSTED CERTIFICATE") continue;
        const std::string end = fmt::format("-----END {}-----", label);
        const size_t bodyStart = labelStart + label.size() + kDashes.size();
        const size_t bodyEnd = text.find(end, bodyStart);
        if (bodyEnd == std::string_view::npos) throw Error("{} ends inside a certificate", name);
        // Set before the trust settings are looked at: a text whose certificates are all turned
        // away gives an empty list, not an error.
        found = true;
        const std::string_view body = text.substr(bodyStart, bodyEnd - bodyStart);
        if (label != "TRUSTED CERTIFICATE") {
            authorities.push_back(FromPlainBlock(body));
        } else if (auto block = FromTrustedBlock(body)) {
            authorities.push_back(std::move(*block));
        }
        // The search goes on behind the body, so nothing inside it is taken for another block.
        start = bodyEnd;
    }
    if (!found) throw Error("{} holds no certificate", name);
    return authorities;
}

std::vector<std::string> ReadCaFile(const std::string& path) {
    CheckCaFileSize(path);
    return AuthoritiesOf(File::ReadAllText(path), path);
}

std::string CaFileAuthorities(const std::string& path, std::string_view users) {
    if (path.empty()) return "";
    std::string text;
    try {
        for (const std::string& authority : ReadCaFile(path)) text += authority;
    } catch (const Error& error) {
        Log::Error("{} trust none of the certificates of CaFile. {}", users, error.what());
        return "";
    }
    return text;
}

std::string MediaCaFile(std::string_view users) {
    const std::string copy = Path::Combine(Application::persistentDataPath(), "Cache/MediaAuthorities.pem");
    const std::string authorities = CaFileAuthorities(Application::SettingPath("CaFile"), users);
    if (authorities.empty()) {
        // Removes the copy of an earlier run, which would otherwise outlast the setting it was
        // made from.
        File::Delete(copy);
        return "";
    }
    try {
        // Hosts that share a data folder write the same text, each whole.
        FileWriter writer(copy);
        writer.Write(AsBytes(authorities));
        writer.Commit();
    } catch (const Error& error) {
        Log::Error("{} trust none of the certificates of CaFile. {}", users, error.what());
        return "";
    }
    return copy;
}

}  // namespace Morvex
