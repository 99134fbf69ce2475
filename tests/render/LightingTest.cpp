/*
 * Puts shadow and light components on a stage with a sun, a ball and a ground, and compares
 * brightness or colour at fixed spots. The measuring helpers draw a frame themselves, so a changed
 * property shows in the next measurement; where a test reads shader globals, cameras or logs
 * directly, a Step() or an earlier measurement has to come first. Switching a component off again
 * shows whether its effect goes with it.
 */
#include "render/Stage.h"
#include "render/lighting/DynamicShadowPartner.h"
#include "render/lighting/FixedShadowMaps.h"
#include "render/lighting/MainLight.h"
#include "render/lighting/PointLightShadow.h"
#include "render/lighting/QmrShadowMap.h"
#include "render/lighting/VirtualLights.h"
#include "render/shading/ShaderHelper.h"

namespace Testing {
namespace {

using namespace Tavlo;
using namespace Qmr;

// Light that reaches both spots equally cancels out in Shadow(), so a result near zero means no
// shadow, whatever the ambient level.
class LightingTest : public StageTest {
protected:
    /// How much darker the ground is east of the ball than west of it.
    float Shadow() { return BrightnessAt({-1, 0, 0}) - BrightnessAt({1, 0, 0}); }
    // Gives 0 when no texture is published, so one comparison covers both size and absence.
    static int EdgeOf(PropertyId texture) {
        return globals().GetTexture(texture) ? globals().GetTexture(texture)->width() : 0;
    }
};

TEST_F(LightingTest, ACharactersShadowFallsAwayFromTheSun) {
    const float lit = BrightnessAt({-1, 0, 0});
    EXPECT_NEAR(Shadow(), 0, 0.01);
    const auto map = sun->gameObject()->AddComponent<QmrShadowMap>();
    map->target = ball->transform();
    map->YOffset = 0;
    for (const auto type : {QmrShadowMap::ShadowType::ESM, QmrShadowMap::ShadowType::HARD}) {
        map->shadowType = type;
        SaveShot(DrawFrame(), fmt::format("shadow-{}", static_cast<int>(type)));
        // The product is about 0.396 and holds for both shadow types. The next check keeps the
        // west side at its old brightness, so the difference must come from darkening in the east.
        EXPECT_NEAR(Shadow(), 0.8 * 0.707 * 0.7, 0.03);
        EXPECT_NEAR(BrightnessAt({-1, 0, 0}), lit, 0.02);
    }
    ball->castShadows = false;
    EXPECT_NEAR(Shadow(), 0, 0.01);
    // Casting is restored before the map is switched off, so the missing shadow below has one
    // possible cause.
    ball->castShadows = true;
    map->shadowEnable = false;
    EXPECT_NEAR(Shadow(), 0, 0.01);
    EXPECT_EQ(sun->shadows, LightShadows::Hard);
}

TEST_F(LightingTest, ScriptsSetTheShadowMapWithinItsLimits) {
    // Here map is a Lua global, which lets the later RunLua() call go on using it.
    RunLua(R"(map = Morvex.GameObject.Find("Light"):AddComponent(QmrShadowMap)
              map.fellowDistance, map.orthographicSize, map.textureSize = 1, 6, 2018
              assert(QmrShadowMap._QmrShadowBais == Morvex.Shader.PropertyToID("_QmrShadowBais")))");
    Step();
    const auto shadowCamera = sun->GetComponent<Camera>();
    EXPECT_EQ(shadowCamera->farClipPlane, 4);
    EXPECT_EQ(shadowCamera->orthographicSize, 6);
    EXPECT_EQ(EdgeOf("smTex"), 2018);
    // Half the edge of smTex: 2018 / 2 = 1009.
    EXPECT_EQ(EdgeOf("esmTex"), 1009);
    // The script leaves orthographicSize alone this time, yet the camera goes from 6 to 4.5 along
    // with the smaller texture. Type 0 publishes no esmTex.
    RunLua("map.textureSize, map.shadowType = 256, 0");
    Step();
    EXPECT_EQ(shadowCamera->orthographicSize, 4.5f);
    EXPECT_EQ(EdgeOf("smTex"), 256);
    EXPECT_EQ(EdgeOf("esmTex"), 0);
}

TEST_F(LightingTest, TheShadowMapServesAPointLightToo) {
    sun->type = LightType::Point;
    sun->range = 20;
    const auto map = sun->gameObject()->AddComponent<QmrShadowMap>();
    map->target = ball->transform();
    map->YOffset = 0;
    EXPECT_GT(Shadow(), 0.3);
    // The shadow is there although this flag is 0, so the flag alone does not tell whether the map
    // is in use.
    EXPECT_EQ(globals().GetInt("qmrShadowEnable"), 0);
    EXPECT_FLOAT_EQ(globals().GetVector("_QmrShadowMapParams").w, 0.1f);
    map->shadowEnable = false;
    // A point light can reach the two sides unevenly, so the bound is looser than the zero
    // expected under the directional sun.
    EXPECT_LT(Shadow(), 0.2);
}

TEST_F(LightingTest, FixedShadowMapsShadowInEveryMode) {
    ground->SetSharedMaterial(Material::New("ESM/DeferredShading"));
    sun->transform()->SetPosition({-3, 4, 0});
    const auto lightCamera = sun->gameObject()->AddComponent<Camera>();
    lightCamera->farClipPlane = 12;
    const auto assignShaders = [](FixedShadowMap& map) {
        map.shadowmapCasterShader = Shader::Find("ESM/ShadowmapCaster");
        map.eShadowmapCasterShader = Shader::Find("ESM/E_ShadowmapCaster");
    };

    const auto own = sun->gameObject()->AddComponent<ExponentialShadowmap>();
    assignShaders(*own);
    for (int type = 0; type <= 4; ++type) {
        own->shadowType = static_cast<ExponentialShadowmap::ShadowType>(type);
        EXPECT_GT(Shadow(), 0.45) << type;
        EXPECT_EQ(EdgeOf("vsmTex"), type >= 3 ? 512 : 0);
    }
    // Goes off first, or its shadow could hide a failure of the component tested next.
    own->SetEnabled(false);
    EXPECT_NEAR(Shadow(), 0, 0.01);

    const auto given = Spawn<ShadowmapCamera>();
    assignShaders(*given);
    given->lightCamera = lightCamera;
    for (const int type : {0, 2, 5}) {
        given->shadowType = static_cast<ShadowmapCamera::ShadowType>(type);
        EXPECT_GT(Shadow(), 0.45) << type;
    }
}

TEST_F(LightingTest, TheFlatShadowDarkensOnceAndTakesOnlyItsOwnMaterialAway) {
    const float lit = BrightnessAt({1, 0, 0});
    const auto partner = ball->gameObject()->AddComponent<DynamicShadowPartner>();
    partner->baseTransform = ground->transform();
    partner->lightDirection = sun->transform()->forward();
    partner->shadowColor = {0, 0, 0, 0.5f};
    // An alpha of 0.5 leaves half the light. Blended twice at one spot, the shadow would leave a
    // quarter, and the difference would be 0.75 of lit.
    EXPECT_NEAR(Shadow(), lit / 2, 0.02);
    const Ref<Material> copy = ball->materials().back();
    ground->transform()->SetPosition({0, -1, 0});
    Step();
    EXPECT_EQ(copy->GetFloat("_BaseY"), -1);
    // The outline joins the list behind the partner's material, so the partner has to remove its
    // own entry and not simply the last one.
    ShaderHelper::SetOutline(ball, true, Colors::kGreen, 0.1f);
    DestroyImmediate(partner);
    EXPECT_EQ(ball->sharedMaterials().size(), 2);
    EXPECT_EQ(ball->sharedMaterials().back(), ShaderHelper::OutlineMat());
}

TEST_F(LightingTest, TheMainPointLightLightsAndShadows) {
    sun->type = LightType::Point;
    sun->transform()->SetPosition({-2, 3, 0});
    const auto light = sun->gameObject()->AddComponent<QmrForwardBasePointLight>();
    camera->gameObject()->AddComponent<QmrPointLightShadow>()->pointLight = light;
    // One spot is measured shadowed, lit and without the light. Taking ambient away leaves the
    // light's own share, of which the shadow lets about 0.3 through.
    const float shadowed = BrightnessAt({1, 0, 0});
    SaveShot(DrawFrame(), "point-shadow");
    // The engine's Light is off while the component shines in its place.
    EXPECT_FALSE(sun->enabled());
    light->shadowEnable = false;
    const float lit = BrightnessAt({1, 0, 0});
    light->SetEnabled(false);
    const float ambient = BrightnessAt({1, 0, 0});
    // Also keeps the divisor of the next check well away from zero.
    EXPECT_GT(lit - ambient, 0.3);
    EXPECT_NEAR((shadowed - ambient) / (lit - ambient), 0.3, 0.05);
    EXPECT_EQ(sun->transform()->childCount(), 0);
}

TEST_F(LightingTest, VirtualLightsArePackedInOrderAndShine) {
    sun->SetEnabled(false);
    const auto place = [](Vector3 position, Color color) {
        const auto light = Spawn<QmrVritualLight>();
        light->transform()->SetPosition(position);
        light->color = color;
        light->range = 2;
        return light;
    };
    const auto spot = place({2, 1, 0}, Colors::kBlue);
    spot->type = QmrVritualLightType::SPOT;
    spot->spotAngle = 60;
    spot->transform()->SetForward(-kUp);
    const auto parent = GameObject::New("Points");
    // The lights stand 3 apart with a range of 2, so the first alone reaches (-2, 0, 0). Four of
    // the six are packed: row 6 holds their z values 0, 3, 6 and 9, one per component, and those
    // at 12 and 15 are left out.
    for (int i = 0; i < 6; ++i) place({-2, 0.5f, i * 3}, Colors::kGreen)->transform()->SetParent(parent->transform());

    EXPECT_GT(ColorAt({-2, 0, 0}).g, 240);
    EXPECT_GT(ColorAt({2, 0, 0}).b, 200);
    // One unit sideways from a height of one is 45 degrees off the axis, outside the half cone of
    // 30.
    EXPECT_LT(ColorAt({2, 0, -1}).b, 90);
    const auto rows = globals().GetVectorArray("QmrLightParamArray");
    EXPECT_EQ(globals().GetVector("QmrLightFlag"), Vector4(4, 1, 0, 0));
    EXPECT_EQ(rows[6], Vector4(0, 3, 6, 9));
    EXPECT_EQ(rows[9], Vector4(0, 0, 0, -1));
    // The cosine of 30 degrees, half of spotAngle.
    EXPECT_NEAR(rows[19].x, 0.866, 1e-3);

    // The points leave by deactivation and the spot by destruction; the keyword has to go off
    // after both.
    parent->SetActive(false);
    DestroyImmediate(spot);
    EXPECT_LT(ColorAt({-2, 0, 0}).g, 90);
    EXPECT_FALSE(Shader::IsKeywordEnabled("QMR_VIRTUAL_LIGHT"));
}

TEST_F(LightingTest, ALightTurnsWithTheCamera) {
    camera->gameObject()->SetTag("OldMainCamera");
    camera->transform()->SetEulerAngles({0, 60, 0});
    sun->gameObject()->AddComponent<BindLightToCamera>();
    Step();
    // The factor (1, 1, 0) keeps roll out of the comparison.
    EXPECT_TRUE(Near(sun->transform()->eulerAngles() * Vector3(1, 1, 0), {45, 35, 0}, 0.01f));
}

TEST_F(LightingTest, AMissingLightOrBaseIsOneError) {
    Spawn<QmrShadowMap>();
    Spawn<QmrForwardBasePointLight>();
    ball->gameObject()->AddComponent<DynamicShadowPartner>();
    // Three frames must still yield one error per component, not one per frame.
    Step(3);
    EXPECT_EQ(TakeLogged(LogType::Error, "needs a light"), 2);
    EXPECT_EQ(TakeLogged(LogType::Error, "needs a baseTransform"), 1);
}

}  // namespace
}  // namespace Testing
