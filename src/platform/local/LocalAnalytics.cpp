// Analytics without a vendor: every event and user action is a line of analytics.jsonl.

#include <map>

#include "engine/base/Application.h"
#include "engine/base/File.h"
#include "engine/base/Preferences.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/device/SystemInfo.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LastingObject.h"
#include "platform/SystemInfoExtra.h"
#include "platform/local/CalibratedClock.h"
#include "platform/local/ExceptionWatch.h"
#include "platform/local/Journal.h"
#include "platform/services/AnalyticsService.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr const char* kActionNames[] = {"track",       "track_first",   "track_update", "track_overwrite",
                                        "user_set",    "user_set_once", "user_add",     "user_unset",
                                        "user_append", "user_delete"};

std::string StoredKey(std::string_view what, std::string_view appId = "") {
    return fmt::format("system.analytics.{}.{}", appId, what);
}

void Merge(Json& properties, const Json& more) {
    for (const auto& [key, value] : more.members()) properties.Set(key, value);
}

/// Tells when the application comes to the front and when it leaves.
class ForegroundWatcher final : public Behaviour {
public:
    Callback<void(bool inFront)> onChange;

private:
    void OnApplicationPause(bool isPaused) override { onChange(!isPaused); }
    void OnApplicationQuit() override { onChange(false); }
};

class LocalAnalytics final : public AnalyticsService {
public:
    void Start() override { _started = true; }

    void SetTrackStatus(TrackStatus status) override {
        if (status < TrackStatus::Paused || status > TrackStatus::Normal) return;
        Preferences::SetInt(StoredKey("status"), static_cast<int>(status));
        if (status == TrackStatus::Stopped) ForgetUser();
        if (status == TrackStatus::Normal) ReleaseHeldRecords();
    }

    void EnableAutoTrack(AutoTrackEvents events, const Json& properties) override {
        _autoEvents = events;
        _autoProperties = properties;
        if (_watcher) return;
        _watcher = NewLastingObject("Analytics")->AddComponent<ForegroundWatcher>();
        _watcher->onChange = [this](bool inFront) { OnForegroundChanged(inFront); };
        _exceptions = WatchExceptions([this](std::string_view message, std::string_view) {
            SendAutomatic(AutoTrackEvents::AppCrash, "app_crash", Json::Object({{"#reason", message}}));
        });

        if (!Preferences::HasKey(StoredKey("installed"))) SendAutomatic(AutoTrackEvents::AppInstall, "app_install");
        Preferences::SetInt(StoredKey("installed"), 1);
        OnForegroundChanged(true);
    }

    void CalibrateTime(int64_t stamp) override { _clock.Calibrate(stamp); }
    void CalibrateTimeWithNtp(const std::string& server) override { _clock.CalibrateWithNtp(server); }

    PresetProperties presetProperties() override {
        if (_presets.deviceId.empty()) {
            _presets = {.bundleId = Application::identifier(),
                        .appVersion = Application::version(),
                        .deviceId = SystemInfo::deviceUniqueIdentifier(),
                        .deviceModel = SystemInfo::deviceModel(),
                        .os = SystemInfo::operatingSystem(),
                        .osVersion = SystemInfo::operatingSystemVersion(),
                        .systemLanguage = SystemInfoExtra::GetLanguage()};
        }
        _presets.screenWidth = Screen::width();
        _presets.screenHeight = Screen::height();
        return _presets;
    }

    std::string distinctId(const std::string& appId) override {
        return Preferences::GetString(StoredKey("distinctId", appId), presetProperties().deviceId);
    }
    void SetDistinctId(const std::string& id, const std::string& appId) override {
        Preferences::SetString(StoredKey("distinctId", appId), id);
    }
    std::string accountId(const std::string& appId) override {
        return Preferences::GetString(StoredKey("accountId", appId));
    }
    void SetAccountId(const std::string& id, const std::string& appId) override {
        Preferences::SetString(StoredKey("accountId", appId), id);
    }

