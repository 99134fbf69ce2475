#pragma once

#include <string>
#include <string_view>

namespace Tavlo {

/// The application's languages, stored and exchanged by these names. `max` is their count.
enum class LangsEnum { chs, eng, ar, max };

namespace Utility {

LangsEnum GetDefaultLangs();
/// As stored, whether or not it names a language. Works before the managers exist.
std::string GetLangs();
/// Throws without an AppConfigManager.
void SetLangs(std::string_view langs);

/// The decimal text of a number that has no name.
std::string LangsEnumToString(LangsEnum langs);
/// `chs` for any text that is not exactly a language's name.
LangsEnum StringToLangsEnum(std::string_view name);

}  // namespace Utility
}  // namespace Tavlo
