#pragma once

#include <cstdint>
#include <string>

namespace Morvex {

/// The largest file of extra trusted certificates (the setting CaFile) that the host takes. A list of authorities is a
/// fraction of this; the system's own is a quarter of a megabyte. Downloads and web views both ask here, so that no
/// server is trusted by one and not by the other.
constexpr uint64_t kMaxCaFileBytes = 16 << 20;

/// Throws, naming the file, when it is larger than that.
void CheckCaFileSize(const std::string& path);

}  // namespace Morvex
