#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"

/// What the reports to our own server have in common.
namespace Tavlo::Reports {

/// The address of `path` at the build's ReportOrigin. None, with a line in the log, when that is not set.
std::optional<std::string> Endpoint(std::string_view path);
/// "android", "ios", "pc" or nothing.
std::string GetPlatform();
inline Morvex::Json TextOrNull(const std::optional<std::string>& text) { return text ? *text : Morvex::Json(); }

}  // namespace Tavlo::Reports
