/*
 * Loads assets by id and shares one task for each id by reference count. The task's Load splits
 * the id and takes a reference on the bundle; its DoUpdate then waits for the bundle, and after it
 * for the asset request. With the last UnloadAsset the task gives its bundle back and the id is
 * forgotten.
 */
#include "loading/AssetLoadManager.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "loading/AssetBundleLoadManager.h"

namespace Tavlo {

using namespace Morvex;

void AssetLoadTask::Load() {
    // "Icon@UI/Main" gives the asset "Icon" and the bundle "ui/main"; only the bundle's name is
    // lowered.
    const auto parts = Strings::Split(_assetId, '@');
    _assetName = parts[0];
    if (const auto bundles = AssetBundleLoadManager::Instance()) {
        _assetBundleTask = bundles->LoadAssetBundle(parts.size() > 1 ? Strings::ToLower(parts[1]) : "");
    }
    if (!_assetBundleTask) Fail(fmt::format("AssetLoadTask:No Such AssetBundle!!assetId = {0}", _assetId));
}

void AssetLoadTask::DoUpdate() {
    if (!_assetBundleTask->Update()) return;
    // Requested once, and later polls go on with it. None comes back when the bundle failed or
    // does not contain the asset.
    if (!_assetLoadOper) _assetLoadOper = _assetBundleTask->LoadAssetAsync(_assetName, _assetType);
    if (!_assetLoadOper) return Fail(fmt::format("AssetLoadTask:No Such Asset !!assetId = {0}", _assetId));

    const bool finished = _assetLoadOper->Update();
    _progress = _assetLoadOper->progress();
    if (!finished) return;
    _asset = _assetLoadOper->asset();
    if (!_asset) Fail(_assetLoadOper->error());
    _assetLoadOper.reset();
    _done = true;
}

void AssetLoadTask::DoUnload() {
    // The request goes before the reference on the bundle that it was made from.
    _assetLoadOper.reset();
    _done = true;  // whoever still polls it finds no asset
    // Moved out of the member, so a second call has no bundle left to release.
    const auto bundleTask = std::move(_assetBundleTask);
    const auto bundles = AssetBundleLoadManager::Instance();
    if (bundleTask && bundles) bundles->UnloadAssetBundle(*bundleTask);
}

void AssetLoadTask::Fail(std::string error) {
    Log::Error("{}", error);
    _errorString = std::move(error);
    _done = true;
}

std::shared_ptr<AssetLoadTask> AssetLoadManager::LoadAsset(const std::string& assetId, ObjectType assetType) {
    auto task = FindLoadTask(assetId);
    if (!task) {
        // A task whose load fails stays in the map until its references are gone, so asking for
        // the id again until then gives the same failed task.
        task = _assetTaskDic[assetId] = std::make_shared<AssetLoadTask>(assetId, assetType);
        task->Load();
    }
    task->IncreaseRefCount();
    return task;
}

void AssetLoadManager::UnloadAsset(const std::string& assetId) {
    const auto task = FindLoadTask(assetId);
    if (!task || task->DecreaseRefCount() > 0) return;
    task->DoUnload();
    _assetTaskDic.erase(assetId);
}

std::shared_ptr<AssetLoadTask> AssetLoadManager::FindLoadTask(const std::string& assetId) const {
    const auto found = _assetTaskDic.find(assetId);
    return found == _assetTaskDic.end() ? nullptr : found->second;
}

}  // namespace Tavlo
