/*
 * Takes bundles, assets and pooled GameObjects from request to release and checks how many tasks
 * and references are left. Ids have the form asset@bundle. A load is stepped until its callback
 * has come, and the instance goes back through Unload, whose third argument sends it to the pool.
 * Some effects show only on a later step, so a Step between an action and its check is part of the
 * test.
 */
#include "LoadingTest.h"
#include "core/utility/Paths.h"
#include "engine/base/File.h"
#include "loading/DelayLoadPrefab.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using Objects = LoadingTest;

TEST_F(Objects, BundlesAreSharedAndGoWithTheirDependencies) {
    Start({{"base.ab/Leg.json", "{}"}, {"ui/table.ab/Table.json", R"({"template": "base:Leg"})"}});
    const auto task = bundles().LoadAssetBundle("ui/table");
    // The doubled suffix still names the same bundle, so this request joins the first task and
    // adds a reference. That is why the table outlives the first unload below and goes with the
    // second.
    EXPECT_EQ(bundles().LoadAssetBundle("ui/table.ab.ab"), task);
    const auto table = LoadAssetNow<GameObject>(*this, "Table@UI/Table");
    assets().UnloadAsset("Table@UI/Table");
    bundles().UnloadAssetBundle(*task);
    Step();
    EXPECT_TRUE(table);
    bundles().UnloadAssetBundle(*task);
    Step();
    EXPECT_FALSE(table);
    EXPECT_EQ(bundles().taskCount(), 0u);

    bundles().LoadAssetBundle("ui/table");
    bundles().UnloadAssetBundle(*task);  // one too many, which must not touch the newer task
    // The two tasks are the new ui/table and base, which the table's template pulls in.
    EXPECT_EQ(bundles().taskCount(), 2u);
}

TEST_F(Objects, BundlesThatDependOnEachOtherLoad) {
    // Each bundle takes a template from the other, so loading must not wait for a dependency that
    // is itself waiting. The crossed names prove that each template came from the other bundle.
    Start({{"a.ab/A.json", R"({"template": "b:Plain"})"},
           {"a.ab/Plain.json", R"({"name": "of a"})"},
           {"b.ab/B.json", R"({"template": "a:Plain"})"},
           {"b.ab/Plain.json", R"({"name": "of b"})"}});
    EXPECT_EQ(LoadObject("A@a")->name(), "of b");
    EXPECT_EQ(LoadObject("B@b")->name(), "of a");
}

TEST_F(Objects, TheLanguagePicksTheVariantAlsoOfDependencies) {
    Start({{"words.ab/Hello.json", R"({"name": "hello"})"},
           {"words.ar/Hello.json", R"({"name": "marhaban"})"},
           {"page.ab/Page.json", R"({"template": "words:Hello"})"}});
    // Page asks for words without a suffix, so the language set here decides that words.ar serves
    // the template, not words.ab.
    RunLua("Tavlo.AppConfigManager.Instance():SetString('Language', 'ar')");
    RunLua("objects:Load('Page@page', function(go) page = go end)");
    ASSERT_TRUE(StepUntilLua("page"));
    EXPECT_EQ(RunLua("return page.name"), "marhaban");
    // There is no words.chs, so the load falls back to words.ab.
    RunLua("Tavlo.AppConfigManager.Instance():SetString('Language', 'chs')");
    EXPECT_EQ(LoadObject("Hello@words.ab")->name(), "hello");
}

