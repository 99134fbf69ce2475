#include "platform/Reports.h"

#include "engine/base/Application.h"
#include "engine/base/Strings.h"

namespace Tavlo::Reports {

using namespace Morvex;

std::optional<std::string> Endpoint(std::string_view path) {
    const std::string origin = Application::Setting("ReportOrigin");
    if (!origin.empty()) return fmt::format("{}{}", Strings::Trim(origin, "/"), path);
    Log::Info("ReportOrigin is not set, so the report to {} is not sent", path);
    return std::nullopt;
}

std::string GetPlatform() {
    switch (Application::platform()) {
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::IPhonePlayer: return "ios";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor: return "pc";
        default: return "";
    }
}

}  // namespace Tavlo::Reports
