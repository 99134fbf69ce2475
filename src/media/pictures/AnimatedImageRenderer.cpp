/*
 * Plays animated pictures: StartLoadImage gets a decoder for the format from MakeDecoder, and
 * OnUpdate moves the newest decoded frame into one texture, made with the first frame and refilled
 * after that. GifImage goes another way and passes its URL to a GifPlayer once onLoadBegin has
 * run.
 */
#include "media/pictures/AnimatedImageRenderer.h"

#include "core/utility/Paths.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/video/GifPlayer.h"
#include "media/pictures/AnimatedImageDecoder.h"

namespace Tavlo {

using namespace Morvex;

// Defined here because the unique_ptr needs the complete AnimatedImageDecoder to delete it, and
// the header merely declares that type.
AnimatedImageRenderer::AnimatedImageRenderer() = default;
AnimatedImageRenderer::~AnimatedImageRenderer() = default;

void AnimatedImageRenderer::StartLoadImage() {
    if (path().empty()) return;
    _decoder = MakeDecoder(Utility::MakeSeparateResourcePath(path()));
    _decoder->Start();
}

void AnimatedImageRenderer::UnloadImage() {
    // The widget lets go of the texture before it is destroyed.
    if (texture()) SetTexture(nullptr);
    DestroyImmediate(_decodedTex);
    _decoder.reset();
}

void AnimatedImageRenderer::OnUpdate() {
    if (!_decoder || !_decoder->HasFrame()) return;
    // Of several that have queued up, only the last could be seen.
    Picture frame;
    while (_decoder->HasFrame()) frame = _decoder->PopFrame();
    if (_decodedTex) return _decodedTex->SetPicture(std::move(frame));
    _decodedTex = Create<Texture2D>(std::move(frame));
    SetTexture(_decodedTex);
}

std::unique_ptr<AnimatedImageDecoder> GifImageRenderer::MakeDecoder(const std::string& fullPath) const {
    return std::make_unique<GifImageDecoder>(path(), fullPath);
}

std::unique_ptr<AnimatedImageDecoder> WebPImageRenderer::MakeDecoder(const std::string& fullPath) const {
    return std::make_unique<WebPImageDecoder>(path(), fullPath);
}

void WebPImageRenderer::ModifyMesh(VertexList& mesh) {
    RawImageExtension::ModifyMesh(mesh);
    // Runs after the base has had its turn with the mesh; 0 becomes 1, and 0.25 becomes 0.75.
    for (UIVertex& vertex : mesh.vertices) vertex.uv0.y = 1 - vertex.uv0.y;
}

void GifImage::Describe(Fields<GifImage>& fields) { fields.Add("url", &GifImage::_url); }
void GifImage::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<GifPlayer>(); }
Ref<GifPlayer> GifImage::gifPlayer() const { return GetComponent<GifPlayer>(); }

void GifImage::SetUrl(const std::string& url) {
    _url = url;
    if (isActiveAndEnabled()) OnEnable();
}

void GifImage::OnEnable() {
    // The callback may call SetUrl, so a copy is kept to compare. If it turns "a" into "b", the
    // inner call has dealt with "b", and the outer one ends without loading "a".
    const std::string url = _url;
    if (url.empty()) return onLoadEnd(url, std::nullopt);
    onLoadBegin(url);
    if (isActiveAndEnabled() && url == _url) gifPlayer()->SetGifFromUrl(url);
}

}  // namespace Tavlo
