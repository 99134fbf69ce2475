#pragma once

#include <string>
#include <unordered_map>

#include "core/containers/Pools.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"
#include "loading/LoadRequests.h"

namespace Morvex {
class Material;
class Sprite;
}  // namespace Morvex

namespace Tavlo {

class AssetLoadTask;

/// `image` and `mat` are none when the load failed.
using ImageLoadCallback = Morvex::Callback<void(Morvex::Ref<Morvex::Sprite> image, const std::string& imageId,
                                                Morvex::Ref<Morvex::Material> mat)>;

/// One atlas in use. It owns a material for each of the atlas's textures; the sprites are the bundle's.
class AtlasLoadTask final : public LoadTaskBase {
public:
    explicit AtlasLoadTask(std::string assetId) : _assetId(std::move(assetId)) {}

    void Load();
    void Unload();
    Morvex::Ref<Morvex::Sprite> GetSprite(const std::string& spriteName) const;
    Morvex::Ref<Morvex::Material> GetMaterial(const Morvex::Sprite& sprite);

private:
    void DoUpdate() override;

    std::string _assetId;
    std::shared_ptr<AssetLoadTask> _assetTask;
    std::unordered_map<Morvex::Ref<Morvex::Object>, Morvex::Ref<Morvex::Material>> _matDic;
};

/// One request for a sprite.
class ImageLoadTask final : public LoadRequest<ImageLoadCallback> {
public:
    void Load(const std::string& imageId, std::string_view spriteName, ImageLoadCallback callback,
              std::shared_ptr<AtlasLoadTask> atlasLoadTask);
    /// True when a sprite has gone to a receiver.
    bool OnImageLoaded();
    const std::string& GetImageId() const { return _imageId; }

private:
    void DoUpdate() override;

    std::string _imageId;
    std::string _spriteName;
    std::shared_ptr<AtlasLoadTask> _atlasLoadTask;
    Morvex::Ref<Morvex::Sprite> _image;
    Morvex::Ref<Morvex::Material> _mat;
};

/// Loads sprites by image id, "sprite@path/of/atlas". A delivered sprite keeps its atlas loaded until the receiver
/// calls Unload; after a failed or cancelled load there is nothing to give back.
class ImageLoadManager final : public Morvex::Behaviour, public Morvex::SingleInstance<ImageLoadManager> {
public:
    /// Gives the load's serial; the callback runs in a later pass of the manager.
    int Load(const std::string& imageId, ImageLoadCallback loadCallback);
    void Unload(const std::string& imageId);
    void CancelLoad(int serial) { _imageTaskList.Cancel(serial); }

private:
    void OnCreate() override { s_Instance = this; }
    void OnUpdate() override;
    void OnDestroy() override;

    std::shared_ptr<ImageLoadTask> StartLoadTask(const std::string& imageId, ImageLoadCallback loadCallback);
    std::shared_ptr<AtlasLoadTask> LoadAtlas(const std::string& atlasAssetId);
    void UnloadAtlas(const std::string& atlasAssetId);

    LoadRequests<ImageLoadTask> _imageTaskList;
    CachedAllocator<ImageLoadTask> _taskCache{100};
    std::unordered_map<std::string, std::shared_ptr<AtlasLoadTask>> _atlasTaskDic;
};

/// A component's claim on one sprite: a pending load or a delivered reference, given back by Release or at its end.
class ImageLease {
public:
    ImageLease() = default;
    ImageLease(const ImageLease&) = delete;
    ~ImageLease() { Release(); }

    /// Gives back what it holds first. The callback never runs after Release.
    void Load(const std::string& imageId, ImageLoadCallback onLoaded);
    void Release();

    bool IsLoading() const { return _loadSerial != 0; }
    bool IsLoaded() const { return !_heldId.empty(); }

private:
    int _loadSerial = 0;
    std::string _heldId;
};

}  // namespace Tavlo
