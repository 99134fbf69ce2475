/*
 * Lets loading tests install bundle content, reach the three load managers from C++ and, for
 * GameObjects, from Lua, and turn callback loads into plain calls by stepping until the callback
 * has run.
 */
#pragma once

#include "loading/AssetBundleLoadManager.h"
#include "loading/AssetLoadManager.h"
#include "loading/GameObjectLoadManager.h"
#include "support/Content.h"
#include "support/Pixels.h"

namespace Testing {

using namespace Tavlo;

class LoadingTest : public PixelTest {
protected:
    void Start(const SourceFiles& files) {
        InstallContent(*this, files);
        RunLua("objects = Tavlo.GameObjectLoadManager.Instance()");
    }

    [[nodiscard]] bool StepUntilLua(const std::string& condition) {
        return StepUntil([&] { return RunLua("return not not (" + condition + ")") == "true"; });
    }

    /// None when the load failed.
    Ref<GameObject> LoadObject(const std::string& assetId) {
        // The callback sets the outer optional, so a load that delivers a null object ends the
        // wait just as a successful one does.
        std::optional<Ref<GameObject>> result;
        objects().Load(assetId, [&](Ref<GameObject> go, const std::string&, int) { result = go; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(nullptr);
    }

    static AssetBundleLoadManager& bundles() { return *AssetBundleLoadManager::Instance(); }
    static AssetLoadManager& assets() { return *AssetLoadManager::Instance(); }
    static GameObjectLoadManager& objects() { return *GameObjectLoadManager::Instance(); }
};

}  // namespace Testing
