#include "app/launcher/AppLauncher.h"

#include "app/AppRoot.h"
#include "core/AppConfigKey.h"
#include "core/utility/Paths.h"
#include "engine/base/Application.h"
#include "engine/base/LogListeners.h"
#include "engine/base/Preferences.h"
#include "engine/device/Permission.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "loading/Texture2DLoader.h"
#include "platform/BranchManager.h"
#include "platform/Bugly.h"
#include "platform/SystemInfoExtra.h"
#include "platform/TAUtils.h"
#include "platform/ZLAttrReporter.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr int kFrameRate = 60;
constexpr std::string_view kProgressSlider = "Root/Default/SafeArea/ProgressSlider";
constexpr const char* kUpgradeCompleted = "tavlo_c_upgrade_completed";

void MakeSurePersistentFilesFolderExists() { Directory::Create(Utility::GetPersistentFilesPath()); }

/// True on the first run after installing.
bool SetRunMask() {
    const bool first = Preferences::GetInt("hasRun") == 0;
    Preferences::SetInt("hasRun", 1);
    return first;
}

void ReportZLAttrStart(bool firstRun) {
    if (firstRun) ZLAttrReporter::Post(ZLAttrReportAction::install, "0");
    ZLAttrReporter::Post(ZLAttrReportAction::start, "0");
}

}  // namespace

void AppLauncher::Describe(Fields<AppLauncher>& fields) {
    fields.Add("_loadingPanel", &AppLauncher::_loadingPanel);
    fields.Add("_dataReportInRelease", &AppLauncher::_dataReportInRelease);
    fields.Add("stallLimit", &AppLauncher::stallLimit);
}

void AppLauncher::OnCreate() {
    DontDestroyOnLoad(gameObject());
    Log::SetLowestType(LogType::Info);
    Application::SetTargetFrameRate(kFrameRate);
}

void AppLauncher::OnStart() { StartRoutine(CoStartUp()); }

Routine AppLauncher::CoStartUp() {
    if (_loadingPanel) _loadingPanel->SetText("Root/Default/SafeArea/AppVersionText", "v" + Application::version());
    // Neither a report nor a folder that only the scripts use is worth the start of the application.
    Guarded([this] { InitAnalytics(); });
    Guarded([this] { InitBranch(); });
    SetProgress(0);
    Guarded(MakeSurePersistentFilesFolderExists);
    LoadLocalAppConfig();
    co_await CoExtractResourceFiles();

    Guarded([this] { ReportStart(); });
    co_await CoUpdateResources();

    TAUtils::TrackEvent(kUpgradeCompleted, *TAUtils::GetPropertySetter());
    co_await CoLaunch();
}

void AppLauncher::InitAnalytics() {
    if (!_dataReportInRelease) return;
    TAUtils::Initialize();
    TAUtils::SetTrackStatus(TrackStatus::Normal);
    TAUtils::EnableAutoTrackEvents(AutoTrackEvents::All);
}

void AppLauncher::InitBranch() {
    if (_dataReportInRelease) return BranchManager::Initialize();
    Bugly::ReportException("Branch", "InitBranch, _dataReportInRelease = false", "");
}

void AppLauncher::ReportStart() {
    const bool firstRun = SetRunMask();
    if (firstRun) {
        const auto properties = TAUtils::GetPropertySetter();
        properties->SetString("country", SystemInfoExtra::GetCountry());
        TAUtils::TrackEvent("tavlo_c_app_first_run", *properties);
    }
    ReportZLAttrStart(firstRun);

    const auto common = TAUtils::GetPropertySetter();
    common->SetString("pakage_name", TAUtils::GetPresetProperties().bundleId);
    common->SetString("channel", _localAppConfig->GetString(AppConfigKey::Get().Channel, ""));
    common->SetString("server_id", "0");
    TAUtils::SetSupperProperties(*common);
    TAUtils::MarkEventStartTime(kUpgradeCompleted);
}

Routine AppLauncher::CoLaunch() {
    SetMessageText(LangsStringDefs::APP_LAUNCHING);
    SetProgress(1);
    co_await NextFrame();

    if (!Permission::HasUserAuthorizedPermission(Permission::kMicrophone))
        Permission::RequestUserPermission(Permission::kMicrophone);
    gameObject()->AddComponent<Bugly>();
    gameObject()->AddComponent<AppRoot>();
    gameObject()->AddComponent<Texture2DLoader>();
}

void AppLauncher::LoadLocalAppConfig() { _localAppConfig = SimpleConfig(Utility::GetAppConfigPath()); }

void AppLauncher::SetProgress(float progress) {
    if (!_loadingPanel) return;
    _loadingPanel->SetChildActive(kProgressSlider, true);
    _loadingPanel->SetSliderValue(kProgressSlider, progress);
}

void AppLauncher::SetMessageText(const Texts& texts) {
    if (_loadingPanel) _loadingPanel->SetText("Root/Default/SafeArea/MessageText", GetLangString(texts));
}

LangsEnum AppLauncher::GetCurLangs() const {
    const std::string fallback = Utility::LangsEnumToString(Utility::GetDefaultLangs());
    return Utility::StringToLangsEnum(_localAppConfig->GetString(AppConfigKey::Get().Language, fallback));
}

std::string AppLauncher::GetLangString(const Texts& strs) const {
    return std::string(strs.at(static_cast<size_t>(GetCurLangs())));
}

}  // namespace Tavlo
