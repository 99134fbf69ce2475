/*
 * Switches scenes through SceneLoadManager and follows its numbered events, its progress and the
 * objects that the town scene streams in around the camera. The script in the fixture's
 * constructor appends each event to a Lua string, so a test compares the whole course of a switch
 * with text such as 0134. Failed and abandoned switches must stop without later events, and
 * bundles that no longer serve a scene must go.
 */
#include "LoadingTest.h"
#include "core/utility/Paths.h"
#include "engine/base/File.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "loading/ImageLoadManager.h"
#include "loading/SceneLoadManager.h"

namespace Testing {
namespace {

class Scenes : public LoadingTest {
protected:
    Scenes() {
        // Town has two levels, Rock in the first and Fern in the second. Fern is built from Rock,
        // so plants depends on props. The broken scene names a template that does not exist.
        Start({{"props.ab/Rock.json", R"({"children": [{"components": {"MeshRenderer": {}}}]})"},
               {"plants.ab/Fern.json", R"({"children": [{"template": "props:Rock"}]})"},
               {"icons.ab/icons.atlas/dot.png", PngOf(2, 2, Colors::kRed)},
               {"scenes/plain.ab/plain.scene.json", R"({"children": [{"name": "Plain"}]})"},
               {"scenes/broken.ab/broken.scene.json", R"({"children": [{"template": "Nothing"}]})"},
               {"scenes/lost.ab/lost.scene.json", R"({"children": []})"},
               {"scenes/town.ab/town.scene.json", R"({"children": [{"name": "scene_root", "components": {
                    "SceneDynamicLevelInfoList": {"_sceneLevelInfoList": [
                        {"nodeInfoList": [{"assetId": "Rock@props", "parent": "#scene_root", "localPosition": [1, 0, 0],
                                           "lightmapIndexes": [2], "lightmapScaleOffset": [[1, 2, 3, 4]]}]},
                        {"nodeInfoList": [{"assetId": "Fern@plants", "parent": "#scene_root"}]}]}}}]})"}});
        // Without this the camera would go with the first scene that is replaced.
        DontDestroyOnLoad(_camera->gameObject());
        // The script asserts that progress never falls except back to 0. When redirectAt matches
        // an event, it clears itself before it starts town from inside the callback, so the
        // redirect happens once.
        RunLua(R"(
            scenes = objects.gameObject:AddComponent(Tavlo.SceneLoadManager)
            scenes.cullingManager:SetMainCamera(Morvex.Camera.main)
            scenes.cullingManager:SetBoundingDistances({10, 20, 30, 40, 50})
            events, progress = "", 0
            scenes.onSceneLoadedEventCallback = function(event)
                events = events .. event
                if redirectAt == event then redirectAt = nil scenes:StartLoadScene("town") end
            end
            scenes.onSceneLoadProgressCallback = function(value)
                assert(value == 0 or value >= progress)
                progress = value
            end)");
    }

    /// The events of the switch.
    std::string Switch(const std::string& scene) {
        RunLua(fmt::format("events = '' scenes:StartLoadScene('{}')", scene));
        // Event 4 ends a successful switch. The string is emptied first, so an earlier switch
        // cannot satisfy the wait.
        EXPECT_TRUE(StepUntilLua("events:find('4')"));
        return RunLua("return events");
    }

    // Member initialisers run before the constructor's body, which already needs this camera.
    Ref<Camera> _camera = SpawnCamera(false);
};

