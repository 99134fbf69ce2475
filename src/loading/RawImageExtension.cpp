/*
 * Fits a texture into a raw image's rectangle by moving the quad's four corners and their UVs, and
 * tells layout groups a matching preferred size. Setters store a value and mark the graphic or the
 * layout dirty; the work follows later, in ModifyMesh or the two layout passes. The vertical pass
 * reads the width that the horizontal pass stored, so it must run second. Loading itself is left
 * to the derived class, through the hooks called on enable, disable, destroy and a change of path.
 */
#include "loading/RawImageExtension.h"

#include "engine/graphics/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;
using Fit = RawImageExtension::RawImageAspectRatio;

namespace {

bool HasArea(Vector2 size) { return size.x > 0 && size.y > 0; }

/// How large the whole picture is when it is fitted to the rectangle.
Vector2 FittedSize(Fit fit, Vector2 picture, Vector2 rectangle) {
    // With no texture and no override the picture is 0 by 0, which would divide by zero below.
    if (!HasArea(picture)) return rectangle;
    // A 200x100 picture in a 100x100 rectangle has the scale (0.5, 1): FitInside takes 0.5 and
    // gives 100x50, FitOutside takes 1 and gives 200x100.
    const Vector2 scale = rectangle / picture;
    switch (fit) {
        case Fit::FitHorizontally: return picture * scale.x;
        case Fit::FitVertically: return picture * scale.y;
        case Fit::FitInside: return picture * std::min(scale.x, scale.y);
        case Fit::FitOutside: return picture * std::max(scale.x, scale.y);
        default: return rectangle;
    }
}

}  // namespace

void RawImageExtension::Describe(Fields<RawImageExtension>& fields) {
    fields.Add("_emptyTexture", &RawImageExtension::_emptyTexture);
    fields.Add("_aspectRatio", &RawImageExtension::_aspectRatio);
    fields.Add("_flipX", &RawImageExtension::_flipX);
    fields.Add("_fitLanguageDirection", &RawImageExtension::_fitLanguageDirection);
    fields.Add("_overrideTextureWidth", &RawImageExtension::_overrideTextureWidth);
    fields.Add("_overrideTextureHeight", &RawImageExtension::_overrideTextureHeight);
    fields.Add("_path", &RawImageExtension::_path);
}

void RawImageExtension::AddRequiredComponents(GameObject& object) {
    MeshEffect::AddRequiredComponents(object);
    object.GetOrAddComponent<RawImage>();
}

void RawImageExtension::OnCreate() { SetTexture(nullptr); }

void RawImageExtension::OnEnable() {
    MeshEffect::OnEnable();
    StartLoadImage();
}

void RawImageExtension::OnDisable() {
    MeshEffect::OnDisable();
    UnloadImage();
}

// UnloadImage can run with nothing loaded, as it also does when SetPath is first called, so an
// override must cope with that.
void RawImageExtension::OnDestroy() { UnloadImage(); }

Ref<RawImage> RawImageExtension::rawImage() const { return GetComponent<RawImage>(); }

Ref<Texture> RawImageExtension::emptyTexture() const {
    return _emptyTexture ? _emptyTexture : Ref<Texture>(Texture2D::blackTexture());
}

void RawImageExtension::SetTexture(const Ref<Texture>& texture) {
    _texture = texture;
    // Changes the texture object itself, so it holds for everyone who shares it. With a repeating
    // wrap, filtering at the picture's edge would blend in the opposite edge.
    if (_texture) _texture->SetWrapMode(TextureWrapMode::Clamp);
    // The empty texture goes to the raw image only. _texture stays null, which SetPath and the
    // display sizes take to mean that nothing is loaded.
    if (const auto image = rawImage()) image->SetTexture(_texture ? _texture : emptyTexture());
    SetAllDirty();
}

void RawImageExtension::SetPath(const std::string& path) {
    if (path != _path) {
        UnloadImage();
        _path = path;
    } else if (_texture) {
        return;
    }
    // An inactive widget just keeps the path, and OnEnable starts the load later.
    if (isActiveAndEnabled()) StartLoadImage();
}

void RawImageExtension::SetAspectRatio(RawImageAspectRatio aspectRatio) {
    _aspectRatio = aspectRatio;
    SetAllDirty();
}

void RawImageExtension::SetFlipX(bool flipX) {
    _flipX = flipX;
    SetVerticesDirty();
}

void RawImageExtension::SetOverrideTextureSize(float width, float height) {
    _overrideTextureWidth = width;
    _overrideTextureHeight = height;
    SetAllDirty();
}

float RawImageExtension::GetTextureDisplayWidth() const {
    return _overrideTextureWidth > 0 ? _overrideTextureWidth : _texture ? _texture->width() : 0;
}

float RawImageExtension::GetTextureDisplayHeight() const {
    return _overrideTextureHeight > 0 ? _overrideTextureHeight : _texture ? _texture->height() : 0;
}

void RawImageExtension::SetAllDirty() const {
    if (const auto shown = graphic()) shown->SetAllDirty();
}

