#include "platform/ZLAttrReporter.h"

#include "core/AppConfigKey.h"
#include "core/SimpleConfig.h"
#include "core/utility/Checksums.h"
#include "core/utility/Paths.h"
#include "engine/base/Application.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/device/SystemInfo.h"
#include "net/MorvexHttpRequestManager.h"
#include "platform/DateTime.h"
#include "platform/Reports.h"
#include "platform/SystemInfoExtra.h"

namespace Tavlo::ZLAttrReporter {

using namespace Morvex;

namespace {

struct FreeTexts {
    std::string s_ldy;
    std::string s_aaid;
};

std::string NameOf(ZLAttrReportAction action) {
    constexpr const char* kNames[] = {"install", "start", "inactive", "reg", "login"};
    const int number = static_cast<int>(action);
    return number >= 0 && number < std::ssize(kNames) ? kNames[number] : std::to_string(number);
}

std::string GetNetwork() {
    switch (SystemInfo::internetReachability()) {
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "cellular";
        default: return "";
    }
}

bool IsSimulator() {
    const auto imei = SystemInfoExtra::GetIMEI();
    return imei == "000000000000000" || imei == "098675694745850";
}

std::string GetMD5(std::string_view text) { return Utility::MD5(AsBytes(text)); }

std::string GetSign(const std::string& json) {
    Log::Info("fields json >>>{0}", json);
    return GetMD5(GetMD5(json) + Application::Setting("AttributionKey")).substr(0, 10);
}

}  // namespace

void SetLDY(std::string ldy) { Service<FreeTexts>().s_ldy = std::move(ldy); }
void SetAAID(std::string aaid) { Service<FreeTexts>().s_aaid = std::move(aaid); }

void Post(ZLAttrReportAction action, const std::string& uid) {
    const auto entry = Application::SettingUrl("ReportOrigin", "/sdk/app");
    if (!entry) return;
    const std::string json = ToJson(GetBodyParams(action, uid));
    const std::string url = fmt::format("{0}?sign={1}", *entry, GetSign(json));
    Log::Info("上报中台 {0}  url={1}", NameOf(action), url);
    Log::Info("上报body: json >> {0}", json);
    MorvexHttpRequestManager::PostJson(url, json, [](bool success, const std::string& text) {
        success ? Log::Info("上报到数据中台成功") : Log::Error("上报到数据中台失败 {0}", text);
    });
}

Json GetBodyParams(ZLAttrReportAction action, const std::string& uid) {
    return Json::Object({
        {"aaid", Service<FreeTexts>().s_aaid},
        {"action", NameOf(action)},
        {"channel", SimpleConfig::ReadString(Utility::GetAppConfigPath(), AppConfigKey::Get().Channel, "")},
        {"ct", DateTime::Now().sinceEpoch.count() / 1000},
        {"idfa", SystemInfoExtra::GetIDFA()},
        {"imei", Reports::TextOrNull(SystemInfoExtra::GetIMEI())},
        {"jversion", ""},
        {"ldy", Service<FreeTexts>().s_ldy},
        {"mac", SystemInfoExtra::GetReportMac()},
        {"mt", SystemInfo::deviceModel()},
        {"net", GetNetwork()},
        {"oaid", Reports::TextOrNull(SystemInfoExtra::GetOAID())},
        {"package", Application::identifier()},
        {"platform", Reports::GetPlatform()},
        {"root", SystemInfoExtra::GetDeviceRooted()},
        {"simulator", IsSimulator()},
        {"syv", SystemInfo::operatingSystem()},
        {"uagent", ""},
        {"uid", uid},
        {"version", Application::version()},
    });
}

std::string ToJson(const Json& value) {
    // Outside its strings JSON is ASCII already, and the plain writer escapes what lies below a blank.
    std::string json;
    for (const char16_t unit : Strings::ToUtf16(value.Dump())) {
        json += unit < 127 ? std::string(1, static_cast<char>(unit))
                           : fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
    }
    return json;
}

}  // namespace Tavlo::ZLAttrReporter
