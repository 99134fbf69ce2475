/*
 * Reads a sound file's size and media details and turns them into display strings, which ToString
 * lays out as a Chinese text.
 */
#include "media/sound/AudioInfoHelper.h"

#include <fmt/core.h>

#include "engine/base/File.h"
#include "engine/base/Math.h"
#include "engine/video/MediaProcess.h"

namespace Tavlo {

using namespace Morvex;

std::string AudioInfo::ToString() const {
    return fmt::format(
        "音频文件信息:\n-----------------------------\n标  题: {}\n艺术家: {}\n唱片集: {}\n出版期: {}\n大  小: {}\n"
        "时  长：{}",
        Title, Artist, Album, Year, Size, Duration);
}

AudioInfo AudioInfoHelper::GetAudioFileInfo(const std::string& path) {
    const double kilobytes = File::Size(path) / 1024.0;
    const MediaInfo info = MediaProcess({.url = "file://" + path}, {.kind = MediaKind::Sound}).info();
    const int seconds = Math::TruncateToInt(info.seconds);
    // The year is the start of the date, and a shorter or empty date stays as it is. 512 kilobytes
    // give "512.0 KB" and 1536 give "1.5 MB"; 222.9 seconds are cut to 222 and give "00:03:42".
    return {info.title,
            info.artist,
            info.album,
            info.date.substr(0, 4),
            kilobytes < 1024 ? fmt::format("{:.1f} KB", kilobytes) : fmt::format("{:.1f} MB", kilobytes / 1024),
            fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)};
}

}  // namespace Tavlo
