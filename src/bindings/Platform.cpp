#include "bindings/Binding.h"
#include "platform/BranchManager.h"
#include "platform/Bugly.h"
#include "platform/FirebaseMessageUtils.h"
#include "platform/SDKAdapter.h"
#include "platform/SystemInfoExtra.h"
#include "platform/TAUtils.h"
#include "platform/ZLAttrReporter.h"

namespace Tavlo {
namespace {

template <class T>
void BindPropertySetter(const Lua::Module& tavlo, const char* name) {
    tavlo.Class<T>(name)
        .template Constructor<>()
        .Method("SetString", &T::SetString)
        .Method("SetStringList", &T::SetStringList)
        .Method("SetNumber", &T::SetNumber)
        .Method("SetBool", &T::SetBool)
        .Method("SetDateTime", &T::SetDateTime)
        .Method("SetDateTimeFromNow", &T::SetDateTimeFromNow)
        .Method("GetKeys", &T::GetKeys)
        .Method("GetString", &T::GetString, Defaults(""))
        .Method("GetStringList", &T::GetStringList)
        .Method("GetNumber", &T::GetNumber, Defaults(0))
        .Method("GetBool", &T::GetBool, Defaults(false))
        .Method("GetDateTime", &T::GetDateTime)
        .Method("Clear", [](std::shared_ptr<T> self) {
            if (self) self->Clear();
            return self;
        });
}

void BindAnalytics(const Lua::Module& tavlo) {
    using Setter = std::shared_ptr<TAPropertySetter>;
    BindPropertySetter<TAPropertySetter>(tavlo, "TAPropertySetter");
    tavlo.Table("TAUtils")
        .StaticField("deviceId", &TAUtils::Device::deviceId)
        .StaticField("deviceModel", &TAUtils::Device::deviceModel)
        .Static("Initialize", &TAUtils::Initialize)
        .Static("GetPropertySetter", &TAUtils::GetPropertySetter)
        .Static("SetGuestId", &TAUtils::SetGuestId, Defaults(""))
        .Static("GetGuestId", &TAUtils::GetGuestId, Defaults(""))
        .Static("GetAccountId", &TAUtils::GetAccountId, Defaults(""))
        .Static("Login", &TAUtils::Login, Defaults(""))
        .Static("Logout", &TAUtils::Logout, Defaults(""))
        .Static("UserSet", &TAUtils::UserSet)
        .Static("UserSetOnce", &TAUtils::UserSetOnce)
        .Static("UserAdd", &TAUtils::UserAdd)
        .Static("UserUnset", &TAUtils::UserUnset)
        .Static("UserAppend", &TAUtils::UserAppend)
        .Static("UserDelete", &TAUtils::UserDelete)
        .Static("TrackEvent", &TAUtils::TrackEvent)
        .Static("TrackFirstEvent", &TAUtils::TrackFirstEvent, Defaults(""))
        .Static("TrackUpdatableEvent", &TAUtils::TrackUpdatableEvent)
        .Static("TrackOverWritableEvent", &TAUtils::TrackOverWritableEvent)
        .Static("MarkEventStartTime", &TAUtils::MarkEventStartTime)
        .Static("FlushEvents", &TAUtils::FlushEvents)
        .Static("SetSupperProperties", &TAUtils::SetSupperProperties)
        .Static("SetDynamicSupperProperties", &TAUtils::SetDynamicSupperProperties)
        .Static("GetDeviceId", &TAUtils::GetDeviceId)
        .Static("GetCarrier", &TAUtils::GetCarrier)
        .Static("GetOsVersion", &TAUtils::GetOsVersion)
        .Static("SetTrackStatus", &TAUtils::SetTrackStatus)
        .Static("EnableTrack", &TAUtils::EnableTrack)
        .Static("CalibrateTime", &TAUtils::CalibrateTime)
        .Static("CalibrateTimeWithNTP", &TAUtils::CalibrateTimeWithNTP, Defaults(""))
        .Static(
            "EnableAutoTrackEvents",
            [](const std::vector<int>& events, Setter setter) { TAUtils::EnableAutoTrackEvents(events, setter); },
            Defaults(nullptr))
        .Static(
            "EnableAutoTrackEvents",
            [](AutoTrackEvents flag, Setter setter) { TAUtils::EnableAutoTrackEvents(flag, setter); },
            Defaults(nullptr))
        .Static("GetPresetProperties", [] { return TAUtils::GetPresetProperties().ToJson(); })
        .Static("GetPresetProperties", [](TAPropertySetter& setter) { TAUtils::GetPresetProperties(setter); });
}

void BindAttribution(const Lua::Module& tavlo) {
    BindPropertySetter<BranchPropertySetter>(tavlo, "BranchPropertySetter");
    tavlo.Class<BranchManager, Behaviour>("BranchManager")
        .StaticProperty("Instance", &BranchManager::Instance)
        .Static("Initialize", &BranchManager::Initialize)
        .Method("Register", &BranchManager::Register)
        .Method("Login", &BranchManager::Login)
        .Method("Logout", &BranchManager::Logout)
        .Method("GetPropertySetter", &BranchManager::GetPropertySetter)
        .Method("TrackEvent", &BranchManager::TrackEvent)
        .Method("GetCallbackParams", &BranchManager::GetCallbackParams)
        .Method("GetFirstUniversalObject", &BranchManager::GetFirstUniversalObject)
        .Method("GetFirstLinkProperties", &BranchManager::GetFirstLinkProperties)
        .Method("GetLatestUniversalObject", &BranchManager::GetLatestUniversalObject)
        .Method("GetLatestLinkProperties", &BranchManager::GetLatestLinkProperties)
        .Method("CallbackWithBranchParams", &BranchManager::CallbackWithBranchParams, Defaults(nullptr))
        .Method("CallbackWithBranchUniversalObject", &BranchManager::CallbackWithBranchUniversalObject,
                Defaults(nullptr));

    tavlo.Table("ZLAttrReporter")
        .Static("SetLDY", &ZLAttrReporter::SetLDY)
        .Static("SetAAID", &ZLAttrReporter::SetAAID)
        .Static("Post", &ZLAttrReporter::Post, Defaults("0"));
}

void BindPhone(const Lua::Module& tavlo) {
    tavlo.Table("SystemInfoExtra")
        .StaticProperty("mac", &SystemInfoExtra::GetMacAddress)
        .StaticProperty("mac2", &SystemInfoExtra::GetReportMac)
        .StaticProperty("idfa", &SystemInfoExtra::GetIDFA)
        .StaticProperty("imei", &SystemInfoExtra::GetIMEI)
        .StaticProperty("oaid", &SystemInfoExtra::GetOAID)
        .StaticProperty("deviceRooted", &SystemInfoExtra::GetDeviceRooted)
        .StaticProperty("sdkInt", &SystemInfoExtra::GetSdkInt)
        .StaticProperty("country", &SystemInfoExtra::GetCountry)
        .StaticProperty("language", &SystemInfoExtra::GetLanguage);

    tavlo.Table("FirebaseMessageUtils")
        .StaticProperty("onMsgReceived", &FirebaseMessageUtils::onMsgReceived, &FirebaseMessageUtils::SetOnMsgReceived)
        .Static("Init", &FirebaseMessageUtils::Init)
        .Static("CheckGoogleServerVersion", &FirebaseMessageUtils::CheckGoogleServerVersion);

    tavlo.Class<Bugly, Behaviour>("Bugly")
        .Static("SetUserId", &Bugly::SetUserId)
        .Static("ReportException", &Bugly::ReportException, Defaults(""));

    tavlo.Class<SDKAdapter, Behaviour>("SDKAdapter")
        .StaticProperty("Instance", &SDKAdapter::Instance)
        .Field("onMessage", &SDKAdapter::onMessage)
        .Method("SendCommand", &SDKAdapter::SendCommand)
        .Method("SendGoogle", &SDKAdapter::SendGoogle)
        .Method("SendFacebook", &SDKAdapter::SendFacebook);
}

}  // namespace

void BindPlatform(const Modules& modules) {
    BindAnalytics(modules.tavlo);
    BindAttribution(modules.tavlo);
    BindPhone(modules.tavlo);
}

}  // namespace Tavlo
