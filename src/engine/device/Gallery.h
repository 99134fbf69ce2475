#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"

/// The user's pictures and videos: the folder of the setting "Gallery", or else "Gallery" in the persistent-data
/// folder, with a folder for each album. Callbacks come at the start of the next frame.
namespace Morvex::Gallery {

enum class Access { Denied, Granted, ShouldAsk };
enum class MediaType { Image, Video };

/// None when nothing was picked or saved.
using PathCallback = Callback<void(const std::optional<std::string>& path)>;

/// Denied when something is at the gallery's place that cannot be listed.
Access RequestAccess();
/// Shows the folder, whose rights are all the settings there are.
void OpenSettings();

/// Picks the newest file of the kind. Without access nothing is called.
Access Pick(MediaType type, PathCallback callback);
/// Never replaces a file: a name that is taken gets a number. A failure is logged.
void Save(ByteSpan content, const std::string& album, const std::string& fileName, PathCallback callback);
void SaveCopy(const std::string& sourcePath, const std::string& album, const std::string& fileName,
              PathCallback callback);

}  // namespace Morvex::Gallery
