/*
 * Checks the screen, camera, hierarchy and language helpers by setting up a small state and
 * comparing results, partly from C++ and partly through their script bindings. Options such as
 * platform and language are set before Restart so that the new engine run sees them.
 */
#include "core/utility/Display.h"
#include "core/utility/SceneHelpers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Tavlo::Utility;
using SceneUtilityTest = EngineTest;

TEST_F(SceneUtilityTest, TheReferenceScreenFitsInsideAnyOther) {
    // The scale is the smaller ratio to 720 by 1280, with the sides swapped for landscape. For
    // 1080 by 2400 these are 1.5 and 1.875, so width decides and the match is 0. For 1536 by 2048
    // they are about 2.13 and 1.6, so height decides and the match is 1.
    const std::tuple<int, int, float, float> screens[] = {{1080, 2400, 0, 1.5}, {1536, 2048, 1, 1.6},
                                                          {2400, 1080, 1, 1.5}, {720, 1280, 0, 1},
                                                          {1280, 720, 0, 1},    {360, 640, 0, 0.5}};
    for (const auto& [width, height, match, scale] : screens) {
        Screen::SetResolution(width, height);
        EXPECT_EQ(GetScreenMatchRatio(), match) << width;
        EXPECT_FLOAT_EQ(CalcUIToScreen(), scale) << width;
    }
    // The screen is still 360 by 640 from the last case; its scale is 0.5, but the font scale is
    // 1.
    EXPECT_EQ(GetUIFontScale(), 1);
    SetLandscape();
    EXPECT_TRUE(IsLandscape());
    EXPECT_EQ(Screen::width(), 640);

    options.platform = RuntimePlatform::LinuxPlayer;
    Restart();
    SetPortrait();
    // The width follows from the height: 1080 * 720 / 1280 = 607.5, cut to 607.
    EXPECT_EQ(Screen::size(), Vector2(607, 1080));
}

TEST_F(SceneUtilityTest, AFieldOfViewSpansTheNarrowerSide) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->targetTexture = Create<RenderTexture>(512, 1024);
    // The target is half as wide as high, so 60 degrees across the width need 2 * atan(tan(30) /
    // 0.5), about 98.2, from top to bottom. With a quarter of the height the view is 512 by 256,
    // height is the narrower side, and 60 stays.
    EXPECT_NEAR(GetAdjustedFieldOfView(*camera, 60), 98.2, 0.05);
    camera->rect.height = 0.25f;
    EXPECT_EQ(GetAdjustedFieldOfView(*camera, 60), 60);
}

TEST_F(SceneUtilityTest, HierarchyHelpers) {
    const Ref<Transform> root = GameObject::New("Hips")->transform();
    const Ref<Transform> deep = GameObject::New("Hand", GameObject::New("Arm", root)->transform())->transform();
    const Ref<GameObject> twin = GameObject::New("Hand", root);

    // The search goes down into Arm before it looks at root's next child, so the deeper Hand is
    // found.
    EXPECT_EQ(FindRecursive(*root, "Hand"), deep);
    EXPECT_EQ(MakeGameObjectPathInHierarchy(*deep), "Hips/Arm/Hand");
    EXPECT_THAT(ErrorOf([&] { GetBoneDictionary(*root); }), HasSubstr("two bones named Hand"));
    // An inactive object is left out of the bones, which ends the clash and leaves Hips, Arm and
    // Hand. SetLayer below still reaches it.
    twin->SetActive(false);
    EXPECT_EQ(GetBoneDictionary(*root).size(), 3u);

    RunLua("Tavlo.Utility.SetLayer(Morvex.GameObject.Find('Hips'), 'UI', true)");
    EXPECT_NE(twin->layer(), 0);
    EXPECT_THAT(LuaError("Tavlo.Utility.SetLayer(Morvex.GameObject.Find('Hips'), 'Nope', true)"),
                HasSubstr("no layer"));
}

TEST_F(SceneUtilityTest, LanguagesAndConversionsFromAScript) {
    options.language = SystemLanguage::Arabic;
    Restart();
    const std::pair<std::string, std::string> cases[] = {
        {"U.GetLangs()", "ar"},
        {"U.SetLangs('klingon') or U.GetLangs()", "klingon"},
        {"U.StringToLangsEnum('eng') .. U.StringToLangsEnum('ENG') .. U.LangsEnumToString(7)", "107"},
        {"U.IpToString(U.StringToIp('192.168.1.10') + 1)", "192.168.1.11"},
        {"(pcall(U.StringToIp, '1.2.3'))", "false"},
        {"U.GetInputLen('a你😀')", "3"},
        {"#U.CreateGUID():match('^[0-9a-f]+$')", "32"},
        {"U.CreateGUID() == U.CreateGUID()", "false"},
        {"U.CopyToClipboard('نص') or Morvex.Clipboard.text", "نص"},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(RunLua("local U = Tavlo.Utility return " + code), expected) << code;
}

}  // namespace
}  // namespace Testing
