// Whatever a file ends in, its tag is either absent or five well-formed texts.

#include <cstdlib>

#include "engine/base/Strings.h"
#include "media/sound/MP3Helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Morvex;
    const Tavlo::MP3Info info = Tavlo::MP3Helper::ReadMP3Info({data, size});
    for (const auto& field : {info.Singer, info.Album, info.Year, info.Comment}) {
        if (field.has_value() != info.Title.has_value()) std::abort();
    }
    const std::string text = info.ToString();
    if (Strings::ToUtf8(Strings::ToUtf16(text)) != text) std::abort();
    return 0;
}
