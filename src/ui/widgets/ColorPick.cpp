/*
 * Turns pointer and scrollbar input into one HSV colour and shows it as a swatch, a hex text and
 * three generated textures. ScrollRectClick reports a clamped point, which ColorPick converts to
 * saturation and value, while the scrollbars supply hue and alpha. The handlers update
 * currentColorHSV first, then call PaintChange and redraw the textures that depend on the changed
 * part. InitPaintPick sets the controls from the stored colour before it listens to them.
 */
#include "ui/widgets/ColorPick.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// Fills the texture, made on first use, from `colorAt(column, row)` and shows it on the image.
template <class ColorAt>
void Draw(Ref<Texture2D>& texture, const Ref<RawImage>& image, Vector2 size, ColorAt colorAt) {
    // Fractions of a pixel are dropped, so a width of 50.9 gives 50 columns.
    Picture picture(Math::TruncateToInt(size.x), Math::TruncateToInt(size.y));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = colorAt(Vector2(x, y));
    }
    // Must come before the picture is moved away below, as it reads the picture's size.
    if (!texture) texture = Create<Texture2D>(picture.width, picture.height);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->SetPicture(std::move(picture));
    if (image) image->SetTexture(texture);
}

}  // namespace

void ScrollRectClick::Describe(Fields<ScrollRectClick>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("m_camera", &ScrollRectClick::m_camera);
    fields.Add("content", &ScrollRectClick::content);
    fields.Add("isScreenSpace", &ScrollRectClick::isScreenSpace);
}

void ScrollRectClick::OnCreate() {
    // The limits lie evenly around the origin, which fits a rectangle with a central pivot: a size
    // of 200 by 100 gives -100, 100, -50, 50. They are taken once, so a later resize does not
    // change them.
    const Vector2 half = rectTransform()->sizeDelta() / 2.f;
    limitBounds = {-half.x, half.x, -half.y, half.y};
}

void ScrollRectClick::OnDrag(PointerEventData& event) {
    Vector3 world(event.position, 0);
    if (!isScreenSpace) {
        // Supplies the depth of this object, so that the pointer is projected to its distance from
        // the camera. m_camera must be set in this mode.
        const Vector3 screenPoint = m_camera->WorldToScreenPoint(transform()->position());
        world = m_camera->ScreenToWorldPoint({event.position, screenPoint.z});
    }
    const Vector3 local = transform()->InverseTransformPoint(world);
    // A drag that leaves the rectangle sticks to its edge: with x limits of -100 and 100, a local
    // x of 130 becomes 100.
    const Vector2 contentPoint(Math::Clamp(local.x, limitBounds.x, limitBounds.y),
                               Math::Clamp(local.y, limitBounds.z, limitBounds.w));
    if (content) content->SetAnchoredPosition(contentPoint);
    onValueChanged.Invoke(contentPoint);
}

void ColorPick::Describe(Fields<ColorPick>& fields) {
    fields.Add("paint", &ColorPick::paint);
    fields.Add("saturation", &ColorPick::saturation);
    fields.Add("hue", &ColorPick::hue);
    fields.Add("alpha", &ColorPick::alpha);
    fields.Add("colorText", &ColorPick::colorText);
    fields.Add("scrollRectSaturation", &ColorPick::scrollRectSaturation);
    fields.Add("scrollbarHue", &ColorPick::scrollbarHue);
    fields.Add("scrollbarAlpha", &ColorPick::scrollbarAlpha);
    fields.Add("currentColorHSV", &ColorPick::currentColorHSV);
    fields.Add("piexlWidth", &ColorPick::piexlWidth);
    fields.Add("piexlHeight", &ColorPick::piexlHeight);
    fields.Add("huePiexWidth", &ColorPick::huePiexWidth);
}

Color ColorPick::HSVToRGB(Vector4 hsv) {
    // Each channel is the same trapezoid over the hue, a third of a turn from the next.
    const Vector3 ramp = glm::abs(glm::fract(hsv.x + Vector3(3, 2, 1) / 3.f) * 6.f - 3.f) - 1.f;
    // Saturation blends from white to the pure hue, value then scales the result, and alpha passes
    // through. Hue 1/3, saturation 0.5 and value 0.8 give a clamped ramp of (0, 1, 0), a blend of
    // (0.5, 1, 0.5) and finally (0.4, 0.8, 0.4).
    return Color(Vector4(hsv.z * glm::mix(Vector3(1), glm::clamp(ramp, 0.f, 1.f), hsv.y), hsv.w));
}

