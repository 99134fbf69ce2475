#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Morvex {

/// The largest file of extra trusted certificates (the setting CaFile) that the host takes. A list of authorities is a
/// fraction of this; the system's own is a quarter of a megabyte. Downloads, connections, streamed videos and web views
/// all ask here, so that no server is trusted by one and not by another.
constexpr uint64_t kMaxCaFileBytes = 16 << 20;

/// Throws, naming the file, when it is larger than that.
void CheckCaFileSize(const std::string& path);

/// The authorities of a PEM text that servers may be trusted by, each as a plain "CERTIFICATE" block of 64 letters a
/// line. A block may begin anywhere in its line, and "X509 CERTIFICATE" is taken as the older name of "CERTIFICATE". A
/// "TRUSTED CERTIFICATE" block is a certificate followed by trust settings: it gives its certificate unless those
/// reject servers, or list uses that leave them out. Throws for a text without certificates, or with one that ends
/// early or is damaged; `name` stands for the text in what it says.
std::vector<std::string> AuthoritiesOf(std::string_view text, std::string_view name);

/// The authorities of the file `path` as above, after the size check. Throws as they do.
std::vector<std::string> ReadCaFile(const std::string& path);

/// The authorities of `path`, the setting CaFile, joined into one text, as downloads and connections take them: the
/// same reading as the browser's, so that all trust the same servers. Empty without a CaFile; empty too where the file
/// cannot be taken whole, and an error then says that `users` trust none of its certificates.
std::string CaFileAuthorities(const std::string& path, std::string_view users);

/// For the media library, which reads its authorities from a file of its own: those of the setting CaFile as
/// `CaFileAuthorities` takes them, saved in the persistent data folder, and the path of that copy. Empty where there
/// are none to trust.
std::string MediaCaFile(std::string_view users);

}  // namespace Morvex
