/*
 * Checks shader compilation, the globals that managers publish, and how fog, harmonics, fades and
 * outlines change the picture. Stage tests read colours from a drawn frame, while globals tests do
 * without the stage and count frames or read values directly. Several components work on a
 * schedule or only when enabled, so the number of steps and the order of spawning, setting and
 * switching are part of what is tested.
 */
#include "engine/base/File.h"
#include "engine/graphics/ShaderSource.h"
#include "render/Stage.h"
#include "render/effects/EffectLod.h"
#include "render/shading/BakedLighting.h"
#include "render/shading/Environment.h"
#include "render/shading/QmrHDRData.h"
#include "render/shading/ShaderCommonRes.h"
#include "render/shading/ShaderHelper.h"
#include "render/shading/ShaderVariableManager.h"
#include "support/Gestures.h"

namespace Testing {
namespace {

using namespace Colors;
using Manager = ::ShaderVariableManager;
using ShadingTest = StageTest;
using GlobalsTest = EngineTest;

TEST_F(ShadingTest, EveryBuiltInShaderCompilesWithAndWithoutItsKeywords) {
    const std::string shaders = SourcePath("assets/shaders");
    for (const std::string& file : Directory::ListFiles(shaders)) {
        // Other files in the folder, such as those brought in by #include, do not compile on their
        // own.
        if (!file.ends_with(".shader")) continue;
        const auto shader = Shader::FromText(File::ReadAllText(Path::Combine(shaders, file)), file);
        std::vector<std::string> keywords;
        for (const auto& keyword : shader->source().keywords) keywords.push_back(keyword.name);
        EXPECT_EQ(ErrorOf([&] { shader->Compile(); }), "");
        // Builds once more with all declared keywords on together.
        EXPECT_EQ(ErrorOf([&] { shader->Compile(keywords); }), "");
    }
}

TEST_F(GlobalsTest, FogIsRefreshedEverySixtyFramesAndRevertsToItsFirstBackup) {
    const auto manager = Spawn<Manager>();
    Spawn<Tavlo::EffectLodManager>()->_isUseDistort = true;
    const PropertySheet& globals = Shader::globals();
    // Two temporary fogs in a row: the backup must still be the white from before the first, not
    // its blue.
    manager->SetFogTemporary(kBlue, kBlue, kBlue, {}, {});
    manager->SetFogTemporary(kRed, kGreen, kBlue, {}, {7, 8, 0.5f, 3});
    // One frame short of the refresh, the globals still hold their old values; the next Step() is
    // the sixtieth.
    Step(59);
    EXPECT_EQ(globals.GetColor("g_fogColor"), kWhite);
    EXPECT_EQ(globals.GetVector("g_envInfo").w, 0);
    Step();
    EXPECT_EQ(globals.GetColor("g_fogColor"), kRed);
    // Green times the 3 in the last component of the vector gives (0, 3, 0, 3), alpha included.
    EXPECT_EQ(globals.GetVector("g_fogColor2"), Vector4(0, 3, 0, 3));
    EXPECT_EQ(globals.GetVector("g_fogDir"), Vector4(7, 8, 1, 1));
    EXPECT_EQ(globals.GetVector("g_envInfo").w, 1);

    manager->RevertFogParam();
    // Publishes on the next frame, so the reverted fog shows without another sixty steps.
    manager->_isUpdateRealTime = true;
    Step();
    EXPECT_EQ(globals.GetColor("g_fogColor"), kWhite);

    // A second manager reports once when it appears and once when it goes, and must not displace
    // the first.
    DestroyImmediate(Spawn<Manager>());
    EXPECT_EQ(TakeLogged(LogType::Error, "Instance is not null") + TakeLogged(LogType::Error, "Instance is not this"),
              2);
    EXPECT_EQ(Manager::Instance(), manager);
}

TEST_F(GlobalsTest, ShaderTimeStartsOverAfterNinetySeconds) {
    // A class of its own beside the one that Manager stands for, which lives in the global
    // namespace.
    Spawn<Tavlo::ShaderVariableManager>();
    // 361 steps of 0.25 make 90.25, which leaves 0.25 after the wrap at 90.
    Step(361, 0.25);
    EXPECT_NEAR(Shader::globals().GetFloat("g_time"), 0.25, 1e-3);
}

TEST_F(ShadingTest, SkillLightsTakeTheLowestFreeSlotAndShine) {
    Spawn<Manager>()->EnableFog(false);
    // There are four slots, and a fifth request gets -1. Slot 2, handed back, is the next one
    // given out.
    for (const int expected : {0, 1, 2, 3, -1}) EXPECT_EQ(Manager::PopOutOnePointLight(), expected);
    Manager::PushBackOnePointLight(2);
    EXPECT_EQ(Manager::PopOutOnePointLight(), 2);
    Manager::SetLightData(4, kRed, {}, {});
    EXPECT_EQ(TakeLogged(LogType::Error, "SetLightData lightIdx Error! lightIdx = 4"), 1);

    sun->SetEnabled(false);
    Manager::SetLightData(2, kGreen, {2, 0, 0, 0}, {1, 1, 0, 0});
    // The ambient 0.3 remains in red and blue while the skill light drives green to full; the far
    // side shows ambient alone.
    EXPECT_TRUE(SameColor(ColorAt({2, 0, 0}), Color(0.3f, 1, 0.3f)));
    EXPECT_TRUE(SameColor(ColorAt({-2, 0, 0}), Color(0.3f, 0.3f, 0.3f)));
}

TEST_F(ShadingTest, BothFogsThickenWithDistanceAndGoWhenSwitchedOff) {
    const Vector3 near(0, 0, -2), far(0, 0, 4);
    // Serves as the reference for the near point too, which holds because the ground is evenly lit
    // without fog.
    const Color32 clear = ColorAt(far);
    const auto manager = Spawn<Manager>();
    manager->SetFogTemporary(kBlue, kBlue, kBlue, {7, 9, 50, 60}, {0, 1, 1, 1});
    manager->EnableFog(true);
    EXPECT_TRUE(SameColor(ColorAt(far), kBlue));
    EXPECT_TRUE(SameColor(ColorAt(near), clear));
    // The first fog has to be off before the second is measured, or the two would mix.
    manager->EnableFog(false);

    const auto fog = Spawn<Tavlo::ExponentialHeightFogCtrl>();
    fog->fogColor = kBlack;
    fog->fogDensity = 1;
    // The near point lies within this start distance and keeps its colour.
    fog->fogStartDis = 6;
    EXPECT_LT(BrightnessAt(far), 0.4);
    EXPECT_TRUE(SameColor(ColorAt(near), clear));
    fog->enable = false;
    EXPECT_TRUE(SameColor(ColorAt(far), clear));
}

TEST_F(ShadingTest, HarmonicsAndFlaresChangeTheLight) {
    sun->SetEnabled(false);
    const auto environment = Spawn<Tavlo::GlobalEnvironment>();
    environment->sh.coefficients = {{0, 0, 0, 1}};
    // Two frames with too few coefficients must log once and leave the global unset.
    Step(2);
    EXPECT_EQ(TakeLogged(LogType::Error, "needs 7 coefficients"), 1);
    EXPECT_FALSE(globals().HasProperty("_ROLE_SHAr"));
    // The first entry keeps its 1 in w, the constant term for red, so the light is the same in all
    // directions.
    environment->sh.coefficients.resize(7);
    EXPECT_TRUE(SameColor(ColorAt(kUp), kRed));
    environment->SetEnabled(false);
    EXPECT_TRUE(SameColor(ColorAt(kUp), Color(0.3f, 0, 0)));

    Spawn<Tavlo::UseSHDemo>()->sh.coefficients = environment->sh.coefficients;
    // The ground takes the harmonics through this keyword. Their red and the blue flare add up to
    // magenta, and red is left when the weather goes.
    ground->sharedMaterial()->EnableKeyword("_CUSTOM_SH");
    const auto weather = Spawn<Tavlo::Weather>();
    weather->flareColor = kBlue;
    EXPECT_TRUE(SameColor(ColorAt({2, 0, 0}), kMagenta));
    weather->SetEnabled(false);
    EXPECT_TRUE(SameColor(ColorAt({2, 0, 0}), kRed));
}

TEST_F(ShadingTest, ScriptsFadeAMaterialOutAndBack) {
    // Alpha 0 has no effect while the ball is opaque, but makes it vanish once it blends.
    ball->sharedMaterial()->SetMainColor({1, 0, 0, 0});
    RunLua(R"(material = Morvex.GameObject.Find("Sphere"):GetComponent(Morvex.Renderer).sharedMaterial
              ShaderHelper.ChangeBlendMode(material, ShaderHelper.BlendMode.Transparent, 0.5)
              ShaderHelper.ChangeBlendMode(nil, 1))");
    EXPECT_EQ(TakeLogged(LogType::Error, "shader = null"), 1);
    // The fade has just begun, so the red ball still covers the light ground. Two steps of 0.25
    // complete the 0.5 given in the script.
    EXPECT_LT(ColorAt(kUp).g, 30);
    Step(2, 0.25);
    EXPECT_GT(ColorAt(kUp).g, 200);
    RunLua("ShaderHelper.ChangeBlendMode(material, ShaderHelper.BlendMode.Opaque)");
    EXPECT_LT(ColorAt(kUp).g, 30);
    EXPECT_EQ(ball->sharedMaterial()->renderQueue(), RenderQueue::kGeometry);
}

TEST_F(ShadingTest, AnOutlineKeepsItsFirstColourUntilItIsHidden) {
    Tavlo::ShaderHelper::SetOutline(ball, true, kGreen, 0.2f);
    Tavlo::ShaderHelper::SetOutline(ball, true, kBlue, 0.2f);
    EXPECT_TRUE(SameColor(ColorAt({0.6f, 1, 0}), kGreen));
    // The second call must neither recolour the outline nor add a third material.
    EXPECT_EQ(ball->sharedMaterials().size(), 2);
    Tavlo::ShaderHelper::SetOutline(ball, false, kBlue, 0);
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 0);
}

TEST_F(GlobalsTest, TheMaterialPoolKeepsTwoCopiesBack) {
    const auto resources = Spawn<Tavlo::ShaderCommonRes>();
    resources->_uiImgTemplateMats = {nullptr, UnlitMaterial(kRed)};
    EXPECT_FALSE(resources->GetImageEffectMatByType(0));
    std::vector<Ref<Material>> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(resources->GetImageEffectMatByType(1));
    // The order of return counts, since the oldest copy is handed out first.
    for (const auto& copy : copies) resources->RecoverEffectMat(copy, 1);
    EXPECT_EQ(resources->GetImageEffectMatByType(1), copies[0]);
    // With two copies left in the pool, the next request makes a new one. Instance IDs grow with
    // creation, so its ID exceeds that of the last copy.
    EXPECT_GT(resources->GetImageEffectMatByType(1)->GetInstanceID(), copies[2]->GetInstanceID());
}

TEST_F(GlobalsTest, TheLevelButtonStepsDownAndWraps) {
    // The tap below uses fixed pixel coordinates, so the screen size must be fixed as well.
    Screen::SetResolution(256, 256);
    Gestures user{*this};
    Spawn<Tavlo::ShaderLevelChangerTest>()->maxLevel = 200;
    // From 200 the first tap goes down to 100, and the second wraps round to 700.
    for (const int expected : {100, 700}) {
        user.Tap({106, 150});
        Step(2);
        EXPECT_EQ(Shader::globalMaximumLOD(), expected);
    }
}

TEST_F(GlobalsTest, InspectionDataIsCopied) {
    const auto helper = Spawn<Tavlo::LightProbeHelper>();
    EXPECT_EQ(TakeLogged(LogType::Error, "lightProbes"), 1);
    RenderSettings::current().lightProbes = {{kUp, kRight}, {{}, {}}};
    // The probes are read on enabling, so the helper has to go off and on to see the new ones.
    helper->SetEnabled(false);
    helper->SetEnabled(true);
    EXPECT_THAT(helper->scales, ElementsAre(1, 1));

    const auto from = Create<Qmr::QmrHDRData>(), to = Create<Qmr::QmrHDRData>();
    from->elements = {{.brushIndex = 3}, {}};
    // Five entries beforehand show that the copy replaces the list instead of adding to it.
    to->elements.resize(5);
    to->CopyFrom(*from);
    EXPECT_EQ(to->elements.size(), 2);
    EXPECT_EQ(to->elements[0].brushIndex, 3);
}

}  // namespace
}  // namespace Testing
