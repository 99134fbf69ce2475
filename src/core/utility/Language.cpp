/*
 * Reads and stores the application's language as a name, and converts names to and from LangsEnum.
 * Without a config manager, GetLangs reads the config file directly, with the same key and
 * fallback.
 */
#include "core/utility/Language.h"

#include <array>

#include "core/AppConfigKey.h"
#include "core/AppConfigManager.h"
#include "core/utility/Paths.h"
#include "engine/base/Application.h"

namespace Tavlo::Utility {

using namespace Morvex;

LangsEnum GetDefaultLangs() {
    return Application::systemLanguage() == SystemLanguage::Arabic ? LangsEnum::ar : LangsEnum::eng;
}

std::string GetLangs() {
    const std::string& key = AppConfigKey::Get().Language;
    const std::string fallback = LangsEnumToString(GetDefaultLangs());
    if (const auto config = AppConfigManager::Instance()) return config->GetString(key, fallback);
    return SimpleConfig::ReadString(GetAppConfigPath(), key, fallback);
}

void SetLangs(std::string_view langs) { AppConfigManager::Instance()->SetString(AppConfigKey::Get().Language, langs); }

std::string LangsEnumToString(LangsEnum langs) {
    // The order must follow LangsEnum, whose number is the index. A negative number becomes a huge
    // index and so takes the decimal path, as 7 does.
    static constexpr std::array kNames = {"chs", "eng", "ar", "max"};
    const auto index = static_cast<size_t>(langs);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(langs));
}

LangsEnum StringToLangsEnum(std::string_view name) {
    // The remaining names, "chs" and "max", need no test, since both end in the fallback below.
    for (const LangsEnum langs : {LangsEnum::eng, LangsEnum::ar}) {
        if (name == LangsEnumToString(langs)) return langs;
    }
    return LangsEnum::chs;
}

}  // namespace Tavlo::Utility
