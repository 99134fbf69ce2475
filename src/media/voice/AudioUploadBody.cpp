/*
 * Builds the signed JSON for a voice upload. Sign must run after the last field is set and before
 * ToJson, which writes whatever signature is stored.
 */
#include "media/voice/AudioUploadBody.h"

#include <fmt/core.h>

#include "core/utility/Checksums.h"
#include "engine/base/Json.h"

namespace Zindle::IM {

using namespace Morvex;

void AudioUploadBody::Sign() {
    // The hash depends on this exact text: the keys stand in alphabetical order, and the signature
    // itself is left out.
    const std::string text = fmt::format("appid={0}&data={1}&format={2}&timestamp={3}&toformat={4}&userid={5}", appid,
                                         data, format, timestamp, toformat, userid);
    sign = Tavlo::Utility::SHA1(AsBytes(text));
}

std::string AudioUploadBody::ToJson() const {
    return Json::Object({{"appid", appid},
                         {"userid", userid},
                         {"data", data},
                         {"timestamp", timestamp},
                         {"sign", sign},
                         {"format", format},
                         {"toformat", toformat}})
        .Dump();
}

}  // namespace Zindle::IM
