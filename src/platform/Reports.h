#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"

/// What the reports to our own server have in common.
namespace Tavlo::Reports {

/// "android", "ios", "pc" or nothing.
std::string GetPlatform();
inline Morvex::Json TextOrNull(const std::optional<std::string>& text) { return text ? *text : Morvex::Json(); }

}  // namespace Tavlo::Reports
