/*
 * Cuts five fixed-width texts out of the last 128 bytes of the data, so a caller may pass just the
 * end of a file.
 */
#include "media/sound/MP3Helper.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace Tavlo {

using namespace Morvex;

std::string MP3Info::ToString() const {
    return fmt::format(
        "MP3附加信息:\n-----------------------------\n标 题: {}\n歌 手: {}\n唱片集: {}\n出版期: {}\n备\u3000注: {}",
        Title.value_or(""), Singer.value_or(""), Album.value_or(""), Year.value_or(""), Comment.value_or(""));
}

MP3Info MP3Helper::ReadMP3Info(ByteSpan file) {
    constexpr size_t kTagSize = 128;
    if (file.size() < kTagSize) return {};
    const std::string_view tag = AsText(file.last(kTagSize));
    // Without the marker the fields are none, whereas a blank field in a real tag is still a
    // string.
    if (!tag.starts_with("TAG")) return {};
    // Many tags are in another encoding, and scripts are to get well-formed text.
    const auto field = [&](size_t offset, size_t length) {
        return Strings::ToUtf8(Strings::ToUtf16(tag.substr(offset, length)));
    };
    // The fields adjoin: 3 + 30 = 33, and so on to 97 + 30 = 127, which stays inside the 128
    // bytes.
    return {field(3, 30), field(33, 30), field(63, 30), field(93, 4), field(97, 30)};
}

}  // namespace Tavlo