TEST_F(Objects, ScriptsLoadPoolAndReleaseInstances) {
    Start({{"things.ab/Box.json", "{}"}});
    // The three loads get the serials 1, 2 and 3. The first receiver throws, the second load is
    // cancelled before it can call back, and the third must still be served.
    EXPECT_EQ(RunLua(R"(
        got = {}
        function keep(go, id, arg) got[arg] = go end
        objects:Load("Box@things", function() error("receiver fails") end, 0)
        objects:CancelLoad(objects:Load("Box@things", keep, 9))
        return objects:Load("Box@things", Tavlo.GameObjectLoadCallback(keep), 1))"),
              "3");
    ASSERT_TRUE(StepUntilLua("got[1] and objects.cacheRoot.childCount == 3"));
    EXPECT_EQ(TakeLogged(LogType::Exception, "receiver fails"), 1);
    EXPECT_EQ(RunLua("return got[9] == nil and not got[1].activeSelf"), "true");

    RunLua("got[1]:SetActive(true) objects:Unload('Box@things', got[1], true) objects:Load('Box@things', keep, 2)");
    // Even an instance that is waiting in the pool is not delivered inside the Load call, but on
    // the next step. It comes out inactive although it went in active.
    EXPECT_EQ(RunLua("return got[2]"), "nil");
    Step();
    EXPECT_EQ(RunLua("return got[2] == got[1] and not got[2].activeSelf"), "true");
    EXPECT_EQ(assets().FindLoadTask("Box@things")->GetRefCount(), 3);

    // Switching the cache off gives up pooled instances too: the count falls from 3 to 1 although
    // only one instance is handed back here.
    RunLua("objects.useCache = false objects:Unload('Box@things', got[2], true)");
    Step();
    EXPECT_EQ(RunLua("return isnull(got[2])"), "true");
    EXPECT_EQ(assets().FindLoadTask("Box@things")->GetRefCount(), 1);
}

TEST_F(Objects, ADestroyedInstanceNeverComesOutOfThePool) {
    Start({{"things.ab/Box.json", "{}"}});
    // The first round marks the pooled instance for destruction before the new request, the second
    // destroys it between request and delivery. In both the receiver must get a live object.
    for (const bool beforeAsking : {true, false}) {
        const Ref<GameObject> pooled = LoadObject("Box@things");
        objects().Unload("Box@things", pooled, true);
        if (beforeAsking) Destroy(pooled);
        std::optional<Ref<GameObject>> next;
        objects().Load("Box@things", [&](Ref<GameObject> go, const std::string&, int) { next = go; });
        DestroyImmediate(pooled);
        ASSERT_TRUE(StepUntil([&] { return next.has_value(); }));
        ASSERT_TRUE(*next);
        objects().Unload("Box@things", *next);
        // A count of 0 also proves that the destroyed instance gave back its reference to the
        // asset.
        EXPECT_EQ(bundles().taskCount(), 0u);
    }
}

TEST_F(Objects, AnInstanceIsTakenBackOnlyOnce) {
    Start({{"things.ab/Box.json", "{}"}});
    const std::string id = "Box@things";
    const Ref<GameObject> pooled = LoadObject(id), dropped = LoadObject(id), lost = LoadObject(id);
    DestroyImmediate(lost);
    objects().Unload(id, lost);
    // The second round returns both instances again. Neither repeat may lower the reference count
    // or put the same object into the pool twice.
    for (int i = 0; i < 2; ++i) {
        objects().Unload(id, pooled, true);
        objects().Unload(id, dropped);
    }
    Step();
    objects().Unload(id, dropped);
    EXPECT_EQ(TakeLogged(LogType::Error, "go is null"), 1);
    ASSERT_EQ(assets().taskCount(), 1u);
    // The one reference left belongs to the pooled instance; those of the dropped and the lost one
    // are gone.
    EXPECT_EQ(assets().FindLoadTask(id)->GetRefCount(), 1);
    EXPECT_EQ(LoadObject(id), pooled);
    // Had the double return stored the object twice, this second load would receive it again.
    EXPECT_NE(LoadObject(id), pooled);
}

TEST_F(Objects, AFailedLoadIsReportedAndTriedAgain) {
    Start({{"things.ab/Box.json", "{}"}});
    const std::string installed = Utility::MakeSeparateResourcePath("things.ab");
    // The installed copy takes precedence over the packaged one, so spoiling it is enough to make
    // the load fail.
    File::WriteAllText(installed, "not an archive");
    const std::pair<const char*, const char*> kCases[] = {
        {"Box@things", "Load AssetBundle Failed!!AssetBundle Name = things.ab"},
        {"Box", "AssetLoadTask:No Such AssetBundle!!assetId = Box"}};
    // The first id fails in its bundle, the second names no bundle at all. Both go on to report
    // the missing asset and the failed GameObject, one error per stage.
    for (const auto& [assetId, error] : kCases) {
        EXPECT_FALSE(LoadObject(assetId));
        EXPECT_EQ(TakeLogged(LogType::Error, error), 1);
        EXPECT_EQ(TakeLogged(LogType::Error, "No Such Asset"), 1);
        EXPECT_EQ(TakeLogged(LogType::Error, "Load GameObject Failed!!"), 1);
    }
    File::Delete(installed);  // which leaves the packaged one
    EXPECT_TRUE(LoadObject("Box@things"));
}

