/*
 * Links the application to the deep link service and passes what a link brought on to a reporting
 * server. One lasting object starts the service, whose answer arrives in CallbackWithBranchParams;
 * there it is kept as text, searched for a campaign and, without an error, posted by ReportCloud.
 * Login and Logout maintain the uid that such a report carries. Tracked events take a separate
 * path, through a shared property setter and a split into standard fields and custom data.
 */
#include "platform/BranchManager.h"

#include "engine/base/Application.h"
#include "engine/base/Preferences.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LastingObject.h"
#include "net/MorvexHttpRequestManager.h"
#include "platform/Bugly.h"
#include "platform/Reports.h"
#include "platform/SystemInfoExtra.h"
#include "platform/services/DeepLinkService.h"

namespace Tavlo {

using namespace Morvex;

namespace {

DeepLinkService& service() { return DeepLinkService::Get(); }

void SendUserEvent(const std::string& name, const std::string& userId) {
    service().SendEvent(name, Json::Object(), Json::Object({{"uid", userId}}));
}

// Text stays without quotes, and a number goes through a double, so 2.50 becomes "2.5". Other
// kinds become their JSON text, such as "true".
std::string TextOf(const Json& value) {
    if (value.IsString()) return value.AsString();
    return value.IsNumber() ? fmt::format("{}", value.AsDouble()) : value.Dump();
}

/// A property as one of the service's standard fields; none for a key that names no such field.
std::optional<Json> StandardField(std::string_view key, const std::string& text) {
    // Amounts and currency go out as numbers, and text that cannot be parsed counts as 0 instead
    // of being left out.
    if (key == "currency") return Strings::ParseInt(text).value_or(0);
    if (key == "tax" || key == "revenue" || key == "shipping") return Strings::ParseFloat(text).value_or(0);
    for (const char* name :
         {"customer_event_alias", "transaction_id", "affiliation", "coupon", "description", "search_query"}) {
        if (key == name) return text;
    }
    return std::nullopt;
}

}  // namespace

void BranchManager::Initialize() {
    // A repeated call must not add a second manager, which would start the service again.
    if (Instance()) return;
    NewLastingObject("BranchManager")->AddComponent<BranchManager>();
}

void BranchManager::OnStart() {
    // The answer may come after this object is gone, so the handler checks its reference before
    // using it.
    service().Start([self = Ref(this)](const Json& parameters, const std::optional<std::string>& error) {
        if (self) self->CallbackWithBranchParams(parameters, error);
    });
}

void BranchManager::Register(const std::string& userId) { SendUserEvent("COMPLETE_REGISTRATION", userId); }

void BranchManager::Login(const std::string& userId) {
    uid = userId;
    // The identity is set before the event, so that the service already knows the user when LOGIN
    // arrives.
    service().SetIdentity(userId);
    SendUserEvent("LOGIN", userId);
}

void BranchManager::Logout() {
    uid.clear();
    service().SetIdentity("");
}

std::shared_ptr<BranchPropertySetter> BranchManager::GetPropertySetter() {
    // Each call hands out the same object, emptied. Properties that an earlier caller has set but
    // not yet tracked are lost, so fill and track one event before asking again.
    propSetter->Clear();
    return propSetter;
}

void BranchManager::TrackEvent(const std::string& eventName, const BranchPropertySetter& setter) {
    Json fields = Json::Object(), customData = Json::Object();
    const Json properties = setter.GetProperties();
    for (const auto& [key, value] : properties.members()) {
        const std::string text = TextOf(value);
        const auto field = StandardField(key, text);
        // With revenue "4.5" and hero "mage", the fields get the number 4.5 under revenue and the
        // custom data gets "mage" under hero. Custom values are always text.
        field ? fields.Set(key, *field) : customData.Set(key, text);
    }
    service().SendEvent(eventName, fields, customData);
}

// These four give JSON text, made from the service's current state at each call; nothing is stored
// here.
std::string BranchManager::GetFirstUniversalObject() const { return service().firstLink().universalObject.Dump(); }
std::string BranchManager::GetFirstLinkProperties() const { return service().firstLink().linkProperties.Dump(); }
std::string BranchManager::GetLatestUniversalObject() const { return service().latestLink().universalObject.Dump(); }
std::string BranchManager::GetLatestLinkProperties() const { return service().latestLink().linkProperties.Dump(); }

void BranchManager::CallbackWithBranchParams(const Json& parameters, const std::optional<std::string>& error) {
    // Stored before anything is checked, so the text is there after a failure too.
    callbackParams = parameters.Dump();
    // Comes before the error check, so a campaign that arrives together with an error is still
    // kept. An empty one, or one that is not text, leaves the stored value as it was.
    if (const Json& campaign = parameters["campaign"]; campaign.IsString() && !campaign.AsString().empty()) {
        Preferences::SetString("BRANCH_LINK_CAMPAIGN", campaign.AsString());
        const std::string message = "branch link : campaign = " + campaign.AsString();
        Log::Info("{}", message);
        Bugly::ReportException("Branch", message, "");
    }
    if (error) {
        const std::string message = "Branch Error: " + *error;
        Log::Error("{}", message);
        // Returning here means that a failed start sends no report to the server.
        return Bugly::ReportException("Branch", message, "");
    }
    Log::Info("Branch initialization completed: ");
    Log::Info("params: {}", callbackParams);
    ReportCloud(parameters);
}

void BranchManager::CallbackWithBranchUniversalObject(const Json& universalObject, const Json& linkProperties,
                                                      const std::optional<std::string>& error) {
    if (error) return Log::Error("Branch Error: {}", *error);
    Log::Info("Branch initialization completed: ");
    Log::Info("Universal Object: {}", universalObject.Dump());
    Log::Info("Link Properties: {}", linkProperties.Dump());
    // This form of the answer has no plain parameters, so the report carries an empty object in
    // their place.
    ReportCloud(Json::Object());
}

void BranchManager::ReportCloud(const Json& parameters) const {
    const auto url = Application::SettingUrl("ReportOrigin", "/cloud/branchReport");
    // Without a configured origin there is nowhere to report to, and the call quietly does
    // nothing.
    if (!url) return;

    Json customData = Json::Object({{"mac", SystemInfoExtra::GetReportMac()},
                                    {"idfa", SystemInfoExtra::GetIDFA()},
                                    {"imei", Reports::TextOrNull(SystemInfoExtra::GetIMEI())},
                                    {"pkg", Application::identifier()}});
    // Before a login and after a logout the key is left out altogether, not sent empty.
    if (!uid.empty()) customData.Set("uid", uid);
    const Json userData = Json::Object({{"os", Reports::GetPlatform()},
                                        {"model", SystemInfo::deviceModel()},
                                        {"app_version", Application::version()},
                                        {"os_version", SystemInfo::operatingSystem()},
                                        {"os_version_android", SystemInfoExtra::GetSdkInt()}});
    // The three objects are turned into one JSON text, because the request carries them as a
    // single field named data.
    const std::string data =
        Json::Object({{"custom_data", customData}, {"last_attributed_touch_data", parameters}, {"user_data", userData}})
            .Dump();

    Log::Info("branch 补充数据 {0}", data);
    // The handler captures nothing, so it may run after this object is gone. A failed report is
    // logged and passed to Bugly, but not sent again.
    MorvexHttpRequestManager::Post(*url, {{"data", data}}, [](bool success, const std::string& text) {
        if (success) return Log::Info("branch 补充上报成功 {0}", text);
        Bugly::ReportException("branch 补充上报失败", fmt::format("url = {} --result = False", text), "");
        Log::Error("branch 补充上报失败 {0}", text);
    });
}

}  // namespace Tavlo
