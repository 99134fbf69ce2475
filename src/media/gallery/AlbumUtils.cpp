/*
 * Passes pictures and videos between the gallery, files, textures and uploads, and keeps no state
 * between calls. Picks and saves go to `Gallery`, which answers later with a path or none; a
 * wrapper drops the none for receivers that only want a path. Textures that leave as bytes become
 * a PNG, or a cropped JPEG through the photo helpers.
 */
#include "media/gallery/AlbumUtils.h"

#include "core/utility/Checksums.h"
#include "engine/base/Base64.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/device/Gallery.h"
#include "engine/graphics/Graphics.h"
#include "media/gallery/Photos.h"
#include "net/MorvexHttpRequestManager.h"

namespace Tavlo::AlbumUtils {

using namespace Morvex;

namespace {

// The wrapped receiver hears nothing at all without a path, so a caller must not wait for its
// answer.
PathCallback OnlyWithPath(PathCallback callback) {
    return [callback](const std::optional<std::string>& path) {
        if (path) callback(path);
    };
}

Picture LimitedTo(Picture picture, int maxSize) {
    const int longerSide = std::max(picture.width, picture.height);
    // A limit below 1 means no limit, and a picture that already fits is never enlarged.
    if (maxSize < 1 || longerSide <= maxSize) return picture;
    // Integer division rounds down: with a limit of 1000, 4000 by 3000 becomes 1000 by 750. A side
    // of 2 next to one of 5000 would become 0, so it is raised to 1.
    const auto shrink = [&](int side) { return std::max(side * maxSize / longerSide, 1); };
    return picture.Resized(shrink(picture.width), shrink(picture.height));
}

}  // namespace

int GetImage(PathCallback callback) {
    return static_cast<int>(
        Gallery::Pick(Gallery::MediaType::Image, [callback](const std::optional<std::string>& path) {
            // A missing path is logged as empty text, but the callback still gets the none itself.
            Log::Info("AlbumUtils GetImage >> {}", path.value_or(""));
            callback(path);
        }));
}

bool GetVideo(PathCallback callback) {
    return Gallery::Pick(Gallery::MediaType::Video, OnlyWithPath(std::move(callback))) == Gallery::Access::Granted;
}

void OpenSetting() { Gallery::OpenSettings(); }

Ref<Texture2D> LoadImageAtPath(const std::optional<std::string>& imagePath, int maxSize, bool markTextureNonReadable,
                               bool generateMipmaps, bool /*linearColorSpace*/) {
    if (!imagePath || imagePath->empty()) {
        Log::Error("Parameter 'imagePath' is null or empty!");
        return nullptr;
    }
    if (!File::Exists(*imagePath)) {
        Log::Error("File not found at {}", *imagePath);
        return nullptr;
    }
    try {
        // The limit is applied to the decoded picture, before a texture is made of it. The last
        // argument asks for a readable texture, hence the negation.
        return Create<Texture2D>(LimitedTo(Picture::Decode(File::ReadAllBytes(*imagePath)), maxSize), generateMipmaps,
                                 !markTextureNonReadable);
    } catch (const Error& error) {
        Log::Error("The picture {} cannot be loaded: {}", *imagePath, error.what());
        return nullptr;
    }
}

bool SaveImageFromBase64(const std::string& base64, const std::string& album, const std::string& filename,
                         Callback<void(const std::string&, Ref<Texture2D>)> callback) {
    if (base64.empty()) return false;
    const Bytes file = Base64::Decode(base64);
    // The lambda holds its own copy of the bytes, as it may run after this function has returned.
    // The result true therefore says only that saving was asked for.
    Gallery::Save(file, album, filename, [file, callback](const std::optional<std::string>& path) {
        // Without a receiver no texture is made, since nobody would own it.
        if (!path || !callback) return;
        const auto texture = Create<Texture2D>(1, 1);
        texture->LoadImage(file);
        callback(*path, texture);
    });
    return true;
}

bool SaveImageFromPath(const std::string& sourcePath, const std::string& album, const std::string& filename,
                       Callback<void(const std::string&, const std::string&)> callback) {
    if (sourcePath.empty()) return false;
    Gallery::SaveCopy(sourcePath, album, filename, [sourcePath, callback](const std::optional<std::string>& path) {
        if (path) callback(sourcePath, *path);
    });
    return true;
}

bool SaveVideo(const std::string& base64, const std::string& album, const std::string& filename,
               PathCallback callback) {
    if (base64.empty()) return false;
    Gallery::Save(Base64::Decode(base64), album, filename, OnlyWithPath(std::move(callback)));
    return true;
}

std::string SaveTexture(Texture& texture, const std::string& filename, int width, int height) {
    // Cropping and encoding come before the name is checked, so a refused name costs that work but
    // writes nothing.
    return Utility::WriteTempPhoto(filename, Utility::CoverCrop(texture, width, height).EncodeJpeg());
}

void UploadImage(Texture& texture, const std::string& url, const std::string& filename, UploadCallback finishCall) {
    MorvexHttpRequestManager::UploadFile(url, filename, Graphics::ReadBack(&texture).EncodePng(),
                                         std::move(finishCall));
}

void UploadImageByPath(const std::string& path, const std::string& url, const std::string& filename,
                       UploadCallback finishCall) {
    MorvexHttpRequestManager::UploadFile(url, filename, File::ReadAllBytes(path), std::move(finishCall));
}

std::string GetBase64FromImage(const Texture2D& texture) { return Base64::Encode(texture.EncodeToPNG()); }
// Reading back from graphics spares the caller the need for a readable texture.
std::string GetMD5FromImage(Texture& texture) { return Utility::MD5(Graphics::ReadBack(&texture).EncodePng()); }
Ref<Texture2D> DeCompress(Texture& source) { return Create<Texture2D>(Graphics::ReadBack(&source), true); }

}  // namespace Tavlo::AlbumUtils
