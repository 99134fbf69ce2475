/*
 * Answers each load with an inactive instance, either from the pool for its asset id or newly made
 * once the asset has loaded. Requests are polled in OnUpdate and delivered when done; an instance
 * whose request was cancelled goes to the pool instead. The asset reference travels with the
 * instance through pool and receiver until DoUnload destroys the one and gives back the other. The
 * flags in _handedOut tell a first return from a repeated one.
 */
#include "loading/GameObjectLoadManager.h"

#include "engine/scene/Hierarchy.h"
#include "engine/scene/LastingObject.h"
#include "engine/scene/ObjectStore.h"
#include "loading/AssetLoadManager.h"

namespace Tavlo {

using namespace Morvex;

namespace {

bool IsUsable(const Ref<GameObject>& go) { return go && !Service<ObjectStore>().IsDoomed(*go); }

}  // namespace

void GameObjectLoadTask::Load(const Ref<Transform>& root, const std::string& assetId,
                              const Ref<GameObject>& cachedGameObject, GameObjectLoadCallback loadCallback, int arg) {
    const auto assets = AssetLoadManager::Instance();
    _root = root;
    _assetId = assetId;
    _gameObject = cachedGameObject;
    _loadCallbackArg = arg;
    // A pooled instance brings its own reference, which also serves should the instance be gone by its delivery.
    _assetLoadTask =
        _gameObject ? assets->FindLoadTask(assetId) : assets->LoadAsset(assetId, ObjectType::Of<GameObject>());
    // Tasks are reused, so Start also clears the error and done flag of the previous run and draws
    // a new serial.
    Start(std::move(loadCallback));
}

void GameObjectLoadTask::DoUpdate() {
    // A pooled instance that is still usable finishes the task without touching the asset. One
    // that died while the request waited is replaced by a new instance.
    if (!IsUsable(_gameObject)) {
        if (_assetLoadTask && !_assetLoadTask->Update()) return;
        const auto original = _assetLoadTask ? _assetLoadTask->GetAsset().As<GameObject>() : nullptr;
        _gameObject = nullptr;
        if (original) Guarded([&] { _gameObject = Instantiate(*original, _root); });
        // Deactivating can run hooks that destroy the instance, so it is tested again afterwards
        // instead of in an else branch.
        if (_gameObject) _gameObject->SetActive(false);
        if (!_gameObject) {
            _errorString = fmt::format("Load GameObject Failed!!assetId = {0}", _assetId);
            Log::Error("{}", *_errorString);
        }
    }
    _assetLoadTask.reset();
    _done = true;
}

bool GameObjectLoadTask::OnGameObjectLoaded() { return Deliver(_gameObject, _assetId, _loadCallbackArg); }

void GameObjectLoadManager::OnCreate() {
    s_Instance = this;
    _cacheRoot = NewLastingObject("GameObjectLoadCacheRoot")->transform();
}

void GameObjectLoadManager::OnDestroy() {
    ClearCache();
    if (_cacheRoot) Destroy(_cacheRoot->gameObject());
}

int GameObjectLoadManager::Load(const std::string& assetId, GameObjectLoadCallback loadCallback, int arg) {
    if (!loadCallback) {
        Log::Error("No Load Callback!!");
        // Serials start at 1, so 0 never names a load.
        return 0;
    }
    auto task = _taskCache.Alloc();
    task->Load(_cacheRoot, assetId, GetFromCache(assetId), std::move(loadCallback), arg);
    return _taskList.Add(std::move(task));
}

void GameObjectLoadManager::OnUpdate() {
    _taskList.Update([this](std::shared_ptr<GameObjectLoadTask> task) {
        if (task->errorString()) {
            // Given back first, so that a receiver that asks again starts a new attempt.
            DoUnload(task->GetAssetId(), nullptr);
            task->OnGameObjectLoaded();
        } else {
            // The mark is set before the callback, because the receiver may call Unload from
            // inside it.
            _handedOut[task->GetGameObject()] = true;
            if (!task->OnGameObjectLoaded()) Unload(task->GetAssetId(), task->GetGameObject(), true);
        }
        _taskCache.Free(std::move(task));
    });
}

void GameObjectLoadManager::Unload(const std::string& assetId, const Ref<GameObject>& go, bool ifCache) {
    const auto known = _handedOut.find(go);
    // The first return reads true and leaves false behind; a second one reads false and ends below
    // without effect.
    const bool handedOut = known != _handedOut.end() && std::exchange(known->second, false);
    if (!handedOut) {
        if (!go) return Log::Error("GameObjectLoadManager.Unload:go is null!!!");
        // Taken back twice, it would go to two receivers or cost another instance its reference.
        if (known != _handedOut.end() || !IsUsable(go)) return;
    }
    if (ifCache && _useCache && _cacheRoot && go && !go->IsBeingDestroyed()) {
        PushCache(assetId, go);
    } else {
        DoUnload(assetId, go);
    }
}

void GameObjectLoadManager::ClearCache() {
    for (auto& [assetId, pool] : _cacheDic) {
        // References are given back one by one: three pooled instances of an asset mean three
        // calls of UnloadAsset.
        for (const Ref<GameObject>& go : pool) DoUnload(assetId, go);
        pool.clear();
    }
}

void GameObjectLoadManager::SetUseCache(bool useCache) {
    _useCache = useCache;
    // Instances still with receivers are not touched here; they are destroyed when they come back,
    // as Unload then skips the pool.
    if (!useCache) ClearCache();
}

Ref<GameObject> GameObjectLoadManager::GetFromCache(const std::string& assetId) {
    const auto found = _cacheDic.find(assetId);
    if (found == _cacheDic.end()) return nullptr;
    // The instance returned last is taken first. Dead ones met on the way are dropped, and their
    // references go back with them.
    for (auto& pool = found->second; !pool.empty();) {
        const Ref<GameObject> go = std::move(pool.back());
        pool.pop_back();
        if (IsUsable(go)) return go;
        DoUnload(assetId, go);
    }
    return nullptr;
}

void GameObjectLoadManager::PushCache(const std::string& assetId, const Ref<GameObject>& go) {
    // Deactivating runs hooks, which may destroy the instance or change what the arguments refer to.
    auto& pool = _cacheDic[assetId];
    const Ref<GameObject> instance = go;
    instance->SetActive(false);
    if (instance) instance->transform()->SetParent(_cacheRoot, false);
    // Even an instance destroyed by its own hooks is kept, so that GetFromCache or ClearCache
    // later gives back its reference.
    pool.push_back(instance);
}

void GameObjectLoadManager::DoUnload(const std::string& assetId, const Ref<GameObject>& go) {
    _handedOut.erase(go);
    Destroy(go);
    // The asset manager may have ended before this one, and then there is nobody to give the
    // reference to.
    if (const auto assets = AssetLoadManager::Instance()) assets->UnloadAsset(assetId);
}

}  // namespace Tavlo
