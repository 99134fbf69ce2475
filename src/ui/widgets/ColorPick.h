#pragma once

#include "engine/canvas/controls/Slider.h"

namespace Morvex {
class RawImage;
class Text;
class Texture2D;
}  // namespace Morvex

namespace Tavlo {

/// Picks a point of its rectangle by press or drag, and puts its content there.
class ScrollRectClick final : public Morvex::Selectable, public Morvex::IDragHandler {
public:
    static void Describe(Morvex::Fields<ScrollRectClick>& fields);

    void OnPointerDown(Morvex::PointerEventData& event) override { OnDrag(event); }
    void OnDrag(Morvex::PointerEventData& event) override;

    Morvex::Ref<Morvex::RectTransform> content;
    /// Off for a canvas that is seen through `m_camera`.
    bool isScreenSpace = true;
    Morvex::Ref<Morvex::Camera> m_camera;
    /// With the point in its own space.
    Morvex::Event<Morvex::Vector2> onValueChanged;

private:
    void OnCreate() override;

    Morvex::Vector4 limitBounds;  // the least and the most x, then y
};

/// A colour picker of a saturation and value square, a hue bar and an alpha bar. It owns their textures. An `hsv` is
/// hue, saturation, value and alpha, each from 0 to 1.
class ColorPick final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<ColorPick>& fields);
    static Morvex::Color HSVToRGB(Morvex::Vector4 hsv);

    Morvex::Color PaintColor() const { return HSVToRGB(currentColorHSV); }

    /// These draw the three textures. The hue bar is drawn only at creation and when asked for.
    void UpdateSaturation(Morvex::Vector4 hsv);
    void UpdateHue();
    void UpdateAlpha();
    void UpdateSaturationPoint(Morvex::Vector4 hsv);
    void SetSaturationCamera(const Morvex::Ref<Morvex::Camera>& camera, bool isScreenSpace);

    /// The point counts from the square's centre.
    void OnSaturationClick(Morvex::Vector2 point);
    void OnHueClick(float value);
    void OnAlphaClick(float value);

    Morvex::Ref<Morvex::RawImage> paint, saturation, hue, alpha;
    Morvex::Ref<Morvex::Text> colorText;

private:
    void OnCreate() override { InitPaintPick(); }
    void OnDestroy() override;

    void InitPaintPick();
    void PaintChange();
    Morvex::Vector2 GetSaturationHSV(Morvex::Vector2 point) const;
    Morvex::Vector2 GetSaturationPoint(Morvex::Vector4 hsv) const;

    Morvex::Ref<ScrollRectClick> scrollRectSaturation;
    Morvex::Ref<Morvex::Scrollbar> scrollbarHue, scrollbarAlpha;
    Morvex::Vector4 currentColorHSV{0, 1, 1, 1};
    float piexlWidth = 256;
    float piexlHeight = 256;
    float huePiexWidth = 50;

    Morvex::Ref<Morvex::Texture2D> saturationTexture2D, hueTexture2D, alphaTexture2D;
    std::vector<Morvex::Subscription> _listeners;
};

}  // namespace Tavlo
