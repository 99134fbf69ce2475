/*
 * Stores each granted permission as a number in the preferences, under a key made from its name,
 * where zero or no entry means not granted.
 */
#include "engine/device/Permission.h"

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"

namespace Morvex::Permission {
namespace {

std::string KeyOf(std::string_view permission) { return fmt::format("system.permission.{}", permission); }

}  // namespace

bool HasUserAuthorizedPermission(std::string_view permission) { return Preferences::GetInt(KeyOf(permission)) != 0; }

void RequestUserPermission(std::string_view permission) {
    // A repeated request writes and logs nothing.
    if (HasUserAuthorizedPermission(permission)) return;
    Preferences::SetInt(KeyOf(permission), 1);
    Log::Info("The permission {} was granted", permission);
}

}  // namespace Morvex::Permission