void RawImageExtension::ModifyMesh(VertexList& mesh) {
    // The direction from each corner towards the centre, in the order of the quad's vertices, so
    // one loop can shrink position and UVs alike.
    constexpr Vector2 kInward[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const Vector2 rectangle = rectTransform()->rect().size();
    if (mesh.vertices.size() < std::size(kInward)) return;

    // Where the picture is smaller than the rectangle the quad shrinks; where it is larger the picture is cropped.
    Vector2 inset, insetShare, crop;
    if (HasArea(rectangle)) {
        const Vector2 size = FittedSize(_aspectRatio, {GetTextureDisplayWidth(), GetTextureDisplayHeight()}, rectangle);
        // In a 100x100 rectangle, a picture fitted to 100x50 gives an inset of (0, 25) and a share
        // of (0, 0.25). One fitted to 200x100 gives no inset but a crop of (0.25, 0), so the
        // middle half of its width shows.
        inset = glm::max(rectangle - size, 0.f) / 2.f;
        insetShare = inset / rectangle;
        crop = glm::max(size - rectangle, 0.f) / size / 2.f;
    }
    for (size_t i = 0; i < std::size(kInward); ++i) {
        UIVertex& vertex = mesh.vertices[i];
        vertex.position += Vector3(kInward[i] * inset, 0);
        // Must read uv0 before the crop and the flip change it, since uv1 describes the rectangle
        // and not the picture.
        vertex.uv1 = vertex.uv0 + Vector4(kInward[i] * insetShare, 0, 0);
        vertex.uv0 += Vector4(kInward[i] * crop, 0, 0);
        // The crop is the same on both sides, so mirroring about the middle keeps the same part in
        // view: 0.25 to 0.75 becomes 0.75 to 0.25.
        if (_flipX) vertex.uv0.x = 1 - vertex.uv0.x;
    }
}

void RawImageExtensionLayoutElement::Describe(Fields<RawImageExtensionLayoutElement>& fields) {
    fields.Add("_minWidth", &RawImageExtensionLayoutElement::_minWidth);
    fields.Add("_minHeight", &RawImageExtensionLayoutElement::_minHeight);
    fields.Add("_maxWidth", &RawImageExtensionLayoutElement::_maxWidth);
    fields.Add("_maxHeight", &RawImageExtensionLayoutElement::_maxHeight);
}

Ref<RawImageExtension> RawImageExtensionLayoutElement::rawImageModifier() const {
    return GetComponent<RawImageExtension>();
}

void RawImageExtensionLayoutElement::SetMinWidth(float width) {
    // To raise both limits, set the maximum first: with the defaults of 100 and 500, a minimum of
    // 600 is stored as 500.
    _minWidth = Math::Clamp(width, 1.f, _maxWidth);
    SetDirty();
}

void RawImageExtensionLayoutElement::SetMinHeight(float height) {
    _minHeight = Math::Clamp(height, 1.f, _maxHeight);
    SetDirty();
}

void RawImageExtensionLayoutElement::SetMaxWidth(float width) {
    // To lower both limits, set the minimum first: with a minimum of 100, a maximum of 50 is
    // stored as 100.
    _maxWidth = std::max(width, _minWidth);
    SetDirty();
}

void RawImageExtensionLayoutElement::SetMaxHeight(float height) {
    _maxHeight = std::max(height, _minHeight);
    SetDirty();
}

void RawImageExtensionLayoutElement::CalculateLayoutInputHorizontal() {
    Vector2 size = DisplaySize();
    // A height over the limit narrows the width in proportion: 400x1000 with a maximum height of
    // 500 asks for a width of 200.
    if (KeepsProportions() && size.y > _maxHeight) size.x *= _maxHeight / size.y;
    _calcPreferredWidth = Math::Clamp(size.x, _minWidth, _maxWidth);
}

void RawImageExtensionLayoutElement::CalculateLayoutInputVertical() {
    Vector2 size = DisplaySize();
    // Follows the width after clamping, so 1000x500 limited to a width of 500 gets a height of
    // 250. The clamp below can still break the proportions: 1000x100 gives 50, which the default
    // minimum raises to 100.
    if (KeepsProportions()) size.y *= _calcPreferredWidth / size.x;
    _calcPreferredHeight = Math::Clamp(size.y, _minHeight, _maxHeight);
}

// Marks the layout directly, because SetDirty does so only while the element is active, and the
// layout must also be redone when it drops out.
void RawImageExtensionLayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void RawImageExtensionLayoutElement::SetDirty() const {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

Vector2 RawImageExtensionLayoutElement::DisplaySize() const {
    const auto picture = rawImageModifier();
    return picture ? Vector2(picture->GetTextureDisplayWidth(), picture->GetTextureDisplayHeight()) : Vector2();
}

bool RawImageExtensionLayoutElement::KeepsProportions() const {
    // The area test comes first because a missing picture has size zero, so rawImageModifier is
    // not null when it is dereferenced.
    return HasArea(DisplaySize()) && rawImageModifier()->aspectRatio() != Fit::Stretch;
}

}  // namespace Tavlo