TEST_F(Objects, AMissingBundleIsFetchedInMicroClientMode) {
    // Start is not used, because it would ask for the load manager before the config and the file
    // list below are written.
    InstallContent(*this, {{"things.ab/Box.json", "{}"}});
    const std::string bundle(AsText(File::ReadAllBytes(folder / "package/things.ab")));
    ScriptedServer server;
    server.Answer("/1.0.1/things.ab", {{.body = bundle}});
    // With both local copies deleted, the server is the only source left. The bundle's bytes were
    // read beforehand so that it can serve them.
    File::Delete(folder / "package/things.ab");
    File::Delete(Utility::MakeSeparateResourcePath("things.ab"));
    File::WriteAllText(Utility::GetAppConfigPath(), "UseMicroClient = True\nPatchBaseUrl = " + server.Url());
    // The third field, 1.0.1, is also the first part of the path that the server answers, and the
    // size is that of the served bytes.
    File::WriteAllText(Utility::GetRuntimeDownloadPath() + "/filelist.txt",
                       fmt::format("things.ab|new|1.0.1|{}|10000\n", bundle.size()));
    RunLua("Tavlo.GameObjectLoadManager.Instance():Load('Box@things', function(go) box = go end)");
    EXPECT_TRUE(StepUntilLua("box"));
}

TEST_F(Objects, ADelayedPrefabLivesWhileItsLoaderIsEnabled) {
    Start(
        {{"things.ab/Spark.json", R"({"children": [{}]})"},
         {"things.ab/Torch.json",
          R"({"layer": 5, "active": false, "components": {"DelayLoadPrefab": {"prefab": "Spark", "delayTime": 0.5}}})"}});
    const Ref<GameObject> torch = LoadObject("Torch@things");
    torch->SetActive(true);
    Step(20);
    // Disabling the loader before the prefab has appeared must stop the wait: twenty more steps
    // add no child.
    torch->GetComponent<DelayLoadPrefab>()->SetEnabled(false);
    Step(20);
    EXPECT_EQ(torch->transform()->childCount(), 0);

    torch->GetComponent<DelayLoadPrefab>()->SetEnabled(true);
    Step(35);
    // Spark sets no layer of its own. Checking its child shows that the torch's layer 5 reaches
    // the whole hierarchy, not just the root.
    EXPECT_EQ(torch->transform()->GetChild(0)->GetChild(0)->gameObject()->layer(), 5);
    torch->SetActive(false);
    Step(8);
    EXPECT_EQ(torch->transform()->childCount(), 0);
}

TEST_F(Objects, ShaderVariantsAreWarmedUpAndReleased) {
    Start({{"s.ab/All.variants.json", R"([{"shader": "Morvex/Lit", "keywords": ["_ALPHATEST_ON"]}])"}});
    // The second id differs only in case. Destroying the component must give back whatever both
    // calls took, or the bundle count would not reach 0.
    RunLua(
        "w = Morvex.GameObject.New('W'):AddComponent(Tavlo.ShaderVariantWarmupManager) w:Warmup('All@s') "
        "w:Warmup('all@s')");
    const auto task = assets().FindLoadTask("All@s");
    // The asset is null until the task has loaded it, so it is tested before the cast result is
    // used.
    ASSERT_TRUE(
        StepUntil([&] { return task->GetAsset() && task->GetAsset().As<ShaderVariantCollection>()->isWarmedUp(); }));
    DestroyImmediate(GameObject::Find("W"));
    EXPECT_EQ(bundles().taskCount(), 0u);
}

}  // namespace
}  // namespace Testing
