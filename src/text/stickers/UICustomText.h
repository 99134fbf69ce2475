#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextAnchor.h"

namespace Morvex {
class Font;
class Text;
}  // namespace Morvex

namespace Tavlo {

class AsyncImage;
class OutlineEx;
class RichText;

/// Takes pointer events and draws nothing.
class InvisibleGraphic final : public Morvex::Graphic {
    void OnPopulateMesh(Morvex::VertexList& mesh) override { mesh.Clear(); }
};

/// A text sticker: a rich text over a background, which the user places on a picture. It builds its children when it is
/// created. The scripts recognise the gestures, and call the operations for dragging, scaling and turning.
class UICustomText final : public Morvex::Behaviour {
public:
    static constexpr Morvex::Color outlineColorDefault{0, 0, 0, 0.5f};
    static constexpr Morvex::Vector2 outlineDistanceDefault{1, -1};

    static void Describe(Morvex::Fields<UICustomText>& fields);

    const std::optional<std::string>& GetText() const { return textStr; }
    void SetText(std::optional<std::string> str);
    const Morvex::Ref<Morvex::Font>& GetTextFont() const { return textFont; }
    void SetTextFont(const Morvex::Ref<Morvex::Font>& font);
    Morvex::Color GetTextColor() const { return textColor; }
    void SetTextColor(Morvex::Color color);
    int GetTextSize() const { return textSize; }
    void SetTextSize(int size);
    Morvex::TextAnchor GetTextAlign() const { return textAlignment; }
    void SetTextAlign(Morvex::TextAnchor alignment);
    bool GetTextOutline(Morvex::Color* color, float* x, float* y) const;
    void EnableTextOutline(bool enable, Morvex::Color color, float x, float y);

    /// The background's opacity is that of whichever of the two setters came last. `alpha` is in percent.
    Morvex::Color GetBgColor() const { return bgColor; }
    void SetBgColor(Morvex::Color color);
    const std::optional<std::string>& GetBgImage() const { return bgImage; }
    int GetBgAlpha() const { return bgAlpha; }
    void SetBgImage(std::optional<std::string> imageId, int alpha);
    void SetBorderPadding(int padding);

    /// The width last set.
    float GetWidth() const { return width; }
    void SetWidth(float newWidth);
    float CalcScaleWidth(float wanted) const;
    void Stretch(float rate);

    float GetScale() const;
    void SetScale(float scale);
    void SetScaling(bool scaling) { isScaling = scaling; }
    void Scale(float rate, float min, float max);

    float GetAngle() const;
    void SetAngle(float angle);
    void SetRotating(bool rotating) { isRotating = rotating; }
    void Rotate(float degree);

    Morvex::Vector3 GetPosition() const;
    void SetPosition(Morvex::Vector3 position);
    /// Bounds the local position. One without an area bounds no drag.
    void SetDragRect(Morvex::Rect rect);
    void SetDragging(bool dragging) { isDragging = dragging; }
    void DoDrag(float dx, float dy);
    void OnBeginDrag() { isDragging |= enableEdit; }
    void OnDrag(float dx, float dy) { DoDrag(dx, dy); }
    void OnEndDrag();

    void EnableEdit(bool enable) { enableEdit = enable; }
    void EnableScaleOrRotate(bool enable);
    /// These two take a screen point.
    bool InArea(float x, float y) const;
    Morvex::Vector3 ScreenToWorld(float x, float y) const;
    const std::string& GetName() const { return name(); }
    void Destroy();

    /// Whether its area adopts its text and style when it becomes the current sticker.
    bool shareStyle = true;
    std::string alias;
    Morvex::Ref<Morvex::Text> text;
    Morvex::Ref<RichText> richText;
    Morvex::Ref<OutlineEx> textOutline;
    Morvex::Ref<AsyncImage> bg;
    Morvex::Ref<Morvex::Canvas> canvas;
    Morvex::Callback<void(Morvex::Ref<UICustomText>)> onClickFunc;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void InitLayoutGroup(Morvex::GameObject& layout);
    void UpdateMouseScale();
    void OnClick();
    Morvex::Ref<Morvex::Camera> canvasCamera() const;

    Morvex::Ref<Morvex::GameObject> textObj, bgObj, layoutObj;
    Morvex::Ref<Morvex::Behaviour> _fingerPostureListener;

    std::optional<std::string> textStr;
    Morvex::Ref<Morvex::Font> textFont;
    Morvex::Color textColor;
    int textSize = 0;
    Morvex::TextAnchor textAlignment = Morvex::TextAnchor::UpperLeft;
    float width = 0;
    int borderPadding = 5;
    std::optional<std::string> bgImage;
    int bgAlpha = 100;
    Morvex::Color bgColor;
    bool outlineEnabled = true;
    Morvex::Color outlineColor = outlineColorDefault;
    Morvex::Vector2 outlineDistance = outlineDistanceDefault;

    Morvex::Rect dragRect{-100, -100, 200, 200};
    std::optional<Morvex::Vector2> dragPos;  // where the finger has taken it, bounds or no bounds
    bool enableEdit = false;
    bool enableScaleOrRotate = false;
    bool isDragging = false;
    bool isScaling = false;
    bool isRotating = false;
};

}  // namespace Tavlo
