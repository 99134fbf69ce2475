#pragma once

#include <string>
#include <unordered_map>

#include "core/containers/Pools.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "loading/LoadRequests.h"

namespace Tavlo {

class AssetLoadTask;

/// `go` is inactive, and none when the load failed.
using GameObjectLoadCallback =
    Morvex::Callback<void(Morvex::Ref<Morvex::GameObject> go, const std::string& assetId, int arg)>;

/// One request for an instance of a template.
class GameObjectLoadTask final : public LoadRequest<GameObjectLoadCallback> {
public:
    void Load(const Morvex::Ref<Morvex::Transform>& root, const std::string& assetId,
              const Morvex::Ref<Morvex::GameObject>& cachedGameObject, GameObjectLoadCallback loadCallback, int arg);
    /// Calls back; false when the request was cancelled.
    bool OnGameObjectLoaded();

    const std::string& GetAssetId() const { return _assetId; }
    const Morvex::Ref<Morvex::GameObject>& GetGameObject() const { return _gameObject; }

private:
    void DoUpdate() override;

    Morvex::Ref<Morvex::Transform> _root;
    std::string _assetId;
    int _loadCallbackArg = 0;
    Morvex::Ref<Morvex::GameObject> _gameObject;
    std::shared_ptr<AssetLoadTask> _assetLoadTask;
};

/// Makes instances of templates by asset id, and pools those that come back. Each instance, pooled or handed out,
/// stands for one reference on its asset; the receiver owns it until it calls Unload.
class GameObjectLoadManager final : public Morvex::Behaviour, public Morvex::SingleInstance<GameObjectLoadManager> {
public:
    /// Gives the load's serial; the callback runs in a later pass of the manager.
    int Load(const std::string& assetId, GameObjectLoadCallback loadCallback, int arg = 0);
    /// An instance that was destroyed meanwhile still gives its reference back. Giving it back again does nothing.
    void Unload(const std::string& assetId, const Morvex::Ref<Morvex::GameObject>& go, bool ifCache = false);
    void CancelLoad(int loadSerial) { _taskList.Cancel(loadSerial); }
    void ClearCache();

    const Morvex::Ref<Morvex::Transform>& cacheRoot() const { return _cacheRoot; }
    bool useCache() const { return _useCache; }
    void SetUseCache(bool useCache);
    int pendingCount() const { return _taskList.size(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Morvex::Ref<Morvex::GameObject> GetFromCache(const std::string& assetId);
    void PushCache(const std::string& assetId, const Morvex::Ref<Morvex::GameObject>& go);
    void DoUnload(const std::string& assetId, const Morvex::Ref<Morvex::GameObject>& go);

    LoadRequests<GameObjectLoadTask> _taskList;
    CachedAllocator<GameObjectLoadTask> _taskCache{256};
    std::unordered_map<std::string, std::vector<Morvex::Ref<Morvex::GameObject>>> _cacheDic;
    /// The instances that hold a reference; false for those that have come back into the pool.
    std::unordered_map<Morvex::Ref<Morvex::GameObject>, bool> _handedOut;
    Morvex::Ref<Morvex::Transform> _cacheRoot;
    bool _useCache = true;
};

}  // namespace Tavlo
