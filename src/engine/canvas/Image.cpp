/*
 * Holds the settings of an image and turns them into a mesh and a preferred size. A setter marks
 * the graphic dirty only if Change reports a new value: the sprites and the type dirty everything,
 * because the preferred size depends on them, while the rest dirty the vertices alone.
 * OnPopulateMesh converts the sprite's measures to canvas units in a Picture, from which ImageMesh
 * builds all but the plain quad. The mesh, the native size and the layout all convert through
 * pixelsPerUnit.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ImageMesh.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Morvex {
namespace {

constexpr float kDefaultPixelsPerUnit = 100;
constexpr float kSmallestMultiplier = 0.01f;

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<MaskableGraphic>();
    fields.Add("sprite", &Image::_sprite);
    fields.Add("type", &Image::_type);
    fields.Add("preserveAspect", &Image::_preserveAspect);
    fields.Add("fillCenter", &Image::_fillCenter);
    fields.Add("pixelsPerUnitMultiplier", &Image::_pixelsPerUnitMultiplier);
    fields.Add("fillMethod", &Image::_fillMethod);
    fields.Add("fillAmount", &Image::_fillAmount);
    fields.Add("fillOrigin", &Image::_fillOrigin);
    fields.Add("fillClockwise", &Image::_fillClockwise);
}

void Image::SetSprite(const Ref<Sprite>& sprite) {
    if (Change(_sprite, sprite)) SetAllDirty();
}

void Image::SetOverrideSprite(const Ref<Sprite>& sprite) {
    if (Change(_overrideSprite, sprite)) SetAllDirty();
}

void Image::SetType(Type type) {
    if (Change(_type, type)) SetAllDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (Change(_preserveAspect, preserve)) SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    if (Change(_fillCenter, fill)) SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    if (Change(_pixelsPerUnitMultiplier, multiplier)) SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (Change(_fillMethod, method)) SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // The comparison is false for NaN, which therefore becomes 0 as negative amounts do; 1.5
    // becomes 1.
    if (Change(_fillAmount, amount > 0 ? Math::Clamp01(amount) : 0)) SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (Change(_fillOrigin, origin)) SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (Change(_fillClockwise, clockwise)) SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    const Ref<Canvas> owner = canvas();
    const float own = overrideSprite() ? overrideSprite()->pixelsPerUnit() : kDefaultPixelsPerUnit;
    // A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 pixels
    // take up 32 units.
    return own / (owner ? owner->referencePixelsPerUnit() : kDefaultPixelsPerUnit);
}

Ref<Texture> Image::mainTexture() const { return overrideSprite() ? overrideSprite()->texture() : nullptr; }

void Image::SetNativeSize() {
    if (!overrideSprite()) return;
    RectTransform& rect = *rectTransform();
    // With both anchors at one point the size delta is the whole size; if they stayed apart, the
    // parent's size would add to it.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(overrideSprite()->rect().size() / pixelsPerUnit());
}

void Image::OnPopulateMesh(VertexList& mesh) {
    ImageMesh::Picture picture;
    picture.area = GetPixelAdjustedRect();
    picture.color = color();
    const Ref<Sprite>& sprite = overrideSprite();
    if (sprite) {
        // The floor keeps a multiplier of zero or less out of the divisions below. A multiplier of
        // 2 doubles the density and so halves the borders and tiles.
        const float density = pixelsPerUnit() * std::max(kSmallestMultiplier, _pixelsPerUnitMultiplier);
        picture.uv = sprite->outerUV();
        picture.size = sprite->rect().size() / density;
        picture.border = sprite->border() / density;
    }

    // Without a sprite there are no borders or tiles to lay out, so sliced and tiled images fall
    // through to the plain quad.
    if (sprite && _type == Type::Sliced) return ImageMesh::AddSliced(mesh, picture, _fillCenter);
    if (sprite && _type == Type::Tiled) return ImageMesh::AddTiled(mesh, picture, _fillCenter);
    if (_preserveAspect) picture.area = ImageMesh::FitAspect(picture.area, picture.size, rectTransform()->pivot());
    if (_type != Type::Filled) return mesh.AddQuad(picture.area, picture.color, picture.uv);
    // Clamped again because Describe registers the field itself, and a value written that way does
    // not pass through SetFillAmount.
    ImageMesh::AddFilled(mesh, picture, _fillMethod, _fillOrigin, _fillClockwise, Math::Clamp01(_fillAmount));
}

Vector2 Image::PreferredSize() const {
    const Ref<Sprite>& sprite = overrideSprite();
    if (!sprite) return {};
    if (_type != Type::Sliced && _type != Type::Tiled) return sprite->rect().size() / pixelsPerUnit();
    const Vector4 border = sprite->border();
    // Only the borders count, as the middle can stretch or repeat to any size: borders of 10 and
    // 20 pixels at one pixel per unit ask for 30.
    return Vector2(border.x + border.z, border.y + border.w) / pixelsPerUnit();
}

}  // namespace Morvex
