#pragma once

#include <memory>

#include "platform/PropertySetter.h"
#include "platform/services/AnalyticsService.h"

/// The application's front to analytics. An empty `appId` addresses the default instance.
namespace Tavlo::TAUtils {

using DynamicCallback = Morvex::Callback<void(std::shared_ptr<TAPropertySetter>)>;

/// What Initialize found out; scripts may replace it.
struct Device {
    std::string deviceId;
    std::string deviceModel;
};

/// Starts the service, sets its clock by the build's NtpServer, and makes the device's Android ID the guest id.
void Initialize();
/// The shared builder, cleared. Fill it and send it before anything else takes it.
std::shared_ptr<TAPropertySetter> GetPropertySetter();

void SetGuestId(const std::string& guestId, const std::string& appId = "");
std::string GetGuestId(const std::string& appId = "");
std::string GetAccountId(const std::string& appId = "");
void Login(const std::string& userId, const std::string& appId = "");
void Logout(const std::string& appId = "");

void UserSet(const TAPropertySetter& setter);
void UserSetOnce(const TAPropertySetter& setter);
void UserAdd(const TAPropertySetter& setter);
void UserUnset(const std::vector<std::string>& keys);
void UserAppend(const std::string& key, const std::vector<Morvex::Json>& values);
void UserDelete();

void TrackEvent(const std::string& eventName, const TAPropertySetter& setter);
void TrackFirstEvent(const std::string& eventName, const TAPropertySetter& setter, const std::string& checkId = "");
void TrackUpdatableEvent(const std::string& eventName, const std::string& eventId, const TAPropertySetter& setter);
void TrackOverWritableEvent(const std::string& eventName, const std::string& eventId, const TAPropertySetter& setter);
void MarkEventStartTime(const std::string& eventName);
void FlushEvents();

/// Both add properties to every later event: the first as they are now, the second as the callback then sets them.
void SetSupperProperties(const TAPropertySetter& setter);
void SetDynamicSupperProperties(DynamicCallback callback);
/// The list names bits of the mask, counting from 1.
void EnableAutoTrackEvents(const std::vector<int>& events, const std::shared_ptr<TAPropertySetter>& setter = nullptr);
void EnableAutoTrackEvents(AutoTrackEvents flag, const std::shared_ptr<TAPropertySetter>& setter = nullptr);
void SetTrackStatus(TrackStatus status);
void EnableTrack(bool enabled);

void CalibrateTime(int64_t stamp);
/// An empty name stands for the build's NtpServer.
void CalibrateTimeWithNTP(const std::string& ntp = "");

std::string GetDeviceId();
std::string GetCarrier();
std::string GetOsVersion();
PresetProperties GetPresetProperties();
void GetPresetProperties(TAPropertySetter& setter);

}  // namespace Tavlo::TAUtils
