/*
 * Makes random identifiers, turns IPv4 addresses into text and back, and counts the characters of
 * a text.
 */
#include "core/utility/Conversions.h"

#include <arpa/inet.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Tavlo::Utility {

using namespace Morvex;

std::string CreateGUID() {
    Bytes bytes = Random::SecureBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
    return Strings::ToHex(bytes);
}

std::string IpToString(uint32_t ip) {
    return fmt::format("{}.{}.{}.{}", ip >> 24, ip >> 16 & 255, ip >> 8 & 255, ip & 255);
}

uint32_t StringToIp(const std::string& addr) {
    in_addr parsed;
    if (inet_pton(AF_INET, addr.c_str(), &parsed) != 1) throw Error("\"{}\" is no IPv4 address", addr);
    return ntohl(parsed.s_addr);
}

int GetInputLen(std::string_view input) {
    // A character beyond U+FFFF takes two UTF-16 units. Its second one, from DC00 to DFFF, is not
    // counted, so an emoji such as U+1F600 counts as one.
    const auto beginsCharacter = [](char16_t unit) { return unit < 0xDC00 || unit > 0xDFFF; };
    return static_cast<int>(std::ranges::count_if(Strings::ToUtf16(input), beginsCharacter));
}

}  // namespace Tavlo::Utility
