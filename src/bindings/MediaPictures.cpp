#include "bindings/Binding.h"
#include "engine/graphics/Camera.h"
#include "engine/video/GifPlayer.h"
#include "media/gallery/AlbumUtils.h"
#include "media/gallery/Photos.h"
#include "media/gallery/ScreenShotManager.h"
#include "media/pictures/AnimatedImageRenderer.h"
#include "media/pictures/QRCodeImage.h"
#include "media/pictures/UrlImage.h"

namespace Tavlo {

void BindMediaPictures(const Modules& modules) {
    modules.tavlo.Class<UrlImage, RawImageExtension>("UrlImage")
        .Field("onLoadBegin", &UrlImage::onLoadBegin)
        .Field("onLoadEnd", &UrlImage::onLoadEnd);

    modules.tavlo.Class<AlbumImage, RawImageExtension>("AlbumImage");
    modules.tavlo.Class<GifImageRenderer, RawImageExtension>("GifImageRenderer");
    modules.tavlo.Class<WebPImageRenderer, RawImageExtension>("WebPImageRenderer");

    modules.tavlo.Class<GifImage, Behaviour>("GifImage")
        .Property("url", &GifImage::url, &GifImage::SetUrl)
        .Property("gifPlayer", &GifImage::gifPlayer)
        .Field("onLoadBegin", &GifImage::onLoadBegin)
        .Field("onLoadEnd", &GifImage::onLoadEnd)
        .Method("SetUrl", &GifImage::SetUrl)
        .Method("ClearImage", &GifImage::ClearImage);

    modules.tavlo.Class<QRCodeImage, Behaviour>("QRCodeImage")
        .Property("code", &QRCodeImage::code, &QRCodeImage::SetCode);

    modules.tavlo.Class<QRCodeScanner, Behaviour>("QRCodeScanner")
        .Field("onScanResult", &QRCodeScanner::onScanResult)
        .Method("StartScan", &QRCodeScanner::StartScan)
        .Method("StopScan", &QRCodeScanner::StopScan);
    modules.tavlo.Sub("QRCodeScanner").Delegate("QRCodeScanResultCallback");

    modules.tavlo.Table("AlbumUtils")
        .Static("GetImage", &AlbumUtils::GetImage)
        .Static("GetVideo", &AlbumUtils::GetVideo)
        .Static("OpenSetting", &AlbumUtils::OpenSetting)
        .Static("LoadImageAtPath", &AlbumUtils::LoadImageAtPath, Defaults(-1, true, true, false))
        .Static("SaveImageFromBase64", &AlbumUtils::SaveImageFromBase64, Defaults(nullptr))
        .Static("SaveImageFromPath", &AlbumUtils::SaveImageFromPath, Defaults(nullptr))
        .Static("SaveVideo", &AlbumUtils::SaveVideo)
        .Static("SaveTexture", &AlbumUtils::SaveTexture)
        .Static("UploadImage", &AlbumUtils::UploadImage)
        .Static("UploadImageByPath", &AlbumUtils::UploadImageByPath)
        .Static("GetBase64FromImage", &AlbumUtils::GetBase64FromImage)
        .Static("GetMD5FromImage", &AlbumUtils::GetMD5FromImage)
        .Static("DeCompress", &AlbumUtils::DeCompress);

    modules.tavlo.Table("Utility")
        .Static("PhotoShot", &Utility::PhotoShot)
        .Static("downloadImage", &Utility::downloadImage)
        .Static("downloadImageToFillSize", &Utility::downloadImageToFillSize)
        .Static("AutoFillSetTexSize", &Utility::AutoFillSetTexSize)
        .Static("SaveRawImageToJPG", &Utility::SaveRawImageToJPG);

    modules.tavlo.Class<CaptureCamera>("CaptureCamera")
        .Constructor<>()
        .Static("ScreenShot", &CaptureCamera::ScreenShot)
        .Static("SavePicture", &CaptureCamera::SavePicture);

    modules.tavlo.Class<ScreenShotManager, Behaviour>("ScreenShotManager")
        .Field("onScreenShotCallback", &ScreenShotManager::onScreenShotCallback)
        // The longer form comes first, since a number would also pass for the shorter one's file name.
        .Method("ScreenShot", &ScreenShotManager::ScreenShot, Defaults(75))
        .Method(
            "ScreenShot",
            [](ScreenShotManager& self, int x, int y, int width, int height, const std::string& fileName, int quality) {
                self.ScreenShot(x, y, width, height, width, height, fileName, quality);
            },
            Defaults(75));

    modules.tavlo.Class<WinFileApi>("WinFileApi")
        .Constructor<>()
        .Static("SelectFiles", &WinFileApi::SelectFiles, Defaults(true, "Open Files"));
}

}  // namespace Tavlo
