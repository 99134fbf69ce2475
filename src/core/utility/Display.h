#pragma once

#include "engine/base/Geometry.h"

namespace Morvex {
class Camera;
}

/// The screen, and how the UI is scaled against the reference screen of AppConst.
namespace Tavlo::Utility {

/// Kept for the scripts' own layout; the host reads neither. A service.
struct CustomSafeArea {
    float customSafeAreaBottomOffset = 0;
    float customSafeAreaTopOffset = 0;
};

/// 1 when a canvas should be scaled by height, since the screen is wider than the reference shape; else 0.
float GetScreenMatchRatio();
/// Pixels for each UI unit, when the reference screen is turned like the real one and just fits inside it.
float CalcUIToScreen();
float CalcScreenToUI();
/// Never below 1.
float GetUIFontScale();
Morvex::Rect GetSafeArea();

bool IsLandscape();
bool IsPortrait();
void SetLandscape();
void SetPortrait();

/// The vertical field of view that makes `fieldOfView` span the narrower side of the camera's picture.
float GetAdjustedFieldOfView(const Morvex::Camera& camera, float fieldOfView);
bool SupportsASTC();

}  // namespace Tavlo::Utility
