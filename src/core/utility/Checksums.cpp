#include "core/utility/Checksums.h"

#include <openssl/evp.h>

#include <mutex>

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
    return Strings::ToHex(ByteSpan(digest).first(length));
}

}  // namespace

uint32_t GetCRC32(ByteSpan bytes) {
    const CrcTable table = crcTable();
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) crc = table[crc >> 24 ^ byte] ^ crc << 8;
    return crc;
}

CrcTable crcTable() {
    const std::lock_guard lock(s_tableMutex);
    return s_table;
}

void SetCrcTable(const CrcTable& table) {
    Service<TableRestorer>();
    StoreTable(table);
}

std::string MD5(ByteSpan bytes) { return Digest(EVP_md5(), bytes); }
std::string FileMD5(const std::string& path) { return MD5(File::ReadAllBytes(path)); }
std::string SHA1(ByteSpan bytes) { return Digest(EVP_sha1(), bytes); }

std::string StringToBase64(std::string_view str) {
    Bytes encoded((str.size() + 2) / 3 * 4 + 1);
    encoded.resize(EVP_EncodeBlock(encoded.data(), AsBytes(str).data(), static_cast<int>(str.size())));
    return std::string(AsText(encoded));
}

std::string StringFromBase64(std::string_view base64Str) {
    std::string text(base64Str);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (text.empty()) return "";

    const size_t padding = text.size() - std::min(text.find('='), text.size());
    Bytes decoded(text.size() / 4 * 3);
    const bool wellFormed = text.size() % 4 == 0 && padding <= 2 && text.ends_with(std::string(padding, '='));
    if (!wellFormed ||
        EVP_DecodeBlock(decoded.data(), AsBytes(text).data(), static_cast<int>(text.size())) != std::ssize(decoded)) {
        throw Error("The text is not valid Base64");
    }
    return std::string(AsText(decoded).substr(0, decoded.size() - padding));
}

}  // namespace Tavlo::Utility
