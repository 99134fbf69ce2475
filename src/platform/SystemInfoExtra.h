#pragma once

#include <optional>
#include <string>

/// The device's identifiers and region, read anew each time.
namespace Tavlo::SystemInfoExtra {

/// The hardware address of the first network interface that has one; "en0" answers even without.
std::string GetMacAddress();
/// The Android ID, which is the device's key in every report. Scripts know it as `mac2`.
std::string GetReportMac();
/// Empty, since only iPhones have one.
std::string GetIDFA();
std::optional<std::string> GetIMEI();
std::optional<std::string> GetOAID();
bool GetDeviceRooted();
std::string GetSdkInt();
std::string GetCountry();
std::string GetLanguage();

}  // namespace Tavlo::SystemInfoExtra
