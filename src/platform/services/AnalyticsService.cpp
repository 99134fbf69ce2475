#include "platform/services/AnalyticsService.h"

namespace Tavlo {

Morvex::Json PresetProperties::ToJson() const {
    return Morvex::Json::Object({{"#bundle_id", bundleId},
                                 {"#app_version", appVersion},
                                 {"#device_id", deviceId},
                                 {"#device_model", deviceModel},
                                 {"#os", os},
                                 {"#os_version", osVersion},
                                 {"#carrier", carrier},
                                 {"#system_language", systemLanguage},
                                 {"#screen_width", screenWidth},
                                 {"#screen_height", screenHeight}});
}

}  // namespace Tavlo
