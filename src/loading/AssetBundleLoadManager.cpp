/*
 * Hands out bundle load tasks that are shared by reference count and kept under the name with its
 * variant. LoadAssetBundle maps the name to one that the manifest lists, finds or starts its task
 * and adds a reference. A new task loads its dependencies the same way, so it holds a reference on
 * each of them. UnloadAssetBundle goes the way back: the last release removes the task and then
 * releases its dependencies.
 */
#include "loading/AssetBundleLoadManager.h"

#include "core/AppConst.h"
#include "core/utility/Language.h"
#include "core/utility/Paths.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// A name without an extension gets the variant appended: "icons" with "en" becomes "icons.en".
std::string WithVariant(const std::string& abName, std::string_view variant) {
    const std::string extension = Path::GetExtension(abName);
    return fmt::format("{}.{}", extension.empty() ? abName : Strings::ReplaceAll(abName, extension, ""), variant);
}

std::string MakeAbNameWithVariantForLangs(const std::string& abName) {
    return WithVariant(abName, Utility::GetLangs());
}

std::string MakeAbNameWithDefaultVariant(const std::string& abName) {
    return WithVariant(abName, AppConst::Get().DefaultAssetBundleExt);
}

}  // namespace

void AssetBundleLoadManager::OnCreate() {
    s_Instance = this;
    LoadManifest();
}

void AssetBundleLoadManager::OnDestroy() {
    // The map is emptied first and the counts are not asked. A release that comes later finds no
    // live task and does nothing.
    for (const auto& [name, task] : std::exchange(_assetBundleTaskDic, {})) task->DoUnload();
}

void AssetBundleLoadManager::LoadManifest() {
    const std::string path = Path::Combine(Utility::GetRuntimeFilesPath(), AppConst::Get().AssetBundleManifestName);
    try {
        _manifest = AssetBundleManifest::Load(path);
    } catch (const Error&) {
        // An application of scripts alone has no manifest. Each request for a bundle reports that it is not listed.
    }
}

std::optional<std::string> AssetBundleLoadManager::RemapVariant(const std::string& abName) const {
    // The order matters: the bundle of the current language wins over the default one.
    for (const std::string& name : {MakeAbNameWithVariantForLangs(abName), MakeAbNameWithDefaultVariant(abName)}) {
        if (HasAssetBundle(name)) return name;
    }
    Log::Error("AssetBundleLoadManager:LoadAssetBundle Failed !!No Such AssetBundle!!abName = {0}", abName);
    return std::nullopt;
}

std::shared_ptr<AssetBundleLoadTask> AssetBundleLoadManager::FindLoadTask(const std::string& abName) const {
    const auto found = _assetBundleTaskDic.find(abName);
    return found == _assetBundleTaskDic.end() ? nullptr : found->second;
}

std::shared_ptr<AssetBundleLoadTask> AssetBundleLoadManager::LoadAssetBundle(const std::string& abName) {
    const auto mapped = RemapVariant(abName);
    if (!mapped) return nullptr;
    auto task = FindLoadTask(*mapped);
    if (!task) task = StartNewLoadTask(*mapped);
    task->IncreaseRefCount();
    return task;
}

std::shared_ptr<AssetBundleLoadTask> AssetBundleLoadManager::StartNewLoadTask(const std::string& abName) {
    const auto task = std::make_shared<AssetBundleLoadTask>(abName);
    _assetBundleTaskDic[abName] = task;  // first, so that a cycle finds it
    LoadDepends(*task);
    task->Load();
    return task;
}

void AssetBundleLoadManager::LoadDepends(AssetBundleLoadTask& task) {
    // The task's name came from RemapVariant, so the manifest lists it and at() does not throw.
    for (const std::string& name : _manifest.bundles.at(task.GetAssetBundleName()).dependencies) {
        // A dependency that is not listed is logged and left out, and the bundle still loads.
        if (const auto depend = LoadAssetBundle(name)) task.AddDepend(depend);
    }
}

void AssetBundleLoadManager::UnloadAssetBundle(AssetBundleLoadTask& task) {
    const auto live = FindLoadTask(task.GetAssetBundleName());
    // A task that has left the map is ignored, even when a newer one has taken its name, and its
    // count is not touched.
    if (live.get() != &task || task.DecreaseRefCount() > 0) return;
    task.DoUnload();
    // Erased before the dependencies are released, so that a cycle leading back here finds no task
    // and ends. The task itself lives on through "live", since UnloadDepends still reads it.
    _assetBundleTaskDic.erase(task.GetAssetBundleName());
    UnloadDepends(task);
}

void AssetBundleLoadManager::UnloadDepends(const AssetBundleLoadTask& task) {
    for (int i = 0; i < task.GetDependsCount(); ++i) {
        if (const auto depend = task.GetDependByIndex(i)) UnloadAssetBundle(*depend);
    }
}

}  // namespace Tavlo
