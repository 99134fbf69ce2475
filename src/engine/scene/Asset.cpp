#include "engine/scene/Asset.h"

#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Frame.h"
#include "engine/scene/ObjectStore.h"

namespace Morvex {
namespace {

/// Sweeps once a frame until nothing more goes, since a destroyed asset lets go of others only when it is freed.
class AssetSweeper {
public:
    void Start() {
        _sweeping = Frame::On(FramePhase::Present).Subscribe([this] { Sweep(); });
    }

private:
    void Sweep() {
        std::vector<Object*> assets;
        for (const Ref<Object>& asset : Service<ObjectStore>().FindAll(ObjectType::Of<Asset>())) {
            assets.push_back(asset.get());
        }
        std::erase_if(assets, [](const Object* asset) { return ObjectStore::IsReferenced(*asset); });
        for (Object* asset : assets) DestroyImmediate(asset);
        if (assets.empty()) _sweeping.Reset();
    }

    Subscription _sweeping;
};

}  // namespace

void UnloadUnusedAssets() { Service<AssetSweeper>().Start(); }

}  // namespace Morvex
