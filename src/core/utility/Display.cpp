/*
 * Compares the screen with the reference screen of AppConst, turns it, and adapts a camera's field
 * of view. On a mobile platform direction means the device's orientation; elsewhere it means the
 * window's shape, so turning is resizing. No result is kept, so a caller must ask again after the
 * screen changes.
 */
#include "core/utility/Display.h"

#include "core/AppConst.h"
#include "engine/base/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"

namespace Tavlo::Utility {

using namespace Morvex;

namespace {

constexpr int kPortraitWindowHeight = 1080;

bool IsUpright() { return Screen::width() < Screen::height(); }

}  // namespace

float GetScreenMatchRatio() {
    const Vector2 size = Screen::size();
    // With a reference ratio of 1.78, an upright screen of 1536 by 2048 has 1.33 and gives 1,
    // while one of 1080 by 2400 has 2.22 and gives 0. Lying on its side, the second gives 1.
    const float ratio = AppConst::Get().ReferenceScreenRatio;
    // Long side over short in both cases, so that the reference shape itself compares as equal.
    return (IsUpright() ? size.y / size.x < ratio : size.x / size.y > ratio) ? 1 : 0;
}

float CalcUIToScreen() {
    const Vector2 size = Screen::size();
    // The smaller factor wins so that both sides fit. With a reference of 1080 by 1920, a screen
    // of 2400 by 1080 gives the lesser of 1 and 1.25, which is 1.
    return std::min(std::min(size.x, size.y) / AppConst::Get().ReferenceScreenWidth,
                    std::max(size.x, size.y) / AppConst::Get().ReferenceScreenHeight);
}

float CalcScreenToUI() { return 1 / CalcUIToScreen(); }
float GetUIFontScale() { return std::max(1.f, CalcUIToScreen()); }
Rect GetSafeArea() { return Screen::safeArea(); }

bool IsLandscape() {
    // On a mobile platform every orientation but LandscapeLeft counts as portrait, since
    // IsPortrait is the plain negation. Elsewhere a square window does too.
    if (Application::isMobilePlatform()) return Screen::orientation() == ScreenOrientation::LandscapeLeft;
    return Screen::width() > Screen::height();
}

bool IsPortrait() { return !IsLandscape(); }

void SetLandscape() {
    if (Application::isMobilePlatform()) return Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    const AppConst& constants = AppConst::Get();
    // The reference screen is upright, so its height becomes the window's width.
    Screen::SetResolution(Math::TruncateToInt(constants.ReferenceScreenHeight),
                          Math::TruncateToInt(constants.ReferenceScreenWidth));
}

void SetPortrait() {
    if (Application::isMobilePlatform()) return Screen::SetOrientation(ScreenOrientation::Portrait);
    const AppConst& constants = AppConst::Get();
    // Keeps the reference shape at a fixed height: a reference of 1080 by 1920 gives 607.5, cut to
    // 607.
    const float width = kPortraitWindowHeight / constants.ReferenceScreenHeight * constants.ReferenceScreenWidth;
    Screen::SetResolution(Math::TruncateToInt(width), kPortraitWindowHeight);
}

float GetAdjustedFieldOfView(const Camera& camera, float fieldOfView) {
    const Ref<RenderTexture>& target = camera.targetTexture;
    const Vector2 size = camera.rect.size() * (target ? Vector2(target->width(), target->height()) : Screen::size());
    if (size.x >= size.y) return fieldOfView;
    // The tangent belongs to half the angle, hence the halving and doubling. For 60 degrees and a
    // picture half as wide as high, 0.577 / 0.5 is 1.155, which gives about 98 degrees vertically.
    return 2 * std::atan(std::tan(fieldOfView / 2 * Math::kDeg2Rad) / (size.x / size.y)) * Math::kRad2Deg;
}

// One extension brings every block size.
bool SupportsASTC() { return Gpu::SupportsExtension("GL_KHR_texture_compression_astc_ldr"); }

}  // namespace Tavlo::Utility
