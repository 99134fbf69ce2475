#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RaycastFilter.h"
#include "engine/canvas/layout/Layout.h"

namespace Morvex {

class Sprite;

/// Shows a sprite, or a plain rectangle without one. Its quads run bottom left, top left, top right, bottom right.
class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// The meanings of fillOrigin, for each method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    static void Describe(Fields<Image>& fields);

    const Ref<Sprite>& sprite() const { return _sprite; }
    void SetSprite(const Ref<Sprite>& sprite);
    /// The sprite that is shown: the override while one is set.
    const Ref<Sprite>& overrideSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    void SetOverrideSprite(const Ref<Sprite>& sprite);
    Type type() const { return _type; }
    void SetType(Type type);
    /// For simple and filled images.
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// For sliced and tiled images.
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

    /// The sprite's pixels in one unit of the canvas.
    float pixelsPerUnit() const;
    Ref<Texture> mainTexture() const override;
    void SetNativeSize() override;

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override { return PreferredSize().x; }
    float preferredHeight() const override { return PreferredSize().y; }
    bool IsRaycastLocationValid(Vector2, const Ref<Camera>&) override { return true; }

protected:
    void OnPopulateMesh(VertexList& mesh) override;

private:
    Vector2 PreferredSize() const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace Morvex
