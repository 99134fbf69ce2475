/*
 * Renders, crops, downloads and saves photos below the runtime files folder. Cropping draws a
 * texture into a temporary target and reads that back, and the result is encoded as a JPEG. Names
 * pass through `MakePathInside` before a file is written. Downloads share one loader on the
 * "AppRoot" object: a function given by the caller turns its texture and bytes into the file's
 * content, and the receiver then gets a path or empty text.
 */
#include "media/gallery/Photos.h"

#include "core/utility/Files.h"
#include "core/utility/Paths.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/http/Url.h"
#include "engine/postprocess/PostProcessLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/video/Framing.h"
#include "loading/RawImageExtension.h"
#include "loading/Texture2DLoader.h"
#include "media/gallery/Scoped.h"

namespace Tavlo::Utility {

using namespace Morvex;

namespace {

std::string InRuntimeFiles(std::string_view folder, std::string_view fileName) {
    return MakePathInside(fmt::format("{}/{}", GetRuntimeFilesPath(), folder), fileName);
}

std::string TempPhotoPath(std::string_view fileName) { return InRuntimeFiles("TempPhotos", fileName); }

// Returns the path it was given, so that callers can write and answer in one expression.
std::string Written(const std::string& path, ByteSpan content) {
    ForceWriteAllBytes(path, content);
    return path;
}

void RenderPhotoLayer(const Camera& baseCamera, const char* name, Color background, const Ref<RenderTexture>& target) {
    // The camera's object is gone as soon as this returns, so the next pass starts without it.
    const Scoped object(GameObject::New(name, baseCamera.transform()));
    const auto camera = object->AddComponent<Camera>();
    camera->fieldOfView = baseCamera.fieldOfView;
    camera->cullingMask = Layers::GetMask({"UIPhoto"});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    camera->targetTexture = target;
    target->SetFilterMode(FilterMode::Point);

    const auto effects = object->AddComponent<PostProcessLayer>();
    effects->volumeTrigger = object->transform();
    effects->volumeLayer = camera->cullingMask;
    effects->Init(PostProcessResources::Load("PostProcessResources"));
    camera->Render();
}

/// The last segment of the path, decoded. Folders that only the decoding brings to light are dropped too.
std::string FileNameOf(std::string_view url) {
    // The query is cut off before decoding, or an encoded "?" in the name would end it early. The
    // folders are dropped after decoding: "x/a%2Fb.png?s=1" becomes "x/a%2Fb.png", then
    // "x/a/b.png", and gives "b.png".
    return Path::GetFileName(Path::WithSlashes(Url::Unescape(url.substr(0, url.find_first_of("?#")))));
}

void Download(const std::string& url, Callback<Bytes(Texture&, const Bytes& file)> content,
              ImagePathCallback onLoadComplete) {
    // Each download gets this same loader, whose new load stops the one before.
    const auto loader = GameObject::FindWithTag("AppRoot")->GetOrAddComponent<Texture2DLoader>();
    loader->LoadUrlImage(url, [=](Ref<Texture2D> texture, const std::optional<Bytes>& file) {
        std::string path;
        try {
            // The loader gives both texture and bytes or neither, so the texture's presence also
            // vouches for `file`.
            if (texture) path = WriteTempPhoto(FileNameOf(url), content(*texture, *file));
        } catch (const Error& error) {
            Log::Error("The downloaded picture cannot be saved: {}", error.what());
        }
        // The texture belongs to this receiver and has served its purpose once the content is
        // made.
        Destroy(texture);
        // Called outside the `try`, so an error thrown by the receiver is not logged as a failed
        // save. After a failure the path is still empty.
        onLoadComplete(path);
    });
}

}  // namespace

// For a 100 by 100 target, a 400 by 300 texture keeps its middle 300 by 300 and loses 50 columns
// on either side.
Picture CoverCrop(Texture& texture, int width, int height) {
    const TemporaryTexture target(width, height);
    DrawFramed(&texture, target.get(), VideoAspectRatio::FitOutside);
    return Graphics::ReadBack(target.get());
}

Bytes AutoFillSetTexSize(Texture& texture, int width, int height) {
    Log::Info("{}    {}", width, height);
    return CoverCrop(texture, width, height).EncodeJpeg();
}

Ref<Texture2D> TextureToTexture2D(Texture& texture) { return Create<Texture2D>(Graphics::ReadBack(&texture)); }

std::string WriteTempPhoto(const std::string& fileName, ByteSpan content) {
    return Written(TempPhotoPath(fileName), content);
}

std::string PhotoShot(Camera& baseCamera, int width, int height, const std::string& saveName) {
    // Comes first, so that a refused name throws while the camera is still enabled.
    const std::string path = InRuntimeFiles("Photos", saveName);
    baseCamera.SetEnabled(false);
    const TemporaryTexture black(width, height, 24), white(width, height, 24, RenderTextureFormat::R8);
    const TemporaryTexture result(width, height);
    // Declared after the temporary textures and so destroyed before them: the render state is put
    // back while they still exist.
    const RenderStateScope restore;
    // The two passes differ in their background, and the blend material gets both results to
    // combine.
    RenderPhotoLayer(baseCamera, "BlackCamera", Colors::kBlack, black.get());
    RenderPhotoLayer(baseCamera, "WhiteCamera", Colors::kWhite, white.get());

    const Scoped blend(Material::New("Tavlo/UI/UIModelBlend"));
    blend->SetTexture("_BlackTex", black.get());
    blend->SetTexture("_WhiteTex", white.get());
    Graphics::Blit(black.get(), result.get(), blend.get());
    return Written(path, Graphics::ReadBack(result.get()).EncodeJpeg());
}

std::string SaveRawImageToJPG(const Transform& transform, const std::string& fileName, int width, int height) {
    // The ending is added whatever the name holds: "a" gives "a.jpg", and "a.jpg" gives
    // "a.jpg.jpg".
    const std::string path = TempPhotoPath(fileName) + ".jpg";
    const auto widget = transform.GetComponent<RawImageExtension>();
    // The extension widget takes precedence, and the plain raw image is asked only where there is
    // none.
    const Ref<Texture> shown = widget ? widget->texture() : transform.GetComponent<RawImage>()->texture();
    if (!shown) return "";
    const Scoped copy(TextureToTexture2D(*shown));
    return Written(path, AutoFillSetTexSize(*copy.get(), width, height));
}

void downloadImage(const std::string& url, ImagePathCallback onLoadComplete) {
    // The file is stored byte for byte as it arrived, without a second encoding. The texture goes
    // unused here.
    Download(url, [](Texture&, const Bytes& file) { return file; }, std::move(onLoadComplete));
}

void downloadImageToFillSize(const std::string& url, int width, int height, ImagePathCallback onLoadComplete) {
    Download(
        url, [=](Texture& texture, const Bytes&) { return AutoFillSetTexSize(texture, width, height); },
        std::move(onLoadComplete));
}

}  // namespace Tavlo::Utility
