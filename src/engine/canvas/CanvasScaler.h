#pragma once

#include "engine/canvas/UIBehaviour.h"

namespace Morvex {

/// Sets the scale of the root canvas on its object, so that one design fits every screen.
class CanvasScaler final : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    /// Expand keeps the whole reference area in view; Shrink keeps the view inside it.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    static void Describe(Fields<CanvasScaler>& fields);

    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    /// For ConstantPixelSize.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    /// 0 follows the width, 1 the height.
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels);

private:
    void AddRequiredComponents(GameObject& object) override;
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }
    void OnDisable() override;

    float FactorFor(Vector2 screenSize) const;
    void Apply();

    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
    float _referencePixelsPerUnit = 100;
};

}  // namespace Morvex
