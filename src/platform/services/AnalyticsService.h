#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

namespace Tavlo {

enum class TrackStatus { Paused = 1, Stopped = 2, SaveOnly = 3, Normal = 4 };

/// A mask.
enum class AutoTrackEvents : int { None = 0, AppStart = 1, AppEnd = 2, AppCrash = 16, AppInstall = 32, All = 51 };

/// What is known of the device and the application before any event.
struct PresetProperties {
    Morvex::Json ToJson() const;

    std::string bundleId, appVersion, deviceId, deviceModel, os, osVersion, carrier, systemLanguage;
    int screenWidth = 0, screenHeight = 0;
};

/// The analytics vendor's SDK, as far as the host uses it. Properties are JSON objects. An empty `appId` addresses the
/// default instance. Nothing here blocks or reports a failure.
class AnalyticsService {
public:
    enum class Action {
        Track,
        TrackFirst,
        TrackUpdatable,
        TrackOverwritable,
        UserSet,
        UserSetOnce,
        UserAdd,
        UserUnset,
        UserAppend,
        UserDelete
    };

    /// The implementation that this build is linked with.
    static AnalyticsService& Get();

    virtual void Start() = 0;
    virtual void SetTrackStatus(TrackStatus status) = 0;
    virtual void EnableAutoTrack(AutoTrackEvents events, const Morvex::Json& properties) = 0;
    /// Milliseconds since 1970, UTC.
    virtual void CalibrateTime(int64_t stamp) = 0;
    virtual void CalibrateTimeWithNtp(const std::string& server) = 0;
    virtual PresetProperties presetProperties() = 0;

    virtual std::string distinctId(const std::string& appId) = 0;
    virtual void SetDistinctId(const std::string& id, const std::string& appId) = 0;
    /// Empty while nobody is logged in.
    virtual std::string accountId(const std::string& appId) = 0;
    virtual void SetAccountId(const std::string& id, const std::string& appId) = 0;

    virtual void SetSuperProperties(const Morvex::Json& properties) = 0;
    /// Asked for further properties whenever an event is made.
    virtual void SetDynamicSuperProperties(Morvex::Callback<Morvex::Json()> provider) = 0;
    /// The next event of this name carries the time since.
    virtual void TimeEvent(const std::string& eventName) = 0;
    /// Actions on the user have no event name and no id.
    virtual void Send(Action action, const Morvex::Json& properties, const std::string& eventName = "",
                      const std::string& eventId = "") = 0;
    virtual void Flush() = 0;

protected:
    ~AnalyticsService() = default;
};

}  // namespace Tavlo
