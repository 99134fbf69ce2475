/*
 * Loads and releases an object 200 times a frame through GameObjectLoadManager, and compares this
 * with instantiating and destroying copies of the same asset.
 */
#include "engine/base/Json.h"
#include "engine/scene/Hierarchy.h"
#include "loading/GameObjectLoadManager.h"
#include "support/Content.h"
#include "support/Measure.h"

using namespace Testing;

int main() {
    constexpr int kBatch = 200;
    Sandbox sandbox;
    const Json node = Json::Parse(R"({"name": "Part", "components": {"MeshFilter": {}, "MeshRenderer": {}}})");
    // Nineteen children and their root make the 20 nodes of a copy.
    const Json record = Json::Object({{"children", Json::Array(std::vector(19, node))}});
    InstallContent(sandbox, {{"things.ab/Thing.json", record.Dump()}});
    const std::string assetId = "Thing@things";
    const auto original = LoadAssetNow<GameObject>(sandbox, assetId);
    const auto objects = Tavlo::GameObjectLoadManager::Instance();

    // Gives each object back as soon as it arrives, which makes it available to later loads.
    const Tavlo::GameObjectLoadCallback giveBack = [&](Ref<GameObject> go, const std::string& id, int) {
        objects->Unload(id, go, true);
    };
    const auto pooled = [&] {
        for (int i = 0; i < kBatch; ++i) objects->Load(assetId, giveBack);
        sandbox.Step();
    };
    const auto fresh = [&] {
        for (int i = 0; i < kBatch; ++i) Destroy(Instantiate(*original));
        sandbox.Step();
    };
    // Three batches fill the pool first, or the allocations of its first objects would be counted.
    for (int i = 0; i < 3; ++i) pooled();
    ReportAtMost("allocations of pooled loads and releases", CountAllocations(pooled), 0);
    ReportAtMost("pooled load and release / fresh copy of 20 nodes", TimeRatio(pooled, fresh), 0.1);
}
