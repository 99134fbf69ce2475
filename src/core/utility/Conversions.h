#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavlo::Utility {

/// A random GUID as 32 lower-case hexadecimal digits.
std::string CreateGUID();

/// The first part of an IPv4 address is its most significant byte.
std::string IpToString(uint32_t ip);
/// Throws for a text that is no such address.
uint32_t StringToIp(const std::string& addr);

/// The number of characters.
int GetInputLen(std::string_view input);

}  // namespace Tavlo::Utility
