#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/graphics/Texture2D.h"

/// Pictures and videos on their way to and from the user's gallery. A texture that is handed out is the receiver's.
namespace Tavlo::AlbumUtils {

using PathCallback = Morvex::Callback<void(const std::optional<std::string>& path)>;
using UploadCallback = Morvex::Callback<void(bool success, const std::string& text)>;

/// Gives 0 denied, 1 granted or 2 to be asked. Unless it is denied, the callback gets the path, or none.
int GetImage(PathCallback callback);
/// True when access is granted. The callback comes only with a path.
bool GetVideo(PathCallback callback);
void OpenSetting();

/// None, with a logged error, for a missing or unreadable file, and for the missing path of a cancelled pick. A
/// `maxSize` above 0 limits the longer side. Colours are never converted, so `linearColorSpace` makes no difference.
Morvex::Ref<Morvex::Texture2D> LoadImageAtPath(const std::optional<std::string>& imagePath, int maxSize = -1,
                                               bool markTextureNonReadable = true, bool generateMipmaps = true,
                                               bool linearColorSpace = false);

/// These three are false for an empty source, and call back only when the file has been saved.
bool SaveImageFromBase64(const std::string& base64, const std::string& album, const std::string& filename,
                         Morvex::Callback<void(const std::string& path, Morvex::Ref<Morvex::Texture2D>)> callback);
bool SaveImageFromPath(const std::string& sourcePath, const std::string& album, const std::string& filename,
                       Morvex::Callback<void(const std::string& sourcePath, const std::string& path)> callback);
bool SaveVideo(const std::string& base64, const std::string& album, const std::string& filename, PathCallback callback);
/// Cover-cropped, as a JPEG among the temporary photos. Gives the path; a name that leads out of them throws.
std::string SaveTexture(Morvex::Texture& texture, const std::string& filename, int width, int height);

/// As a PNG.
void UploadImage(Morvex::Texture& texture, const std::string& url, const std::string& filename,
                 UploadCallback finishCall);
void UploadImageByPath(const std::string& path, const std::string& url, const std::string& filename,
                       UploadCallback finishCall);

/// Both are of the PNG encoding. The first needs a readable texture.
std::string GetBase64FromImage(const Morvex::Texture2D& texture);
std::string GetMD5FromImage(Morvex::Texture& texture);
/// A readable copy with mip maps.
Morvex::Ref<Morvex::Texture2D> DeCompress(Morvex::Texture& source);

}  // namespace Tavlo::AlbumUtils

namespace Tavlo {

/// The desktop's file dialogue, which a phone does not have: nothing is ever selected.
struct WinFileApi {
    static std::vector<std::string> SelectFiles(const std::string& /*fileExt*/, bool /*allowMultiSelect*/,
                                                const std::string& /*title*/) {
        return {};
    }
};

}  // namespace Tavlo
