/*
 * Computes table-driven CRCs, OpenSSL digests and Base64 text. The CRC table is shared state
 * behind a mutex: readers copy it and writers replace it whole, so a checksum under way keeps the
 * table it began with. A replacement lasts until the TableRestorer service is destroyed, which
 * puts the standard table back.
 */
#include "core/utility/Checksums.h"

#include <openssl/evp.h>

#include <mutex>

#include "engine/base/Base64.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"

namespace Tavlo::Utility {

using namespace Morvex;

namespace {

constexpr CrcTable kStandardTable = [] {
    constexpr uint32_t kPolynomial = 0x04C11DB7;
    CrcTable table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        // The byte enters at the top of the register, and a set bit that is shifted out folds in
        // the polynomial. For byte 1 that happens on the eighth shift alone, so table[1] is the
        // polynomial itself.
        uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc >> 31 ? kPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

std::mutex s_tableMutex;
CrcTable s_table = kStandardTable;

void StoreTable(const CrcTable& table) {
    const std::lock_guard lock(s_tableMutex);
    s_table = table;
}

struct TableRestorer {
    ~TableRestorer() { StoreTable(kStandardTable); }
};

std::string Digest(const EVP_MD* algorithm, ByteSpan bytes) {
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest;
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr)) {
        throw Error("{} is not available", EVP_MD_get0_name(algorithm));
    }
    // The buffer has room for the longest digest, so only the bytes written become text: 16 for
    // MD5, giving 32 digits, and 20 for SHA-1, giving 40.
    return Strings::ToHex(ByteSpan(digest).first(length));
}

}  // namespace

uint32_t GetCRC32(ByteSpan bytes) {
    const CrcTable table = crcTable();
    // Empty input returns this starting value unchanged.
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) crc = table[crc >> 24 ^ byte] ^ crc << 8;
    return crc;
}

CrcTable crcTable() {
    const std::lock_guard lock(s_tableMutex);
    return s_table;
}

void SetCrcTable(const CrcTable& table) {
    // The restorer must exist before the table changes, so that no replacement is left without
    // something to undo it.
    Service<TableRestorer>();
    StoreTable(table);
}

std::string MD5(ByteSpan bytes) { return Digest(EVP_md5(), bytes); }
std::string FileMD5(const std::string& path) { return MD5(File::ReadAllBytes(path)); }
std::string SHA1(ByteSpan bytes) { return Digest(EVP_sha1(), bytes); }

std::string StringToBase64(std::string_view str) { return Base64::Encode(AsBytes(str)); }
std::string StringFromBase64(std::string_view base64Str) { return std::string(AsText(Base64::Decode(base64Str))); }

}  // namespace Tavlo::Utility
