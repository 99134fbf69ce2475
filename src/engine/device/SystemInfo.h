#pragma once

#include <string>
#include <vector>

namespace Morvex {

enum class DeviceType { Handheld, Desktop };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct NetworkInterface {
    std::string description;
    std::string hardwareAddress;  // twelve upper-case hexadecimal digits, or empty
};

/// What the machine says about itself, read anew each time.
namespace SystemInfo {

inline constexpr const char* kEngineVersion = "1.0.0";

std::string deviceModel();
std::string deviceName();
/// Follows the platform that the engine reports.
DeviceType deviceType();
/// 32 hexadecimal digits: random, made once and kept with the preferences.
std::string deviceUniqueIdentifier();
std::string operatingSystem();
std::string operatingSystemVersion();
std::string processorType();
int processorCount();
/// In megabytes.
int systemMemorySize();
/// From 0 to 1; -1 without a battery.
float batteryLevel();
/// The ISO 3166 code of the locale's region; "US" for a locale without one.
std::string country();

std::vector<NetworkInterface> networkInterfaces();
NetworkReachability internetReachability();

}  // namespace SystemInfo
}  // namespace Morvex
