/*
 * Captures pixels in two ways that share the reading of an area into a texture. `CaptureCamera`
 * renders its cameras into a target of its own and reads that at once. `ScreenShotManager` checks
 * its arguments, waits for the end of the frame in a routine, reads the screen itself, resamples
 * the area to the wanted size and reports the path once the file is written.
 */
#include "media/gallery/ScreenShotManager.h"

#include "core/utility/Files.h"
#include "core/utility/Paths.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "media/gallery/Scoped.h"

namespace Tavlo {

using namespace Morvex;

namespace {

Rect AreaOf(int x, int y, int width, int height) {
    Picture::CheckSize(width, height);
    // Position 10, 20 with size 100 by 50 spans the corners 10, 20 and 110, 70.
    return Rect::FromMinMax(Vector2(x, y), Vector2(x, y) + Vector2(width, height));
}

/// From the screen when `target` is none.
Ref<Texture2D> ReadArea(const Ref<RenderTexture>& target, Rect area, TextureFormat format) {
    const auto texture = Create<Texture2D>(Math::RoundToInt(area.width), Math::RoundToInt(area.height), format);
    // Puts the caller's active target back on return.
    const RenderStateScope restore;
    RenderTexture::SetActive(target);
    texture->ReadPixels(area, 0, 0);
    texture->Apply();
    return texture;
}

Picture Resampled(Texture2D& source, int width, int height) {
    if (width == source.width() && height == source.height()) return source.picture();
    // Clamping keeps samples at an edge from blending with the opposite edge.
    source.SetWrapMode(TextureWrapMode::Clamp);
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Positions start at 0 and stay below 1: a width of 4 samples at 0, 0.25, 0.5 and
            // 0.75.
            picture.at(x, y) = source.GetPixelBilinear(static_cast<float>(x) / width, static_cast<float>(y) / height);
        }
    }
    return picture;
}

// The order of the list is the order of drawing.
void RenderAll(const CaptureCamera::Cameras& cameras, const Ref<RenderTexture>& target) {
    for (const Ref<Camera>& camera : cameras) {
        camera->targetTexture = target;
        camera->Render();
    }
}

}  // namespace

Ref<Texture2D> CaptureCamera::ScreenShot(const Cameras& cameras, int x, int y, int width, int height) {
    const Rect area = AreaOf(x, y, width, height);
    // As large as the screen, because the area is given in screen pixels.
    const Scoped target(Create<RenderTexture>(Screen::width(), Screen::height(), 16));
    RenderAll(cameras, target.get());
    const Ref<Texture2D> texture = ReadArea(target.get(), area, TextureFormat::ARGB32);
    // The cameras must let go of the target before it is destroyed at the end of the scope. This
    // also renders them once more, to the screen.
    RenderAll(cameras, nullptr);
    RenderTexture::SetActive(nullptr);
    return texture;
}

void CaptureCamera::SavePicture(const Cameras& cameras, const std::string& filename, int x, int y, int width,
                                int height) {
    const Scoped texture(ScreenShot(cameras, x, y, width, height));
    Utility::ForceWriteAllBytes(filename, texture->EncodeToPNG());
    Log::Info("{}", filename);
    Utility::SetNoBackupFlag(filename);
}

void ScreenShotManager::ScreenShot(int screenX, int screenY, int screenWidth, int screenHeight, int texWidth,
                                   int texHeight, const std::string& fileName, int quality) {
    const Rect area = AreaOf(screenX, screenY, screenWidth, screenHeight);
    Picture::CheckSize(texWidth, texHeight);
    // The path and sizes are settled before the old routine is stopped, so a call that throws
    // leaves a waiting capture untouched.
    std::string path = Utility::MakePathInside(Utility::GetPersistentFilesPath() + "/ScreenShots", fileName) + ".jpg";
    StopAllRoutines();
    StartRoutine(CoScreenShot(area, texWidth, texHeight, std::move(path), quality));
}

Routine ScreenShotManager::CoScreenShot(Rect area, int texWidth, int texHeight, std::string path, int quality) {
    co_await WaitForEndOfFrame();
    const Scoped capture(ReadArea(nullptr, area, TextureFormat::RGB24));
    Utility::ForceWriteAllBytes(path, Resampled(*capture.get(), texWidth, texHeight).EncodeJpeg(quality));
    // The flag belongs to the file, so the file has to be written first.
    Utility::SetNoBackupFlag(path);
    onScreenShotCallback(path);
}

}  // namespace Tavlo
