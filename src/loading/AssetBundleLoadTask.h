#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/LoadTaskBase.h"
#include "engine/assets/AssetRequest.h"
#include "engine/base/Background.h"

namespace Morvex {
class BundleFiles;
}

namespace Tavlo {

/// Fetches and opens one bundle. It is done when it and all that it depends on are open or have failed.
class AssetBundleLoadTask final : public LoadTaskBase {
public:
    explicit AssetBundleLoadTask(std::string assetBundleName) : _assetBundleName(std::move(assetBundleName)) {}

    void Load();
    /// Destroys the bundle with all that was loaded from it.
    void DoUnload();

    void AddDepend(const std::shared_ptr<AssetBundleLoadTask>& task) { _depends.push_back(task); }
    int GetDependsCount() const { return static_cast<int>(_depends.size()); }
    std::shared_ptr<AssetBundleLoadTask> GetDependByIndex(int index) const { return _depends.at(index).lock(); }

    const std::string& GetAssetBundleName() const { return _assetBundleName; }
    /// Null before it is done and after a failure.
    Morvex::AssetBundle* assetBundle() const { return IsDone() ? _assetBundle.get() : nullptr; }
    /// None without a bundle, or an asset of that name in it.
    std::optional<Morvex::AssetRequest> LoadAssetAsync(const std::string& assetName,
                                                       Morvex::ObjectType assetType) const;

private:
    void DoUpdate() override;

    /// Advances this bundle alone, and tells whether it is open or has failed.
    bool Open();
    std::string MakeLoadUrl() const;
    std::string MakeLoadUrlInRuntimeFiles() const;
    std::string MakeLoadUrlInStreamingAssets() const;

    std::string _assetBundleName;
    std::vector<std::weak_ptr<AssetBundleLoadTask>> _depends;  // weak, since bundles may depend on each other
    std::shared_ptr<LoadTaskBase> _downloadTask;
    Morvex::Pending<std::shared_ptr<Morvex::BundleFiles>> _loadRequest;
    std::shared_ptr<Morvex::AssetBundle> _assetBundle;
    bool _settled = false;
};

}  // namespace Tavlo
