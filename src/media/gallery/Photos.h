#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/graphics/Texture2D.h"

namespace Morvex {
class Camera;
class Transform;
}  // namespace Morvex

/// Making, fetching and saving photos. Those that write a file give its path. A name that `MakePathInside` refuses
/// throws before the ".jpg" that some add, and nothing is written.
namespace Tavlo::Utility {

/// With the file's path; empty when the download has failed.
using ImagePathCallback = Morvex::Callback<void(const std::string& path)>;

/// The largest centred part of the texture that has the proportions of the size, scaled to it.
Morvex::Picture CoverCrop(Morvex::Texture& texture, int width, int height);
/// The same as a JPEG.
Morvex::Bytes AutoFillSetTexSize(Morvex::Texture& texture, int width, int height);
/// A readable copy, which the caller owns.
Morvex::Ref<Morvex::Texture2D> TextureToTexture2D(Morvex::Texture& texture);
std::string WriteTempPhoto(const std::string& fileName, Morvex::ByteSpan content);

/// Photographs the layer "UIPhoto" from the place of the camera, which is disabled and stays so.
std::string PhotoShot(Morvex::Camera& baseCamera, int width, int height, const std::string& saveName);
/// Empty, and nothing is written, when the raw image on the transform shows no texture.
std::string SaveRawImageToJPG(const Morvex::Transform& transform, const std::string& fileName, int width, int height);

/// Into the temporary photos, under the URL's file name. One at a time: a download that is overtaken never calls back.
/// A URL whose file name is empty or leads out of that folder is logged and gives an empty path.
void downloadImage(const std::string& url, ImagePathCallback onLoadComplete);
void downloadImageToFillSize(const std::string& url, int width, int height, ImagePathCallback onLoadComplete);

}  // namespace Tavlo::Utility
