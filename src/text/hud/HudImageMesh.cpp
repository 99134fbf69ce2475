/*
 * Leases a sprite by its id and draws it as one quad. Load first drops the old sprite and switches
 * the renderer off; the callback stores the new one, switches the renderer on and marks the
 * graphics dirty, so that the base class calls DoGenerateMesh in its late update.
 */
#include "text/hud/HudImageMesh.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void HudImageMesh::Describe(Fields<HudImageMesh>& fields) {
    fields.Inherit<HudMeshBase>();
    fields.Add("_imageId", &HudImageMesh::_imageId);
    fields.Add("_height", &HudImageMesh::_height);
    fields.Add("_bindWidthToHudLayout", &HudImageMesh::_bindWidthToHudLayout);
    fields.Add("_percent", &HudImageMesh::_percent);
}

void HudImageMesh::SetImageId(std::string imageId) {
    if (imageId == _imageId) return;
    _imageId = std::move(imageId);
    Load();
}

void HudImageMesh::Load() {
    constexpr size_t kShortestId = 4;
    // Comes before the length check, so an empty or short id clears the present image.
    Unload();
    if (_imageId.size() < kShortestId) return;
    _lease.Load(_imageId, [this](const Ref<Sprite>& image, const std::string&, const Ref<Material>& material) {
        if (!IsAlive() || !image) return;
        _image = image;
        meshRenderer()->SetSharedMaterial(material);
        meshRenderer()->SetEnabled(true);
        graphicsDirty = true;
    });
}

void HudImageMesh::Unload() {
    _lease.Release();
    _image = nullptr;
    if (const Ref<MeshRenderer> renderer = meshRenderer()) renderer->SetEnabled(false);
}

void HudImageMesh::OnUpdate() {
    // The bound layout is polled each frame. DoGenerateMesh copies its width into _bounds, which
    // ends the difference.
    if (_image && _bindWidthToHudLayout && _bindWidthToHudLayout->bounds().size().x != _bounds.size().x)
        graphicsDirty = true;
}

void HudImageMesh::OnDestroy() {
    Unload();
    HudMeshBase::OnDestroy();
}

void HudImageMesh::DoGenerateMesh() {
    if (!_image) return;
    const Rect& pixels = _image->rect();
    const Vector2 size(
        _bindWidthToHudLayout ? _bindWidthToHudLayout->bounds().size().x : pixels.width * _height / pixels.height,
        _height);
    Rect uv = _image->outerUV();
    // Texture and quad are cut by the same fraction, so the image is cropped, not squeezed. A 200
    // by 100 sprite at height 50 is 100 wide; at 0.25 its quad is 25 wide and shows the left
    // quarter.
    uv.width *= percent();

    BeginMesh();
    SetBoundsSize(size);
    AddQuad({0, 0, size.x * percent(), size.y}, uv, color());
    // Uses the full size, so the left edge stays put as the percentage changes.
    EndMesh(-size * pivot());
}

}  // namespace Tavlo
