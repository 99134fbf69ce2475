#pragma once

#include <string_view>

/// What the user has allowed the application to use. A desktop has no dialogue for this, so asking grants the
/// permission, says so in the log and remembers it with the preferences.
namespace Morvex::Permission {

inline constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";
inline constexpr const char* kCamera = "android.permission.CAMERA";

bool HasUserAuthorizedPermission(std::string_view permission);
void RequestUserPermission(std::string_view permission);

}  // namespace Morvex::Permission
