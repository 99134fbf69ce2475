/*
 * Shows a sprite by image id on the Image of the same object, and can mirror its mesh. Being
 * enabled or getting a new id starts a load through the lease, whose callback hands the sprite to
 * Show. ModifyMesh does the mirroring on the vertices it is given, so SetFlipX marks them dirty.
 */
#include "loading/AsyncImage.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void AsyncImage::Describe(Fields<AsyncImage>& fields) {
    fields.Add("_imageId", &AsyncImage::_imageId);
    fields.Add("_flipX", &AsyncImage::_flipX);
    fields.Add("_fitLanguageDirection", &AsyncImage::_fitLanguageDirection);
}

void AsyncImageGroup::Describe(Fields<AsyncImageGroup>& fields) {
    fields.Add("sprite", &AsyncImageGroup::sprite);
    fields.Add("imageId", &AsyncImageGroup::imageId);
}

Ref<Image> AsyncImage::image() const { return GetComponent<Image>(); }

void AsyncImage::AddRequiredComponents(GameObject& object) {
    MeshEffect::AddRequiredComponents(object);
    object.GetOrAddComponent<Image>();
}

void AsyncImage::OnCreate() { Show(nullptr); }

void AsyncImage::OnEnable() {
    MeshEffect::OnEnable();
    LoadImage();
}

void AsyncImage::OnDestroy() { UnloadImage(); }

void AsyncImage::SetImageId(const std::string& imageId) {
    if (imageId == _imageId) return;
    // The old image has to go first, because LoadImage does nothing while the lease is loading or
    // loaded.
    UnloadImage();
    _imageId = imageId;
    LoadImage();
}

void AsyncImage::SetFlipX(bool flipX) {
    _flipX = flipX;
    SetVerticesDirty();
}

void AsyncImage::LoadImage() {
    // An id that is set while this is disabled is only stored; OnEnable loads it later.
    if (IsLoaded() || IsLoading() || !isActiveAndEnabled() || _imageId.empty()) return;
    if (_imageId.find('@') == std::string::npos) return Log::Error("AsyncImage:Invalid Sprite Name :{0}", _imageId);
    _lease.Load(_imageId, [this](Ref<Sprite> sprite, const std::string&, Ref<Material>) { Show(sprite); });
}

void AsyncImage::UnloadImage() {
    // The Image lets go of the sprite before the lease on it is released.
    Show(nullptr);
    _lease.Release();
}

void AsyncImage::Show(const Ref<Sprite>& sprite) const {
    if (const auto shown = image()) {
        shown->SetSprite(sprite);
        shown->SetEnabled(static_cast<bool>(sprite));
    }
}

void AsyncImage::ModifyMesh(VertexList& mesh) {
    if (!enabled() || !_flipX || mesh.vertices.empty()) return;
    // The two vertices are copies, so the bounds stay put while the loop below moves the mesh.
    const auto [left, right] = std::ranges::minmax(mesh.vertices, {}, [](const UIVertex& v) { return v.position.x; });
    // Mirrors about the middle of the mesh, which keeps its extent: between 10 and 30, an x of 12
    // becomes 28.
    for (UIVertex& vertex : mesh.vertices) vertex.position.x = left.position.x + right.position.x - vertex.position.x;
}

}  // namespace Tavlo