void ColorPick::UpdateSaturation(Vector4 hsv) {
    const Vector2 size(piexlWidth, piexlHeight);
    // Only the hue of `hsv` matters: saturation grows with the column and value with the row. Both
    // start at 0 and stop just short of 1, at 255/256 for 256 pixels.
    Draw(saturationTexture2D, saturation, size, [&](Vector2 pixel) { return HSVToRGB({hsv.x, pixel / size, 1}); });
}

void ColorPick::UpdateHue() {
    Draw(hueTexture2D, hue, {huePiexWidth, piexlHeight},
         [this](Vector2 pixel) { return HSVToRGB({pixel.y / piexlHeight, currentColorHSV.y, currentColorHSV.z, 1}); });
}

void ColorPick::UpdateAlpha() {
    const Color color = PaintColor();
    // Row 0 is the most opaque and the last row has alpha 0. The current alpha is replaced in
    // every pixel, which is why OnAlphaClick need not redraw this bar.
    Draw(alphaTexture2D, alpha, {huePiexWidth, piexlHeight},
         [&](Vector2 pixel) { return color.WithAlpha((piexlHeight - 1 - pixel.y) / piexlHeight); });
}

void ColorPick::UpdateSaturationPoint(Vector4 hsv) {
    if (!scrollRectSaturation || !scrollRectSaturation->content) return;
    scrollRectSaturation->content->SetAnchoredPosition(GetSaturationPoint(hsv));
}

void ColorPick::SetSaturationCamera(const Ref<Camera>& camera, bool isScreenSpace) {
    // Needs scrollRectSaturation to be set, unlike the update methods, which tolerate its absence.
    scrollRectSaturation->m_camera = camera;
    scrollRectSaturation->isScreenSpace = isScreenSpace;
}

void ColorPick::OnSaturationClick(Vector2 point) {
    // Hue and alpha are carried over; the point supplies the two components between them.
    currentColorHSV = {currentColorHSV.x, GetSaturationHSV(point), currentColorHSV.w};
    PaintChange();
    UpdateAlpha();
}

void ColorPick::OnHueClick(float value) {
    // The scrollbar runs against the hue, and InitPaintPick uses the same inversion to place it.
    currentColorHSV.x = 1 - value;
    PaintChange();
    // The square is drawn for one hue, so a new hue needs a new picture.
    UpdateSaturation(currentColorHSV);
    UpdateAlpha();
}

void ColorPick::OnAlphaClick(float value) {
    currentColorHSV.w = value;
    PaintChange();
}

void ColorPick::OnDestroy() {
    // The handlers capture this object, so they go before the textures that they would redraw.
    _listeners.clear();
    for (const auto& texture : {saturationTexture2D, hueTexture2D, alphaTexture2D}) Destroy(texture);
}

void ColorPick::InitPaintPick() {
    if (scrollRectSaturation) {
        _listeners.push_back(
            scrollRectSaturation->onValueChanged.Subscribe([this](Vector2 at) { OnSaturationClick(at); }));
    }
    if (scrollbarHue) {
        // Set before subscribing, so that placing the bar does not call OnHueClick. Hue 0 puts it
        // at 1.
        scrollbarHue->SetValue(1 - currentColorHSV.x);
        _listeners.push_back(scrollbarHue->onValueChanged.Subscribe([this](float value) { OnHueClick(value); }));
    }
    if (scrollbarAlpha) {
        scrollbarAlpha->SetValue(currentColorHSV.w);
        _listeners.push_back(scrollbarAlpha->onValueChanged.Subscribe([this](float value) { OnAlphaClick(value); }));
    }
    UpdateSaturation(currentColorHSV);
    UpdateHue();
    UpdateAlpha();
    PaintChange();
}

void ColorPick::PaintChange() {
    UpdateSaturationPoint(currentColorHSV);
    const Color color = PaintColor();
    if (paint) paint->SetColor(color);
    if (!colorText) return;
    const Color32 bytes = color;
    colorText->SetColor(color);
    // Two padded digits for each channel, without alpha: pure red reads FF0000.
    colorText->SetText(fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b));
}

Vector2 ColorPick::GetSaturationHSV(Vector2 point) const {
    // The lower bound of 1 avoids a division by zero for an empty square. In a square of 200 by
    // 200 the point (50, -100) gives saturation 0.75 and value 0.
    return point / glm::max(saturation->rectTransform()->sizeDelta(), Vector2(1)) + 0.5f;
}

Vector2 ColorPick::GetSaturationPoint(Vector4 hsv) const {
    // The inverse of GetSaturationHSV: 0.75 and 0 in a 200 by 200 square lead back to (50, -100).
    return saturation ? (Vector2(hsv.y, hsv.z) - 0.5f) * saturation->rectTransform()->sizeDelta() : Vector2();
}

}  // namespace Tavlo
