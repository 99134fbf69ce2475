#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/LoadTaskBase.h"
#include "engine/assets/AssetRequest.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"

namespace Tavlo {

class AssetBundleLoadTask;

/// Loads one asset and holds a reference on its bundle, which owns the asset. Poll it, or `co_await CoWaitFor(task)`.
class AssetLoadTask final : public LoadTaskBase {
public:
    AssetLoadTask(std::string assetId, Morvex::ObjectType assetType)
        : _assetId(std::move(assetId)), _assetType(assetType) {}

    void Load();
    void DoUnload();
    /// None until it is done, and after a failure.
    const Morvex::Ref<Morvex::Object>& GetAsset() const { return _asset; }

private:
    void DoUpdate() override;
    void Fail(std::string error);

    std::string _assetId;
    std::string _assetName;
    Morvex::ObjectType _assetType;
    std::shared_ptr<AssetBundleLoadTask> _assetBundleTask;
    std::optional<Morvex::AssetRequest> _assetLoadOper;
    Morvex::Ref<Morvex::Object> _asset;
};

/// Shares assets by reference count. An asset id is "name@bundle".
class AssetLoadManager final : public Morvex::Behaviour, public Morvex::SingleInstance<AssetLoadManager> {
public:
    /// Adds a reference, also when the load fails. Never null. An id keeps the type that it was first asked with.
    std::shared_ptr<AssetLoadTask> LoadAsset(const std::string& assetId, Morvex::ObjectType assetType);
    void UnloadAsset(const std::string& assetId);
    std::shared_ptr<AssetLoadTask> FindLoadTask(const std::string& assetId) const;
    size_t taskCount() const { return _assetTaskDic.size(); }

private:
    void OnCreate() override { s_Instance = this; }

    std::unordered_map<std::string, std::shared_ptr<AssetLoadTask>> _assetTaskDic;
};

}  // namespace Tavlo
