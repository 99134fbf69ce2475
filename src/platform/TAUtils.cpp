#include "platform/TAUtils.h"

#include "engine/base/Application.h"
#include "engine/base/Service.h"
#include "platform/SystemInfoExtra.h"

namespace Tavlo::TAUtils {

using namespace Morvex;
using Action = AnalyticsService::Action;

namespace {

struct Shared {
    std::shared_ptr<TAPropertySetter> propSetter = std::make_shared<TAPropertySetter>();
};

/// Lets a script supply properties at the moment an event is made.
struct TADynamicProp {
    Json operator()() const {
        // A builder of its own: the shared one may be holding the event's properties.
        const auto setter = std::make_shared<TAPropertySetter>();
        callback(setter);
        return setter->GetProperties();
    }

    DynamicCallback callback;
};

AnalyticsService& service() { return AnalyticsService::Get(); }

}  // namespace

void Initialize() {
    service().Start();
    CalibrateTimeWithNTP();
    Device& device = Service<Device>();
    device = {GetDeviceId(), GetPresetProperties().deviceModel};
    const std::string androidId = SystemInfoExtra::GetReportMac();
    Log::Info("TAUtil Init: mac2={} deviceId={}", androidId, device.deviceId);
    SetGuestId(androidId);
}

std::shared_ptr<TAPropertySetter> GetPropertySetter() {
    Service<Shared>().propSetter->Clear();
    return Service<Shared>().propSetter;
}

void SetGuestId(const std::string& guestId, const std::string& appId) { service().SetDistinctId(guestId, appId); }
std::string GetGuestId(const std::string& appId) { return service().distinctId(appId); }
std::string GetAccountId(const std::string& appId) { return service().accountId(appId); }
void Login(const std::string& userId, const std::string& appId) { service().SetAccountId(userId, appId); }
void Logout(const std::string& appId) { service().SetAccountId("", appId); }

void UserSet(const TAPropertySetter& setter) { service().Send(Action::UserSet, setter.GetProperties()); }
void UserSetOnce(const TAPropertySetter& setter) { service().Send(Action::UserSetOnce, setter.GetProperties()); }
void UserAdd(const TAPropertySetter& setter) { service().Send(Action::UserAdd, setter.GetProperties()); }

void UserUnset(const std::vector<std::string>& keys) {
    Json properties = Json::Object();
    for (const std::string& key : keys) properties.Set(key, nullptr);
    service().Send(Action::UserUnset, properties);
}

void UserAppend(const std::string& key, const std::vector<Json>& values) {
    service().Send(Action::UserAppend, Json::Object({{key, Json::Array(values)}}));
}

void UserDelete() { service().Send(Action::UserDelete, Json::Object()); }

void TrackEvent(const std::string& eventName, const TAPropertySetter& setter) {
    service().Send(Action::Track, setter.GetProperties(), eventName);
}

void TrackFirstEvent(const std::string& eventName, const TAPropertySetter& setter, const std::string& checkId) {
    service().Send(Action::TrackFirst, setter.GetProperties(), eventName, checkId);
}

void TrackUpdatableEvent(const std::string& eventName, const std::string& eventId, const TAPropertySetter& setter) {
    service().Send(Action::TrackUpdatable, setter.GetProperties(), eventName, eventId);
}

void TrackOverWritableEvent(const std::string& eventName, const std::string& eventId, const TAPropertySetter& setter) {
    service().Send(Action::TrackOverwritable, setter.GetProperties(), eventName, eventId);
}

void MarkEventStartTime(const std::string& eventName) { service().TimeEvent(eventName); }
void FlushEvents() { service().Flush(); }
void SetSupperProperties(const TAPropertySetter& setter) { service().SetSuperProperties(setter.GetProperties()); }
void SetDynamicSupperProperties(DynamicCallback callback) {
    service().SetDynamicSuperProperties(TADynamicProp{callback});
}

void EnableAutoTrackEvents(const std::vector<int>& events, const std::shared_ptr<TAPropertySetter>& setter) {
    unsigned mask = 0;
    for (const unsigned event : events) mask |= 1u << (event - 1) % 32;
    EnableAutoTrackEvents(static_cast<AutoTrackEvents>(mask), setter);
}

void EnableAutoTrackEvents(AutoTrackEvents flag, const std::shared_ptr<TAPropertySetter>& setter) {
    service().EnableAutoTrack(flag, setter ? setter->GetProperties() : Json::Object());
}

void SetTrackStatus(TrackStatus status) { service().SetTrackStatus(status); }
void EnableTrack(bool enabled) { SetTrackStatus(enabled ? TrackStatus::Normal : TrackStatus::Paused); }
void CalibrateTime(int64_t stamp) { service().CalibrateTime(stamp); }

void CalibrateTimeWithNTP(const std::string& ntp) {
    const std::string server = ntp.empty() ? Application::Setting("NtpServer") : ntp;
    if (!server.empty()) service().CalibrateTimeWithNtp(server);
}

std::string GetDeviceId() { return GetPresetProperties().deviceId; }
std::string GetCarrier() { return GetPresetProperties().carrier; }
std::string GetOsVersion() { return GetPresetProperties().osVersion; }
PresetProperties GetPresetProperties() { return service().presetProperties(); }
void GetPresetProperties(TAPropertySetter& setter) { setter.SetWithDictionary(GetPresetProperties().ToJson()); }

}  // namespace Tavlo::TAUtils
