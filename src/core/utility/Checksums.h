#pragma once

#include <array>
#include <string>

#include "engine/base/Bytes.h"

/// Checksums and encodings. Safe on any thread.
namespace Tavlo::Utility {

using CrcTable = std::array<uint32_t, 256>;

/// CRC-32/MPEG-2: most significant bit first and no final inversion, so not the CRC-32 of zip archives.
uint32_t GetCRC32(Morvex::ByteSpan bytes);
inline uint32_t GetCRC32(std::string_view str) { return GetCRC32(Morvex::AsBytes(str)); }
CrcTable crcTable();
/// For as long as this engine runs. Main thread only.
void SetCrcTable(const CrcTable& table);

/// Digests are lower-case hexadecimal.
std::string MD5(Morvex::ByteSpan bytes);
std::string FileMD5(const std::string& path);
std::string SHA1(Morvex::ByteSpan bytes);

std::string StringToBase64(std::string_view str);
/// White space is skipped; anything else that is not Base64 throws.
std::string StringFromBase64(std::string_view base64Str);

}  // namespace Tavlo::Utility
