#pragma once

#include <string>

namespace Tavlo {

/// A sound file's details as a file manager shows them.
struct AudioInfo {
    std::string ToString() const;

    std::string Title, Artist, Album, Year;
    std::string Size;      // "3.4 MB"
    std::string Duration;  // "00:03:42"
};

namespace AudioInfoHelper {

/// Throws for a file that is missing or holds no sound.
AudioInfo GetAudioFileInfo(const std::string& path);

}  // namespace AudioInfoHelper
}  // namespace Tavlo
