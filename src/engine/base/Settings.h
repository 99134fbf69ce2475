#pragma once

#include <optional>

#include "engine/base/Application.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"

/// The build's settings that name a place.
namespace Morvex::Application {

/// A file or folder; a relative one lies in the package. Empty when it is not set.
inline std::string SettingPath(std::string_view key) {
    const std::string path = Setting(key);
    return path.empty() ? path : Path::Combine(packagePath(), path);
}

/// The address of `path` at the origin that the setting holds. None, with a line in the log, when it is not set.
inline std::optional<std::string> SettingUrl(std::string_view key, std::string_view path) {
    const std::string origin = Setting(key);
    if (!origin.empty()) return fmt::format("{}{}", Strings::Trim(origin, "/"), path);
    Log::Info("{} is not set, so nothing is sent to {}", key, path);
    return std::nullopt;
}

}  // namespace Morvex::Application
