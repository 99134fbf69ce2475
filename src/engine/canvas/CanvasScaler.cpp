/*
 * Works out a scale factor from the mode and the screen size and hands it, with the reference
 * pixels per unit, to the Canvas on the same object. Everything goes through Apply: setters call
 * it when a value changes, and enabling and each update call it too, so a resized screen is picked
 * up without a notice.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("uiScaleMode", &CanvasScaler::_uiScaleMode);
    fields.Add("scaleFactor", &CanvasScaler::_scaleFactor);
    fields.Add("referenceResolution", &CanvasScaler::_referenceResolution);
    fields.Add("screenMatchMode", &CanvasScaler::_screenMatchMode);
    fields.Add("matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);
    fields.Add("referencePixelsPerUnit", &CanvasScaler::_referencePixelsPerUnit);
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    if (Change(_uiScaleMode, mode)) Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (Change(_scaleFactor, factor)) Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (Change(_referenceResolution, resolution)) Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    if (Change(_screenMatchMode, mode)) Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    if (Change(_matchWidthOrHeight, match)) Apply();
}

void CanvasScaler::SetReferencePixelsPerUnit(float pixels) {
    if (Change(_referencePixelsPerUnit, pixels)) Apply();
}

void CanvasScaler::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<Canvas>(); }

void CanvasScaler::OnDisable() {
    if (!gameObject()->activeInHierarchy()) return;  // a hidden panel keeps its layout
    // With the scaler off but its object still active, the canvas goes back to a scale of 1.
    if (const auto canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

float CanvasScaler::FactorFor(Vector2 screenSize) const {
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    // Reference sides below 1 count as 1, so nothing is divided by zero. A 1600x900 screen against
    // 800x600 gives ratios of 2 and 1.5: Expand takes 1.5, Shrink 2, and a match of 0.5 about
    // 1.73.
    const Vector2 ratio = screenSize / glm::max(_referenceResolution, Vector2(1));
    if (_screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (_screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // The geometric mean, so that twice the width and half the height cancel out.
    const float match = Math::Clamp01(_matchWidthOrHeight);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::Apply() {
    const auto canvas = IsActive() ? GetComponent<Canvas>() : nullptr;
    if (!canvas || !canvas->isRootCanvas()) return;
    const bool inWorld = canvas->renderMode() == RenderMode::WorldSpace;
    // A canvas in the world is not fitted to a screen, so it takes the plain factor whatever the
    // mode.
    canvas->SetScaleFactor(inWorld ? _scaleFactor : FactorFor(canvas->pixelRect().size()));
    canvas->SetReferencePixelsPerUnit(_referencePixelsPerUnit);
}

}  // namespace Morvex