    void SetSuperProperties(const Json& properties) override { Merge(_superProperties, properties); }
    void SetDynamicSuperProperties(Callback<Json()> provider) override { _dynamicProperties = std::move(provider); }
    void TimeEvent(const std::string& eventName) override { _timers[eventName] = Time::realtimeSinceStartup(); }

    void Send(Action action, const Json& properties, const std::string& eventName,
              const std::string& eventId) override {
        if (!_started || status() == TrackStatus::Paused || status() == TrackStatus::Stopped) return;
        const bool isEvent = action < Action::UserSet;
        Json record = Json::Object({{"type", kActionNames[static_cast<int>(action)]},
                                    {"time", _clock.Now()},
                                    {"distinct_id", distinctId("")}});
        if (const std::string account = accountId(""); !account.empty()) record.Set("account_id", account);
        if (isEvent) record.Set("event", eventName);
        if (!eventId.empty()) record.Set("event_id", eventId);
        record.Set("properties", isEvent ? EventProperties(eventName, properties) : properties);
        (status() == TrackStatus::SaveOnly ? _held : _sent).Append(record);
    }

    void Flush() override { _sent.Flush(); }

private:
    static TrackStatus status() {
        return static_cast<TrackStatus>(
            Preferences::GetInt(StoredKey("status"), static_cast<int>(TrackStatus::Normal)));
    }

    /// Where two name one key, the later wins: preset, super, dynamic, the event's own.
    Json EventProperties(const std::string& eventName, const Json& own) {
        Json properties = presetProperties().ToJson();
        Merge(properties, _superProperties);
        if (!std::exchange(_askingProvider, true)) {  // the provider may itself send an event
            Guarded([&] { Merge(properties, _dynamicProperties()); });
            _askingProvider = false;
        }
        Merge(properties, own);
        if (const auto timer = _timers.extract(eventName))
            properties.Set("#duration", Time::realtimeSinceStartup() - timer.mapped());
        return properties;
    }

    void SendAutomatic(AutoTrackEvents event, const std::string& name, const Json& own = {}) {
        if ((static_cast<int>(_autoEvents) & static_cast<int>(event)) == 0) return;
        Json properties = _autoProperties;
        Merge(properties, own);
        Send(Action::Track, properties, name, "");
    }

    void OnForegroundChanged(bool inFront) {
        if (std::exchange(_inFront, inFront) == inFront) return;
        inFront ? SendAutomatic(AutoTrackEvents::AppStart, "app_start")
                : SendAutomatic(AutoTrackEvents::AppEnd, "app_end");
        if (inFront) TimeEvent("app_end");
    }

    void ForgetUser() {
        Preferences::DeleteKey(StoredKey("distinctId"));
        Preferences::DeleteKey(StoredKey("accountId"));
        _superProperties = {};
        _timers.clear();
        _held.Flush();
        Guarded([this] { File::Delete(_held.path()); });
    }

    void ReleaseHeldRecords() {
        _held.Flush();
        if (!File::Exists(_held.path())) return;
        Guarded([this] {
            // Not through the journal, which keeps a failure to itself: these must stay held if they cannot be written.
            _sent.Flush();
            File::AppendText(_sent.path(), File::ReadAllText(_held.path()));
            File::Delete(_held.path());
        });
    }

    Journal _sent{"analytics.jsonl"};
    Journal _held{"analytics-held.jsonl"};  // while the status is save-only
    CalibratedClock _clock;
    PresetProperties _presets;
    Json _superProperties;
    Callback<Json()> _dynamicProperties;
    std::map<std::string, double> _timers;

    AutoTrackEvents _autoEvents = AutoTrackEvents::None;
    Json _autoProperties;
    Ref<ForegroundWatcher> _watcher;
    Subscription _exceptions;

    bool _started = false;
    bool _inFront = false;
    bool _askingProvider = false;
};

}  // namespace

AnalyticsService& AnalyticsService::Get() { return Service<LocalAnalytics>(); }

}  // namespace Tavlo
