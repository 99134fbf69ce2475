#include "platform/SystemInfoExtra.h"

#include "engine/base/Application.h"
#include "engine/device/SystemInfo.h"
#include "platform/services/PhonePlugin.h"

namespace Tavlo::SystemInfoExtra {

using namespace Morvex;

std::string GetMacAddress() {
    for (const auto& [description, address] : SystemInfo::networkInterfaces()) {
        Log::Info("{}", description);
        if (description == "en0" || !address.empty()) return address;
    }
    return "";
}

std::string GetReportMac() { return PhonePlugin::Get().androidId(); }
std::string GetIDFA() { return ""; }
std::optional<std::string> GetIMEI() { return PhonePlugin::Get().GetIMEI(); }
std::optional<std::string> GetOAID() { return PhonePlugin::Get().GetOAID(); }
bool GetDeviceRooted() { return PhonePlugin::Get().IsRooted(); }
std::string GetSdkInt() { return std::to_string(PhonePlugin::Get().sdkInt()); }
std::string GetCountry() { return SystemInfo::country(); }
std::string GetLanguage() { return Languages()[static_cast<size_t>(Application::systemLanguage())].code; }

}  // namespace Tavlo::SystemInfoExtra
