/*
 * Delivers sprites with a matching material by image id, loading the whole atlas behind them. The
 * id is split into a sprite name and an atlas asset id, and requests for the same atlas share one
 * AtlasLoadTask, which counts them. OnUpdate polls the requests, which in turn poll their atlas,
 * and gives the count back when no sprite reached a receiver. When the count runs out, the atlas
 * is unloaded and its materials are destroyed. ImageLease keeps one such claim for a component, as
 * a pending serial or a delivered id.
 */
#include "loading/ImageLoadManager.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "loading/AssetLoadManager.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr char kSeparators[] = "@/";

/// "ok@ui/atlas/common" lies in the atlas "common@ui/atlas/common".
std::string MakeAssetIdFromSpriteIdParts(std::string_view imageId) {
    const size_t first = imageId.find_first_of(kSeparators);
    if (first == std::string_view::npos) return "";
    // The name after the last separator comes first, then the whole path with slashes. Both
    // "ok@ui/icons" and "ok/ui@icons" give "icons@ui/icons", and so share one atlas.
    return fmt::format("{}@{}", imageId.substr(imageId.find_last_of(kSeparators) + 1),
                       Strings::ReplaceAll(imageId.substr(first + 1), "@", "/"));
}

}  // namespace

void AtlasLoadTask::Load() {
    _assetTask = AssetLoadManager::Instance()->LoadAsset(_assetId, ObjectType::Of<SpriteAtlas>());
}

void AtlasLoadTask::DoUpdate() { _done = _assetTask->Update(); }

void AtlasLoadTask::Unload() {
    for (const auto& [texture, material] : std::exchange(_matDic, {})) Destroy(material);
    if (const auto assets = AssetLoadManager::Instance()) assets->UnloadAsset(_assetId);
}

Ref<Sprite> AtlasLoadTask::GetSprite(const std::string& spriteName) const {
    const auto atlas = _assetTask->GetAsset().As<SpriteAtlas>();
    // An atlas that did not load gives no sprite, which ImageLoadTask then reports as a failed
    // image.
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

Ref<Material> AtlasLoadTask::GetMaterial(const Sprite& sprite) {
    // The lookup adds an empty entry for a new texture, filled just below. Sprites on the same
    // texture therefore share one material.
    Ref<Material>& material = _matDic[sprite.texture()];
    if (!material) {
        material = Material::New("Tavlo/UI/Default");
        material->SetMainTexture(sprite.texture());
    }
    return material;
}

void ImageLoadTask::Load(const std::string& imageId, std::string_view spriteName, ImageLoadCallback callback,
                         std::shared_ptr<AtlasLoadTask> atlasLoadTask) {
    _imageId = imageId;
    _spriteName = spriteName;
    _atlasLoadTask = std::move(atlasLoadTask);
    Start(std::move(callback));
}

void ImageLoadTask::DoUpdate() {
    if (!_atlasLoadTask->Update()) return;
    _image = _atlasLoadTask->GetSprite(_spriteName);
    _mat = _image ? _atlasLoadTask->GetMaterial(*_image) : nullptr;
    if (!_image) {
        _errorString = fmt::format("ImageLoadTask:Load Image Failed!!imageId = {0}", _imageId);
        Log::Error("{}", *_errorString);
    }
    // This drops only the pointer. The atlas stays counted until the manager's Unload.
    _atlasLoadTask.reset();
    _done = true;
}

// Delivery comes first, so a receiver hears of a failure too. Both a failed and a cancelled
// request give false, which makes OnUpdate return the atlas count.
bool ImageLoadTask::OnImageLoaded() { return Deliver(_image, _imageId, _mat) && !_errorString; }

int ImageLoadManager::Load(const std::string& imageId, ImageLoadCallback loadCallback) {
    if (!loadCallback) {
        Log::Error("AssetBundleLoadTask:No Load Callback!!");
        return 0;
    }
    return _imageTaskList.Add(StartLoadTask(imageId, std::move(loadCallback)));
}

// The atlas is worked out from the image id again, so callers must pass the id they loaded with.
void ImageLoadManager::Unload(const std::string& imageId) { UnloadAtlas(MakeAssetIdFromSpriteIdParts(imageId)); }

void ImageLoadManager::OnUpdate() {
    _imageTaskList.Update([this](std::shared_ptr<ImageLoadTask> task) {
        if (!task->OnImageLoaded()) Unload(task->GetImageId());
        _taskCache.Free(std::move(task));
    });
}

void ImageLoadManager::OnDestroy() {
    // Atlases go whatever their counts are. The map is emptied first, so an Unload arriving
    // meanwhile finds nothing to release twice.
    for (const auto& [assetId, atlas] : std::exchange(_atlasTaskDic, {})) atlas->Unload();
}

std::shared_ptr<ImageLoadTask> ImageLoadManager::StartLoadTask(const std::string& imageId,
                                                               ImageLoadCallback loadCallback) {
    const auto task = _taskCache.Alloc();
    // An id without a separator is taken whole as the sprite name.
    task->Load(imageId, std::string_view(imageId).substr(0, imageId.find_first_of(kSeparators)),
               std::move(loadCallback), LoadAtlas(MakeAssetIdFromSpriteIdParts(imageId)));
    return task;
}

std::shared_ptr<AtlasLoadTask> ImageLoadManager::LoadAtlas(const std::string& atlasAssetId) {
    auto found = _atlasTaskDic.find(atlasAssetId);
    if (found == _atlasTaskDic.end()) {
        const auto atlas = std::make_shared<AtlasLoadTask>(atlasAssetId);
        atlas->Load();
        found = _atlasTaskDic.emplace(atlasAssetId, atlas).first;
    }
    // A new atlas is counted here as well: two loads from it start one asset load but raise the
    // count twice.
    found->second->IncreaseRefCount();
    return found->second;
}

void ImageLoadManager::UnloadAtlas(const std::string& atlasAssetId) {
    const auto found = _atlasTaskDic.find(atlasAssetId);
    if (found == _atlasTaskDic.end() || found->second->DecreaseRefCount() > 0) return;
    found->second->Unload();
    _atlasTaskDic.erase(found);
}

void ImageLease::Load(const std::string& imageId, ImageLoadCallback onLoaded) {
    // The old claim has to go first, as the lease has room for only one serial and one id.
    Release();
    _loadSerial = ImageLoadManager::Instance()->Load(
        imageId, [this, onLoaded](Ref<Sprite> image, const std::string& id, Ref<Material> mat) {
            // Both fields are settled before onLoaded runs, so that it may call Load or Release on
            // this lease. A failed load leaves no id, and so nothing to give back.
            _loadSerial = 0;
            if (image) _heldId = id;
            onLoaded(image, id, mat);
        });
}

void ImageLease::Release() {
    // A manager that has ended makes no more callbacks and has let go of everything.
    if (const auto images = ImageLoadManager::Instance()) {
        if (IsLoading()) images->CancelLoad(_loadSerial);
        if (IsLoaded()) images->Unload(_heldId);
    }
    // With both fields cleared, a further Release, such as the destructor's, does nothing.
    _loadSerial = 0;
    _heldId.clear();
}

}  // namespace Tavlo
