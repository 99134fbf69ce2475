#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Morvex {

/// The largest file of extra trusted certificates (the setting CaFile) that the host takes. A list of authorities is a
/// fraction of this; the system's own is a quarter of a megabyte. Downloads, connections, streamed videos and web views
/// all ask here, so that no server is trusted by one and not by another.
constexpr uint64_t kMaxCaFileBytes = 16 << 20;

/// Throws, naming the file, when it is larger than that.
void CheckCaFileSize(const std::string& path);

/// `path`, the setting CaFile, as `users` (such as "Downloads") take it: none where the file is larger than that, and
/// an error then says that they trust none of its certificates.
std::string CaFileWithinLimit(std::string path, std::string_view users);

}  // namespace Morvex
