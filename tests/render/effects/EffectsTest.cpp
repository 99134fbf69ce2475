/*
 * Loads small hierarchies from JSON, steps frames of a known length and checks what the effect
 * components did to lights, materials, particles, cameras and transforms. Place and PlaceQuad
 * build the scenes, and all the materials they name are the fixture's one `_material`, so a test
 * can tell a write to the shared material from one to a renderer's own copy or its property block.
 * ActiveBelow turns the active part of a hierarchy into one string to compare. Where timing
 * matters, steps of 0.1 s are counted against the delays in the JSON.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Service.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Light.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"
#include "render/effects/DidadScenePosEffect.h"
#include "render/effects/EffectLod.h"
#include "render/effects/FX_PropertyAnimSimu.h"
#include "render/effects/SceneObjectControl.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Tavlo;

class Effects : public PixelTest {
protected:
    /// Every asset that the record names is `_material`, or else a quad.
    Ref<Transform> Place(std::string_view json) {
        const Ref<GameObject> root = LoadHierarchy(Json::Parse(json), [this](const Json& name, ObjectType) {
            return name == "material" ? Ref<Object>(_material) : Mesh::Primitive(PrimitiveType::Quad);
        });
        root->MoveToScene(*Scene::active());
        return root->transform();
    }

    // The given components are pasted last into the object's record, without outer braces. The
    // doubled braces are literal ones for fmt.
    Ref<Transform> PlaceQuad(std::string_view components) {
        return Place(fmt::format(R"({{"components": {{"MeshFilter": {{"mesh": "quad"}},
                                                     "MeshRenderer": {{"materials": ["material"]}}, {}}}}})",
                                 components));
    }

    // Lists active nodes only, parents before children and each name followed by a space, so an
    // inactive parent hides its whole branch. The root itself is left out.
    static std::string ActiveBelow(Transform& root) {
        std::string names;
        for (const Ref<Transform>& node : root.GetComponentsInChildren<Transform>())
            names += node == &root ? "" : node->name() + " ";
        return names;
    }

    Ref<Material> _material = UnlitMaterial(Colors::kRed);
};

TEST_F(Effects, AGroupSwitchesItsControlsAndGoesOnPastABrokenOne) {
    // Bare has a control of the light type but no light. It comes first in `nodes`, so the values
    // of the other three show that the group goes on after the error.
    const Ref<Transform> root = Place(R"({"name": "Room",
        "components": {"SceneObjectControlGroup": {"isOnStartTime": false, "nodes": ["#Bare", "#Lamp", "#Hidden", "#Glow"]}},
        "children": [
            {"name": "Bare", "components": {"SceneObjectControl": {"type": 2}}},
            {"name": "Lamp", "components": {"Light": {}, "SceneObjectControl": {"type": 2, "floatValueOn": 2}}},
            {"name": "Hidden", "active": false, "components": {"SceneObjectControl": {"type": 1}}},
            {"name": "Glow", "components": {"MeshRenderer": {"materials": ["material"]}, "SceneObjectControl": {"type": 3}}}]})");
    // Has to come before the first Step, in which the group applies its off state and replaces
    // only y: {1, 2, 3, 4} becomes {1, 0.4, 3, 4}.
    _material->SetVector("_MetallicGlossMapPower", {1, 2, 3, 4});
    Step();
    EXPECT_EQ(root->GetComponentInChildren<Light>()->intensity, 0.4f);
    EXPECT_TRUE(root->Find("Hidden")->gameObject()->activeSelf());
    EXPECT_TRUE(Near(_material->GetVector("_MetallicGlossMapPower"), {1, 0.4f, 3, 4}));

    RunLua("Morvex.GameObject.Find('Room'):GetComponent(Tavlo.SceneObjectControlGroup):SetState(true)");
    EXPECT_EQ(root->GetComponentInChildren<Light>()->intensity, 2);
    // One error comes from the off state at the start, the other from SetState(true).
    EXPECT_EQ(TakeLogged(LogType::Error, "light is null, name:Bare"), 2);
}

TEST_F(Effects, TheLocatorFindsNodesWhileItExists) {
    const Ref<Transform> root = Place(R"({"children": [{"name": "Door"}, {"name": "Stool"}], "components":
        {"SceneObjectLocator": {"nodes": [{"gameObject": "#Door"}, {"name": "Seat", "gameObject": "#Stool"}]}}})");
    RunLua("Locator = Tavlo.SceneObjectLocator");
    // Door has no name in its record, so it is found by its object's name. GetNodes() counts from
    // 1, and its second entry is the object Stool, not the label Seat.
    EXPECT_EQ(
        RunLua(
            "return Locator.GetNodeByName('Door').name .. Locator.GetNodes()[2].name .. tostring(Locator.GetNode(2))"),
        "DoorStoolnil");
    DestroyImmediate(root->gameObject());
    EXPECT_EQ(RunLua("return Locator.GetNodes()"), "nil");
}

TEST_F(Effects, ScenePositionsSwitchEffectsAndCameras) {
    const Ref<Transform> root = Place(R"({"children": [
        {"name": "Fx_cjfj_05", "children": [{"name": "idle"}]},
        {"name": "Fx_cjfj_02", "children": [{"name": "idle"}, {"name": "die"}, {"name": "born"}]},
        {"name": "Fx_cjfj_03"},
        {"name": "group", "components": {"CameraGroup": {}}, "children": [
            {"name": "0", "components": {"VirtualCamera": {}}}, {"name": "1", "components": {"VirtualCamera": {}}}]}]})");
    DidadScenePosEffect effect;
    effect.Init(*root, root->GetComponentInChildren<CameraGroup>(), nullptr, 0);
    // The rows build on each other: each position is entered from the one before. In `room`
    // Fx_cjfj_02 is on with none of its children, `avatar` shows its born and `home` its die.
    // `none` comes last to show that it keeps what `home` left.
    const std::pair<DidadScenePos, const char*> kWalk[] = {
        {DidadScenePos::room, "Fx_cjfj_05 idle Fx_cjfj_02 Fx_cjfj_03 group 1 "},
        {DidadScenePos::avatar, "Fx_cjfj_05 idle Fx_cjfj_02 born group 0 "},
        {DidadScenePos::home, "Fx_cjfj_02 die group 1 "},
        {DidadScenePos::none, "Fx_cjfj_02 die group 1 "}};
    for (const auto& [position, active] : kWalk) {
        effect.ChangeStates(static_cast<int>(position));
        EXPECT_EQ(ActiveBelow(*root), active);
    }
    EXPECT_THROW(effect.Init(*root, root->GetComponentInChildren<CameraGroup>(), nullptr, 0), Error);
}

TEST_F(Effects, APropertyAnimationDrawsThroughItsBlockAndEndsOnItsLastValue) {
    SpawnCamera();
    PlaceQuad(
        R"("FX_PropertyAnimSimu": {"colorAnimationList": [{"shaderPropertyName": "_Color", "color": "#00f", "isLerpTo": true,
        "paramas": {"animationTimePerLoop": 1, "delayTimeFromAnimationStart": 0.5, "loopCount": 2, "animationCurve": [[0, 0], [1, 1]]}}]})");
    // The total times are 0.1, 0.9, 2.3 and 3.7 s, of which 0.5 s is delay. After 0.9 s the first
    // loop is at 0.4, so blue is 0.4 * 255 = 102 and red 153. After 2.3 s the second loop is at
    // 0.8, which gives 204 and 51. At 3.7 s both loops are over and the end colour stays. The step
    // count is chosen by the expected blue.
    for (const Color32 expected : {Color32(255, 0, 0), Color32(153, 0, 102), Color32(51, 0, 204), Color32(0, 0, 255)}) {
        Step(expected.b == 0 ? 1 : expected.b == 102 ? 8 : 14, 0.1);
        EXPECT_TRUE(SameColor(Graphics::ReadBack(nullptr).at(32, 32), expected));
    }
    // The shared material stays red, since the animated colour goes into the renderer's property
    // block.
    EXPECT_EQ(_material->color(), Colors::kRed);
}

TEST_F(Effects, CurvesWriteTheRenderersOwnMaterialAfterTheDelay) {
    const Ref<Transform> root =
        PlaceQuad(R"("EffectDelayToPlay": {"delayTime": 0.25}, "ParticleSystem": {"rateOverTime": 100},
        "EffectMatCurveController": {"curveDatas": [{"xCurve": 255, "yCurve": 51, "wCurve": 255}]},
        "MatCurveController": {"curveItems": [{"curve": [[0, 0], [1, 10]]}]})");
    // Asking for material() gives the renderer's own copy, which the curves write to. `_material`
    // must not gain their properties.
    const Ref<Material> own = root->GetComponent<MeshRenderer>()->material();
    Step(2, 0.1);
    // Curve values of the tint count up to 255: 255 gives 1, 51 gives 0.2, and the z curve left
    // out gives 0. The tint is there after 0.2 s, while the dissolve curve and the particles still
    // wait for the delay of 0.25 s.
    EXPECT_EQ(own->GetColor("_TintColor"), Color(1, 0.2f, 0, 1));
    EXPECT_FALSE(own->HasProperty("_DissolveFactor") || _material->HasProperty("_TintColor"));
    EXPECT_EQ(root->GetComponent<ParticleSystem>()->particleCount(), 0);

    Step(3, 0.1);
    // The delay ends in the third frame, at 0.3 s, where the curve starts from 0. At 0.5 s it is
    // 0.2 s along, and its slope of 10 makes that 2.
    EXPECT_NEAR(own->GetFloat("_DissolveFactor"), 2, 0.01);
    EXPECT_GT(root->GetComponent<ParticleSystem>()->particleCount(), 0);
    EXPECT_THAT(ErrorOf([&] { PlaceQuad(R"("EffectMatCurveController": {"curveDatas": [{"effectProperty": 10}]})"); }),
                HasSubstr("effectProperty"));
}

TEST_F(Effects, ADelayedEffectMadeDuringAFrameHoldsBackItsFirstBurst) {
    struct Loader final : Behaviour {
        // The field is emptied before the call, so the effect is loaded in the first update alone.
        // Later updates call an empty Callback.
        void OnUpdate() override { std::exchange(load, nullptr)(); }
        Callback<void()> load;
    };
    Ref<Transform> effect;
    Spawn<Loader>()->load = [&] {
        // With a rate of 0 all particles come from the burst, so the count is 0 while the delay
        // holds and exactly 7 afterwards.
        effect = Place(R"({"components": {"EffectDelayToPlay": {"delayTime": 0.25},
                                          "ParticleSystem": {"rateOverTime": 0, "bursts": [{"count": 7}]}}})");
    };
    Step(2, 0.1);
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->particleCount(), 0);
    Step(3, 0.1);
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->particleCount(), 7);
}

TEST_F(Effects, SwitchingOnAndOffLeavesNothingBehind) {
    SpawnCamera();
    // Places one object with all these components, switches it off and on in turn, destroys it and
    // counts what is left. The switch count should be even, so that the object is active when it
    // is destroyed. The long interval of FPSCheck keeps its label from changing during the run.
    const auto countAfter = [this](int switches) {
        const Ref<GameObject> effect = PlaceQuad(R"("FX_PropertyAnimSimu": {}, "EffectMatCurveController": {},
            "MatCurveController": {}, "EffectDelayToPlay": {}, "ParticleSystem": {}, "TrailRenderer": {},
            "TrailRendererPartner": {}, "MeshSortingOrder": {}, "RendererSortLayerViewer": {},
            "SceneObjectControl": {}, "SceneObjectControlGroup": {}, "SceneObjectLocator": {}, "EffectLodManager": {},
            "EffectLodAgent": {}, "ParticleScale": {}, "RootMo": {}, "EffectMotionHelper": {}, "SimplePatrol": {},
            "EffectRotationLockHelper": {}, "EffectVerticalBillboardHelper": {}, "SimpleBillboard": {}, "Rotate": {},
            "FaceMainCamera": {}, "SwimTest": {}, "CameraDepthOnOffTest": {}, "CameraRotControllerTest": {},
            "LabelDemo": {}, "FPSCheck": {"updateInterval": 1000})")
                                           ->gameObject();
        for (int i = 0; i < switches; ++i) {
            Step();
            effect->SetActive(i % 2);
        }
        Destroy(effect);
        Step(2);
        return std::pair(Service<ObjectStore>().count(), Gpu::resources());
    };
    // The first run also makes the assets that stay shared, so its counts are the baseline for the
    // long run.
    const auto withSharedAssets = countAfter(2);
    EXPECT_EQ(countAfter(200), withSharedAssets);
}

TEST_F(Effects, DetailObjectsFollowTheLevel) {
    const Ref<Transform> root =
        Place(R"({"components": {"EffectLodManager": {}}, "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    // Level 2 shows the first object and level 3 the first two. Levels 1 and 4 show none, and the
    // children start active, so the first row proves that they get switched off. Setting the level
    // does nothing visible until SetLoadEnableByLevel is called.
    for (const auto& [level, active] : {std::pair(1, ""), {4, ""}, {2, "a "}, {3, "a b "}}) {
        EffectLodManager::Instance()->_lodLevel = level;
        EffectLodManager::Instance()->SetLoadEnableByLevel(
            root->GetChild(0)->gameObject(), root->GetChild(1)->gameObject(), root->GetChild(2)->gameObject());
        EXPECT_EQ(ActiveBelow(*root), active);
    }
}

TEST_F(Effects, LocksAndBillboardsTurnAboutTheirFreeAxesOnly) {
    SpawnCamera()->transform()->SetEulerAngles({30, 45, 0});
    const Ref<Transform> root = Place(R"({"components": {"Transform": {"localRotation": [20, 90, 10]}}, "children": [
        {"components": {"EffectRotationLockHelper": {"YAxisLock": false}}},
        {"components": {"EffectVerticalBillboardHelper": {"centerOffset": 2}}}]})");
    // The lock leaves only yaw free, so of the root's turn (20, 90, 10) the 90 degrees remain and
    // forward is +x. The billboard takes the camera's yaw of 45 degrees without its pitch of 30.
    // Its offset of 2 goes along -z, not along its turned forward.
    Step();
    EXPECT_TRUE(Near(root->GetChild(0)->forward(), kRight));
    EXPECT_TRUE(Near(root->GetChild(1)->forward(), Math::Normalized(Vector3(1, 0, 1))));
    EXPECT_TRUE(Near(root->GetChild(1)->position(), {0, 0, -2}));
}

TEST_F(Effects, APatrolGoesRoundItsNodes) {
    const Ref<Transform> guard =
        Place(R"({"children": [{"components": {"SimplePatrol": {"_patrolNodes": ["#a", "#b"]}}},
        {"name": "a", "components": {"Transform": {"localPosition": [1, 0, 0]}}},
        {"name": "b", "components": {"Transform": {"localPosition": [1, 0, 2]}}}]})")
            ->GetChild(0);
    // The guard covers 0.5 a step: two steps to a, 1 away, and four more to b, 2 further on. The
    // seventh step heads back to a, from z = 2 to 1.5.
    Step(6, 0.1);
    EXPECT_TRUE(Near(guard->position(), {1, 0, 2}));
    Step(1, 0.1);
    EXPECT_TRUE(Near(guard->position(), {1, 0, 1.5f}));
}

}  // namespace
}  // namespace Testing
