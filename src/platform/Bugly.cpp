#include "platform/Bugly.h"

#include "core/AppConfigKey.h"
#include "core/SimpleConfig.h"
#include "core/utility/Paths.h"
#include "engine/base/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Screen.h"
#include "platform/services/CrashService.h"

namespace Tavlo {

using namespace Morvex;

void Bugly::SetUserId(const std::string& userId) { CrashService::Get().SetUserId(userId); }

void Bugly::ReportException(std::string_view name, std::string_view message, std::string_view stackTrace) {
    CrashService::Get().ReportException(name, message, stackTrace);
}

void Bugly::OnCreate() {
    const SimpleConfig config(Utility::GetAppConfigPath());
    const AppConfigKey& keys = AppConfigKey::Get();
    CrashService::Get().Start(
        {.appId = Application::Setting("CrashAppId"),
         .channel = config.GetString(keys.Channel, ""),
         .version = config.GetString(keys.ResourceVersion, "") + "@" + config.GetString(keys.AppVersion, ""),
         .extras = &MyLogCallbackExtrasHandler});
}

Json Bugly::MyLogCallbackExtrasHandler() {
    CrashService::Get().PrintLog("extra handler");
    // A report must not be what starts the graphics driver. OpenGL ES tells neither ids nor the size of its memory.
    const bool drawing = Gpu::isStarted();
    const Json extras = Json::Object({
        {"ScreenSolution", fmt::format("{0}x{1}", Screen::width(), Screen::height())},
        {"deviceModel", SystemInfo::deviceModel()},
        {"deviceName", SystemInfo::deviceName()},
        {"deviceType", SystemInfo::deviceType() == DeviceType::Handheld ? "Handheld" : "Desktop"},
        {"deviceUId", SystemInfo::deviceUniqueIdentifier()},
        {"gDId", "0"},
        {"gDName", drawing ? Gpu::deviceName() : ""},
        {"gDVdr", drawing ? Gpu::vendor() : ""},
        {"gDVer", drawing ? Gpu::version() : ""},
        {"gDVdrID", "0"},
        {"graphicsMemorySize", "0"},
        {"systemMemorySize", std::to_string(SystemInfo::systemMemorySize())},
        {"MorvexVersion", SystemInfo::kEngineVersion},
    });
    CrashService::Get().PrintLog("Package extra data");
    return extras;
}

}  // namespace Tavlo
