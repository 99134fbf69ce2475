/*
 * Runs one routine per request, which waits for the collection and warms it up, while a shared
 * list of ids lets destruction give back each load.
 */
#include "loading/ShaderVariantWarmupManager.h"

#include "engine/graphics/Shader.h"
#include "loading/AssetLoadManager.h"

namespace Tavlo {

using namespace Morvex;

void ShaderVariantWarmupManager::Warmup(const std::string& assetId) { StartRoutine(CoWarmup(assetId)); }

Routine ShaderVariantWarmupManager::CoWarmup(std::string assetId) {
    const auto task = AssetLoadManager::Instance()->LoadAsset(assetId, ObjectType::Of<ShaderVariantCollection>());
    // Noted before the wait, so that a load still running at destruction is unloaded too.
    _variantAssetIds.push_back(assetId);
    co_await CoWaitFor(task);
    if (const auto variants = task->GetAsset().As<ShaderVariantCollection>()) variants->WarmUp();
}

void ShaderVariantWarmupManager::OnDestroy() {
    const auto assets = AssetLoadManager::Instance();
    if (!assets) return;
    for (const std::string& assetId : _variantAssetIds) assets->UnloadAsset(assetId);
}

}  // namespace Tavlo
