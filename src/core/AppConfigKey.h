#pragma once

#include <string>

#include "engine/base/Service.h"

namespace Tavlo {

/// The keys of config.ini and version.ini. Scripts may rename them, so they are read at the moment of use.
struct AppConfigKey {
    static AppConfigKey& Get() { return Morvex::Service<AppConfigKey>(); }

    std::string AppVersion = "AppVersion";
    std::string ResourceVersion = "ResourceVersion";
    std::string Language = "Language";
    std::string VersionBaseUrl = "VersionBaseUrl";
    std::string PatchBaseUrl = "PatchBaseUrl";
    std::string Update = "Update";
    std::string UseZipPatch = "UseZipPatch";
    std::string UseMicroClient = "UseMicroClient";
    std::string MicroClientBackgroundDownload = "MicroClientBackgroundDownload";
    std::string Channel = "Channel";
    std::string EntityEditor = "EntityEditor";
    std::string FullPackageUrl = "FullPackageUrl";
    std::string UseLoginSDK = "UseLoginSDK";
    std::string PackageState = "PackageState";
    std::string PackageUpgradeStrategy = "PackageUpgradeStrategy";
};

/// The values of PackageUpgradeStrategy.
enum class AppPackageUpgradeStrategy { NoNeedUpgrade = 0, RecommendedUpgrade = 1, ForceUpgrade = 2 };

}  // namespace Tavlo
