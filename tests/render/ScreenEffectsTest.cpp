/*
 * Covers blurs, light shafts and character dissolves by reading single pixels of a small picture,
 * where one unit spans 32 pixels, so expected places follow from the size of the quads. Dissolve
 * tests advance time in chosen steps and count callbacks, because requests can wait for, replace
 * or outlive one another. The last test switches a large set of components on and off and compares
 * object and GPU resource counts, with the first few cycles serving as the reference.
 */
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/base/Service.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"
#include "render/Stage.h"
#include "render/lighting/DynamicShadowPartner.h"
#include "render/lighting/FixedShadowMaps.h"
#include "render/screen/Blurs.h"
#include "render/screen/Dissolver.h"
#include "render/screen/GodRayPostEffect.h"

namespace Testing {
namespace {

using namespace Tavlo;
using namespace Colors;

class ScreenEffectsTest : public PixelTest {
protected:
    /// A square from -0.5 to 0.5 in height.
    static Ref<GameObject> SpawnCharacter(Color color) {
        const auto renderer = Spawn<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(Mesh::Primitive(PrimitiveType::Quad));
        renderer->SetSharedMaterial(Material::New("Qmr/Vexa Charactor"));
        // The factor of 4 pushes the chosen channel well past 1 and leaves the zero channels at
        // zero.
        renderer->sharedMaterial()->SetMainColor(color * 4);
        // Matches the quad's height, so the dissolve line crosses the whole figure.
        renderer->sharedMaterial()->SetVector("_DissolveRange", {-0.5f, 0.5f, 0, 0});
        return renderer->gameObject();
    }

