/*
 * UrlImage borrows textures from the shared loader and remembers either the serial of a pending
 * request or that it holds a reference, so that UnloadImage knows what to give back. AlbumImage
 * loads a local picture and destroys the texture itself.
 */
#include "media/pictures/UrlImage.h"

#include "engine/graphics/Texture2D.h"
#include "loading/RemoteTextureLoadManager.h"
#include "media/gallery/AlbumUtils.h"

namespace Tavlo {

using namespace Morvex;

void UrlImage::StartLoadImage() {
    const std::string url = path();
    if (url.empty()) return onLoadEnd(url, nullptr);
    onLoadBegin(url);
    if (!isActiveAndEnabled() || url != path()) return;  // the callback has had other plans

    // The same path may be set again while it loads, and only one request can be given back.
    UnloadImage();
    _loadSerial = RemoteTextureLoadManager::Instance()->Load(url, [self = Ref(this)](Ref<Texture2D> loaded) {
        if (self) self->OnTextureLoaded(loaded);
    });
}

void UrlImage::OnTextureLoaded(const Ref<Texture2D>& loaded) {
    _loadSerial = 0;
    // A failed load brings no texture, so there is no reference to return later.
    _holdsReference = static_cast<bool>(loaded);
    SetTexture(loaded);
    onLoadEnd(std::string(path()), loaded);
}

void UrlImage::UnloadImage() {
    if (const auto loader = RemoteTextureLoadManager::Instance()) {
        if (_loadSerial > 0) loader->CancelLoad(_loadSerial);
        // The reference is returned by path, so path() must still be the one that was loaded.
        if (_holdsReference) loader->Unload(path());
    }
    _loadSerial = 0;
    _holdsReference = false;
    SetTexture(nullptr);
}

void AlbumImage::StartLoadImage() {
    if (path().empty()) return;
    // The old texture is destroyed once the new one has taken its place in _loaded, so loading
    // again leaves none behind.
    DestroyImmediate(std::exchange(_loaded, AlbumUtils::LoadImageAtPath(path())));
    SetTexture(_loaded);
}

void AlbumImage::UnloadImage() {
    DestroyImmediate(_loaded);
    SetTexture(nullptr);
}

}  // namespace Tavlo
