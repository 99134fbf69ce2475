#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"
#include "loading/AssetBundleLoadTask.h"

namespace Tavlo {

/// Shares the bundles of the manifest by reference count, each in the variant of the current language.
class AssetBundleLoadManager final : public Morvex::Behaviour, public Morvex::SingleInstance<AssetBundleLoadManager> {
public:
    /// Adds a reference for the caller. Null, with a logged error, for a name that the manifest does not list.
    std::shared_ptr<AssetBundleLoadTask> LoadAssetBundle(const std::string& abName);
    /// With its last reference the bundle goes, and then gives back its dependencies. An extra release is ignored.
    void UnloadAssetBundle(AssetBundleLoadTask& task);

    /// These two take a name with its variant, as the manifest has it.
    bool HasAssetBundle(const std::string& abName) const { return _manifest.bundles.contains(abName); }
    std::shared_ptr<AssetBundleLoadTask> FindLoadTask(const std::string& abName) const;
    size_t taskCount() const { return _assetBundleTaskDic.size(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void LoadManifest();
    std::optional<std::string> RemapVariant(const std::string& abName) const;
    std::shared_ptr<AssetBundleLoadTask> StartNewLoadTask(const std::string& abName);
    void LoadDepends(AssetBundleLoadTask& task);
    void UnloadDepends(const AssetBundleLoadTask& task);

    Morvex::AssetBundleManifest _manifest;
    std::unordered_map<std::string, std::shared_ptr<AssetBundleLoadTask>> _assetBundleTaskDic;
};

}  // namespace Tavlo