    Ref<Camera> camera = SpawnCamera();
};

TEST_F(ScreenEffectsTest, SimpleBlurSoftensInBothDirections) {
    SpawnShape(PrimitiveType::Quad, UnlitMaterial(kWhite));
    RunLua("blur = Morvex.Camera.main.gameObject:AddComponent(Tavlo.SimpleBlur)  blur.downSample = 0");
    const Picture once = DrawFrame();
    EXPECT_TRUE(SameColor(once.at(32, 32), kWhite));
    // The quad covers columns 16 to 47, so column 48 is the first outside it and owes its
    // brightness to the blur. Row 48 does the same for the other direction.
    EXPECT_NEAR(Brightness(once.at(48, 32)), 0.39, 0.05);
    EXPECT_NEAR(Brightness(once.at(32, 48)), 0.39, 0.05);

    RunLua("blur.count = 3");
    const int64_t before = Gpu::work().drawCalls;
    // Four pixels beyond the edge, further rounds of blur must bring in visibly more light than
    // one.
    EXPECT_GT(DrawFrame().at(52, 32).r, once.at(52, 32).r + 5);
    // One draw for the quad, three rounds of two directions, and one final copy make eight.
    EXPECT_EQ(Gpu::work().drawCalls - before, 1 + 6 + 1);
}

TEST_F(ScreenEffectsTest, TheBackdropIsBlurredWhileTheScreenStaysSharp) {
    // The quad fills the upper half of the view. Over black, an alpha of 0.999 gives 254.7 of 255,
    // which still rounds to white.
    SpawnShape(PrimitiveType::Quad, UnlitMaterial({1, 1, 1, 0.999f}), {0, 0.5f, 0}, {2, 1, 1});
    const auto backdrop = camera->gameObject()->AddComponent<GetBlurTexture>();
    EXPECT_EQ(CountPixels(DrawFrame(), kWhite), 64 * 32);
    const Picture blurred = Graphics::ReadBack(backdrop->rt);
    EXPECT_EQ(blurred.width, 16);
    // At a quarter of the size the quad's edge lies between rows 7 and 8, so row 7 is the first
    // one outside.
    EXPECT_NEAR(Brightness(blurred.at(8, 7)), 0.39, 0.05);
    // The command buffer has to be gone from the camera once the frame is done.
    EXPECT_THAT(camera->GetCommandBuffers(CameraEvent::AfterForwardAlpha), IsEmpty());
}

TEST_F(ScreenEffectsTest, LightShaftsSpillOverAnEdgeAwayFromTheLight) {
    // The left edge lies at 0.75 - 0.5 = 0.25, which is column 40. Column 44 is therefore on the
    // black quad, and light there has spilled over the edge.
    SpawnShape(PrimitiveType::Quad, UnlitMaterial(kBlack), {0.75f, 0, 0}, {1, 2, 1});
    const auto shafts = camera->gameObject()->AddComponent<GodRayPostEffect>();
    // Without a material the effect has to pass the picture through untouched.
    EXPECT_EQ(CountPixels(DrawFrame(), kBlack), 64 * 64);
    shafts->_Material = Material::New("Qmr/GodRay");
    shafts->samplerScale = 2;
    const Picture picture = DrawFrame();
    SaveShot(picture, "shafts");
    EXPECT_GT(Brightness(picture.at(32, 32)), 0.8);
    EXPECT_GT(Brightness(picture.at(44, 32)), 0.3);
    shafts->dev_model = GodRayPostEffectDevModel::DEVELOP1;
    EXPECT_LT(Brightness(DrawFrame().at(44, 32)), 0.02);
}

TEST_F(ScreenEffectsTest, ADissolveShowsBothCharactersHalfWay) {
    const auto outgoing = SpawnCharacter(kRed), incoming = SpawnCharacter(kGreen);
    const auto hair = Spawn<SkinnedMeshRenderer>(incoming->transform());
    // Starts out of view, so its green can only show up below if the dissolve moves it to the
    // outgoing character.
    incoming->transform()->SetPosition({9, 9, 9});
    int finished = 0;
    const auto edge = Material::New("Qmr/Dissolve Edge");
    // The edge needs the same range as the characters, or its band would run at another height
    // than the cut.
    edge->SetVector("_DissolveRange", {-0.5f, 0.5f, 0, 0});
    Dissolver::Create(outgoing, incoming, edge, 1, 7, [&] { ++finished; });
    Step(2, 0.25);
    // Reads what the last step left on the screen instead of drawing again, so the dissolve stays
    // half way.
    const Picture half = Graphics::ReadBack(nullptr);
    SaveShot(half, "dissolve");
    EXPECT_TRUE(SameColor(half.at(32, 42), kRed));
    EXPECT_TRUE(SameColor(half.at(32, 22), kGreen));
    EXPECT_GT(half.at(32, 31).b, 128);
    // Child renderers of the incoming character stay hidden during the dissolve and come back when
    // it ends.
    EXPECT_FALSE(hair->enabled());

    Step(3, 0.25);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 32 * 32);
    EXPECT_TRUE(hair->enabled());
    EXPECT_FALSE(outgoing->activeSelf() || GameObject::Find("Dissolver"));
}

TEST_F(ScreenEffectsTest, TheLatestRequestWaitsAndALostCharacterEndsItsDissolve) {
    const auto first = GameObject::New(), second = GameObject::New(), third = GameObject::New();
    std::string finished;
    Dissolver::Create(first, second, nullptr, 1, 1, [&] { finished += "a"; });
    Dissolver::Create(second, first, nullptr, 1, 1, [&] { finished += "b"; });
    // Takes the waiting place from the second request, whose callback therefore does not run: the
    // final string has no b.
    Dissolver::Create(second, third, nullptr, 100, 1, [&] { finished += "c"; });
    Step(1, 0.039);
    EXPECT_EQ(finished, "");
    // The total is now 0.041. The first dissolve was still running at 0.039, so its end lies
    // between the two.
    Step(1, 0.002);
    EXPECT_EQ(finished, "a");

    Dissolver::Create(second, first, nullptr, 0, 1, [&] { finished += "d"; });
    // The running dissolve loses its incoming character and must end early, still calling back, so
    // that the waiting request can start.
    DestroyImmediate(third);
    Step();
    EXPECT_TRUE(second->activeSelf());
    Step();
    EXPECT_EQ(finished, "acd");
}

TEST_F(ScreenEffectsTest, ADissolveSurvivesAnUnloadOfItsSceneAtAnyMoment) {
    struct Unloader final : Behaviour {
        // Destroys the scene from inside the activation of the incoming character, while the
        // dissolver is still at work on it.
        void OnEnable() override { DestroyImmediate(Scene::active()); }
    };
    const auto outgoing = GameObject::New(), incoming = GameObject::New();
    // Deactivated before the component is added, or OnEnable() would unload the scene right here.
    incoming->SetActive(false);
    incoming->AddComponent<Unloader>();
    int finished = 0;
    // The first request runs and the second waits. Both callbacks must arrive although their
    // characters go with the scene.
    for (int request = 0; request < 2; ++request)
        Dissolver::Create(outgoing, incoming, nullptr, 100, 1, [&] { ++finished; });
    Step(3);
    EXPECT_EQ(finished, 2);
}

using ResourceTest = StageTest;

TEST_F(ResourceTest, SwitchingEffectsOnAndOffLeavesTheCountsWhereTheyBegan) {
    Screen::SetResolution(16, 16);
    std::vector<Ref<Behaviour>> effects;
    // Keeps the order of the names: effects.back() is cast to the last type of a list further
    // down, so DynamicShadowPartner and ShadowmapCamera must stay last in theirs.
    const auto add = [&](const Ref<GameObject>& object, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names)
            effects.push_back(object->AddComponent(Service<ComponentTypes>().Named(name).create()).As<Behaviour>());
    };
    add(Spawn<Light>()->gameObject(), {"QmrForwardBasePointLight", "QmrVritualLight"});
    add(sun->gameObject(), {"QmrShadowMap", "BindLightToCamera", "QmrMainLightDir"});
    add(ground->gameObject(), {"MirrorReflection", "LightMapViewer"});
    add(camera->gameObject(),
        {"SimpleBlur", "GetBlurTexture", "GodRayPostEffect", "CameraDepthModel", "QmrPointLightShadow"});
    add(GameObject::New(), {"ShaderVariableManager", "ShaderCommonRes", "Reflection", "GlobalEnvironment",
                            "ExponentialHeightFogCtrl", "Weather"});
    add(GameObject::New(), {"Tavlo.ShaderVariableManager", "ShaderGlobalVariablesSetter", "ShaderLevelChangerTest",
                            "SHDataHolder", "UseSHDemo", "LightMapSeter", "Dissolver"});
    // Set before LightProbeHelper is added, since that logs an error when it finds no probes.
    RenderSettings::current().lightProbes = {{kUp}, {{}}};
    add(ball->gameObject(), {"LightProbeHelper", "DynamicShadowPartner"});
    effects.back().As<DynamicShadowPartner>()->baseTransform = ground->transform();
    add(GameObject::New(), {"ReflectionCurrent", "ExponentialShadowmap", "ShadowmapCamera"});
    effects.back().As<ShadowmapCamera>()->lightCamera = Spawn<Camera>();
    // The lookup by base type finds both ExponentialShadowmap and ShadowmapCamera on this object.
    for (const auto& fixed : effects.back()->gameObject()->GetComponentsInChildren<FixedShadowMap>()) {
        fixed->shadowmapCasterShader = Shader::Find("ESM/ShadowmapCaster");
        fixed->eShadowmapCasterShader = Shader::Find("ESM/E_ShadowmapCaster");
    }
    camera->GetComponent<GodRayPostEffect>()->_Material = Material::New("Qmr/GodRay");
    ground->SetSharedMaterial(Material::New("Tavlo/Mirror"));
    ball->SetEnabled(false);

    const auto cycle = [&](int times) {
        for (int i = 0; i < times * 2; ++i) {
            // Even passes enable and odd ones disable, so the counts are taken with the effects
            // off.
            for (const auto& effect : effects) effect->SetEnabled(i % 2 == 0);
            Step();
        }
        Step(10);  // until the pool has let go
        return std::pair(Service<ObjectStore>().count(), Gpu::resources());
    };
    // Two cycles let shared resources come into being on first use; a hundred more must then add
    // nothing.
    const auto before = cycle(2);
    EXPECT_EQ(cycle(100), before);
}

}  // namespace
}  // namespace Testing
