#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"

namespace Tavlo {

/// The ID3v1 tag of an MP3 file; all none when it has no tag. The texts keep the zeros or blanks that fill them up.
struct MP3Info {
    std::string ToString() const;

    std::optional<std::string> Title, Singer, Album, Year, Comment;
};

namespace MP3Helper {

MP3Info ReadMP3Info(Morvex::ByteSpan file);

}  // namespace MP3Helper
}  // namespace Tavlo
