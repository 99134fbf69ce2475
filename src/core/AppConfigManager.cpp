#include "core/AppConfigManager.h"

#include "core/utility/Paths.h"

namespace Tavlo {

void AppConfigManager::OnCreate() {
    s_Instance = this;
    config();
}

SimpleConfig& AppConfigManager::config() {
    if (!_config) _config.emplace(Utility::GetAppConfigPath());
    return *_config;
}

}  // namespace Tavlo