TEST_F(Scenes, NodesComeAndGoWithTheCamera) {
    EXPECT_EQ(Switch("town"), "0134");
    EXPECT_EQ(RunLua("return progress"), "1");
    const Ref<GameObject> rock = GameObject::Find("scene_root/Rock");
    EXPECT_EQ(rock->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(rock->GetComponentInChildren<Renderer>()->lightmapIndex, 2);
    EXPECT_TRUE(GameObject::Find("scene_root/Fern"));

    // From 45 away, only the first level's Rock stays; Fern, of the second level, goes.
    _camera->transform()->SetPosition({0, 0, -45});
    Step(2);
    EXPECT_TRUE(rock->activeSelf());
    EXPECT_FALSE(GameObject::Find("scene_root/Fern"));
    // Five units past the rock it is hidden, yet kept: when the camera returns to -5, the very
    // same object is found again.
    _camera->transform()->SetPosition({0, 0, 5});
    Step(2);
    EXPECT_FALSE(rock->activeSelf());
    _camera->transform()->SetPosition({0, 0, -5});
    Step(2);
    EXPECT_EQ(GameObject::Find("scene_root/Rock"), rock);

    // Lowering the level removes Fern at once, without a step.
    RunLua("scenes.curLoadLevel = 0");
    EXPECT_FALSE(GameObject::Find("scene_root/Fern"));
    // A value far above the two existing levels must simply mean all of them.
    RunLua("scenes.curLoadLevel = 2000000000");
    Step(2);
    EXPECT_TRUE(GameObject::Find("scene_root/Fern"));

    const Ref<Scene> town = Scene::active();
    // Switching to the scene that is already current sends the full run of events but keeps the
    // same Scene object.
    EXPECT_EQ(Switch("town"), "0134");
    EXPECT_EQ(Scene::active(), town);
    EXPECT_EQ(Switch("plain"), "0134");
    EXPECT_FALSE(town || bundles().FindLoadTask("scenes/town.ab"));
}

TEST_F(Scenes, ASceneThatFailsIsNotTheCurrentOne) {
    // The name is tried twice because a failed scene must not count as current; the second attempt
    // has to run and fail in the same way.
    for (const char* scene : {"broken", "broken"}) {
        RunLua(fmt::format("events = '' scenes:StartLoadScene('{}')", scene));
        ASSERT_TRUE(StepUntil([&] { return TakeLogged(LogType::Error, "SceneLoadManager:Load Scene Failed"); }));
        // The extra steps would reveal a late event 3 or 4.
        Step(60);
        EXPECT_EQ(RunLua("return events"), "01");
    }
    EXPECT_EQ(bundles().taskCount(), 0u);
}

TEST_F(Scenes, AfterAnUnlistedOrAFailedBundleTheSceneIsStillAskedFor) {
    // The lost scene is packaged properly, but this installed copy takes its place and cannot be
    // read.
    File::WriteAllText(Utility::MakeSeparateResourcePath("scenes/lost.ab"), "not an archive");
    struct Case {
        const char* scene;
        float progress;  // where the bundle step ended
        std::vector<const char*> bundleErrors;
    };
    const Case cases[] = {
        {"unlisted", 0.1f, {"No Such AssetBundle", "No Such Scene !!! Scene Name = unlisted"}},
        {"lost", 0.2f, {"Load AssetBundle Failed!!AssetBundle Name = scenes/lost.ab"}},
    };
    for (const Case& failed : cases) {
        SCOPED_TRACE(failed.scene);
        RunLua(fmt::format("events = '' scenes:StartLoadScene('{}')", failed.scene));
        // Even when the bundle step has failed, the scene load itself is attempted, and it reports
        // its own error.
        const std::string missing = fmt::format("Load Scene Failed !!! Scene Name = {}, Error = ", failed.scene);
        ASSERT_TRUE(StepUntil([&] { return TakeLogged(LogType::Error, missing) == 1; }));
        for (const char* error : failed.bundleErrors) EXPECT_EQ(TakeLogged(LogType::Error, error), 1);
        Step(60);
        EXPECT_EQ(RunLua("return events"), "01");
        // The values start as floats while Lua computes in doubles, so 0.1 is compared with a
        // tolerance.
        EXPECT_EQ(RunLua(fmt::format("return math.abs(progress - {}) < 1e-6", failed.progress)), "true");
        EXPECT_EQ(bundles().taskCount(), 0u);
    }
}

TEST_F(Scenes, AnAbandonedSwitchStopsWhereItStands) {
    // The abandoned switch adds nothing after the event at which it was left. With 1 the string is
    // 01 followed by the full 0134.
    for (const auto& [event, expected] : {std::pair(0, "00134"), {1, "010134"}, {3, "0130134"}}) {
        Switch("plain");
        // Set only after the switch to plain, whose own events would otherwise use up the
        // redirect.
        RunLua(fmt::format("redirectAt = {}", event));
        EXPECT_EQ(Switch("town"), expected);
        EXPECT_TRUE(GameObject::Find("scene_root/Rock"));
    }
}

TEST_F(Scenes, RandomTrafficEndsWithOnlyTheCurrentSceneLoaded) {
    // A fixed seed makes the random choices repeatable.
    Random::InitState(8);
    const std::string kAssets[] = {"Rock@props", "Fern@plants"};
    std::vector<std::pair<std::string, Ref<GameObject>>> held;
    ImageLease images[4];
    int lastSerial = 0, actionsLeft = 10000;
    // Performs one random action. The callbacks call it again, so loads, releases and scene
    // switches also happen while a manager is in the middle of delivering something.
    Callback<void()> act = [&] {
        if (actionsLeft-- <= 0) return;
        const int choice = Random::Range(0, 1000);
        if (choice < 350) {
            lastSerial = objects().Load(kAssets[choice % 2], [&](Ref<GameObject> go, const std::string& id, int) {
                // The object is stored before the next action, which may be the one that hands it
                // back.
                held.emplace_back(id, go);
                act();
            });
        } else if (choice < 750 && !held.empty()) {
            objects().Unload(held.back().first, held.back().second, choice % 2);
            held.pop_back();
        } else if (choice < 870) {
            // Also reached by choices from 350 to 749 when nothing is held. It aims at one of the
            // last four serials, whose load may already be delivered or cancelled, and that must
            // do no harm.
            objects().CancelLoad(lastSerial - choice % 4);
        } else if (choice < 900) {
            images[choice % 4].Load("dot@icons", [&](auto...) { act(); });
        } else if (choice < 950) {
            images[choice % 4].Release();
        } else if (choice < 975) {
            objects().ClearCache();
        } else if (choice < 990) {
            _camera->transform()->SetPosition({0, 0, Random::Range(-60.f, 10.f)});
        } else {
            SceneLoadManager::Instance()->StartLoadScene(choice % 3 ? "town" : "plain");
        }
    };
    const auto scriptsCallback =
        std::exchange(SceneLoadManager::Instance()->onSceneLoadedEventCallback, [&](auto) { act(); });
    _camera->SetEnabled(false);
    ASSERT_TRUE(StepUntil(
        [&] {
            for (int i = 0; i < 6; ++i) act();
            return actionsLeft <= 0;
        },
        500));

    // Switch reads the events that the script's callback collects, so that callback must be back
    // in place first.
    SceneLoadManager::Instance()->onSceneLoadedEventCallback = scriptsCallback;
    for (ImageLease& image : images) image.Release();
    Switch("plain");
    // A load still pending would add to the held list after the loop below had emptied its share,
    // so all of them must have arrived by now.
    ASSERT_TRUE(StepUntil([&] { return objects().pendingCount() == 0 && !assets().FindLoadTask("icons@icons"); }));
    for (const auto& [assetId, go] : held) objects().Unload(assetId, go, true);
    objects().ClearCache();
    Step();
    EXPECT_EQ(assets().taskCount(), 0u);
    // The one bundle left is that of the current scene, plain.
    EXPECT_EQ(bundles().taskCount(), 1u);
    EXPECT_EQ(objects().cacheRoot()->childCount(), 0);
    EXPECT_THAT(Scene::dormant()->GetRootGameObjects(), IsEmpty());
}

}  // namespace
}  // namespace Testing
