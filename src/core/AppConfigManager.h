#pragma once

#include <optional>

#include "core/SimpleConfig.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"

namespace Tavlo {

/// Holds config.ini for the rest of the run. Every setter saves the file at once.
class AppConfigManager final : public Morvex::Behaviour, public Morvex::SingleInstance<AppConfigManager> {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue) {
        return config().GetString(key, defaultValue);
    }
    bool GetBoolean(std::string_view key, bool defaultValue) { return config().GetBoolean(key, defaultValue); }
    int GetInt(std::string_view key, int defaultValue) { return config().GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) { return config().GetFloat(key, defaultValue); }

    void SetString(std::string_view key, std::string_view value) { config().SetString(key, value); }
    void SetBoolean(std::string_view key, bool value) { config().SetBoolean(key, value); }
    void SetInt(std::string_view key, int value) { config().SetInt(key, value); }
    void SetFloat(std::string_view key, float value) { config().SetFloat(key, value); }

private:
    void OnCreate() override;
    SimpleConfig& config();

    std::optional<SimpleConfig> _config;
};

}  // namespace Tavlo
