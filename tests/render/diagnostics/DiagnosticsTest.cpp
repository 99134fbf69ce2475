/*
 * Runs the frame rate overlays, GUI buttons and the scene preview through whole frames, and judges
 * them by label texts, green pixels, object counts and positions. Components are spawned singly or
 * loaded from JSON hierarchies, then work while frames are stepped or drawn. Taps and keys reach
 * them through the fixture's one Gestures object.
 */
#include "engine/base/Json.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"
#include "render/diagnostics/FPS.h"
#include "render/diagnostics/TestComponents.h"
#include "support/Gestures.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Tavlo;

class Diagnostics : public PixelTest {
protected:
    // Needs an object named GUI in the scene, so an overlay has to be spawned first.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const Ref<Text>& text : GameObject::Find("GUI")->GetComponentsInChildren<Text>())
            labels.push_back(text->text());
        return labels;
    }

    Gestures _user{*this};
};

TEST_F(Diagnostics, TheOverlayShowsItsFiguresWhileItIsEnabled) {
    Screen::SetResolution(640, 260);
    SpawnCamera();
    const Ref<FPS> fps = Spawn<FPS>();
    Step(3);
    EXPECT_EQ(Labels().size(), 7u);
    // The managers are not running yet. The overlay reports the absent script host once in three
    // frames, not once a frame, and still shows its labels.
    EXPECT_EQ(TakeLogged(LogType::Error, "no script host"), 1);

    StartManagers();
    const Picture picture = DrawFrame();
    SaveShot(picture, "fps-overlay");
    EXPECT_GT(CountPixels(picture, Colors::kGreen, 40), 1000);
    EXPECT_THAT(Labels().back(), testing::StartsWith("- Lua :"));

    fps->SetEnabled(false);
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kGreen, 200), 0);
}

TEST_F(Diagnostics, TheCounterAveragesOverItsInterval) {
    Spawn<FPSCheck>();
    // The interval ends between the 20th and the 40th frame; until then the label keeps its 0.0.
    Step(20);
    EXPECT_THAT(Labels(), ElementsAre("0.0"));
    Step(20);
    EXPECT_THAT(Labels(), ElementsAre("60.0"));
}

TEST_F(Diagnostics, AnOverlayButtonCountsFromTheTop) {
    struct Counter final : GUIBehaviour {
        void OnGUI() override { clicks += GUI::Button({0, 0, 20, 20}, "+"); }
        int clicks = 0;
    };
    const Ref<Counter> counter = Spawn<Counter>();
    // Pointers count from the bottom of the screen, so the second tap lies 10 pixels below the top
    // edge, inside the button, and the first one misses it.
    _user.Tap({10, 10});
    _user.Tap({10, kScreenSize - 10});
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(Diagnostics, SwitchingOnAndOffLeavesNothingBehind) {
    MakeEditorWindowUpdate::global = StartManagers();
    const Ref<GameObject> root = LoadHierarchy(Json::Parse(R"({
        "components": {"FPS": {}, "FPSCheck": {}, "MakeEditorWindowUpdate": {}, "QmrVirutalLightManager": {}, "DontDestorySelf": {},
                       "ScenePreviewController": {"_mainCameraTemplate": "#Rig", "_avatarRootTemplate": "#Body"}},
        "children": [{"active": false, "children": [
            {"name": "Body"}, {"name": "Rig", "components": {"Camera": {}, "MainCameraController": {"_mainCamera": "#Rig"}}}]}]})"));
    root->MoveToScene(*Scene::active());
    // Even turns switch the root on and odd ones off, so every cycle is counted with the root off,
    // after a frame has followed the last switch.
    const auto cycle = [&](int times) {
        for (int i = 0; i < 2 * times; ++i, Step()) root->SetActive(i % 2 == 0);
        return std::pair(Service<ObjectStore>().count(), Gpu::resources().textures);
    };
    // Two cycles first make whatever is made once and kept. After that, 100 more may not add a
    // single object or texture.
    const auto warm = cycle(2);
    EXPECT_EQ(cycle(100), warm);
}

TEST_F(Diagnostics, ThePreviewWalksTeleportsAndSwims) {
    const Ref<GameObject> scene =
        LoadHierarchy(Json::Parse(R"({"children": [
        {"components": {"MeshFilter": {"mesh": "plane"}, "NavMeshSurface": {}}},
        {"components": {"ScenePreviewController": {"_mainCameraTemplate": "#Rig", "_avatarRootTemplate": "#Body"}}},
        {"name": "Water", "active": false, "components": {"Transform": {"localPosition": [0, 1.4, 0]},
                                                          "BoxCollider": {"isTrigger": true, "size": [20, 1, 20]}}},
        {"active": false, "children": [{"name": "Body"}, {"name": "Rig", "components":
            {"Camera": {}, "MainCameraController": {"_mainCamera": "#Rig", "_focusDistance": [0, 4, -6]}}}]}]})"),
                      [](const Json&, ObjectType) { return Mesh::Primitive(PrimitiveType::Plane); });
    scene->MoveToScene(*Scene::active());
    const Ref<Transform> actor = GameObject::Find("ActorRoot")->transform();

    _user.KeyDown(KeyCode::W);
    Step(20, 0.1);
    _user.KeyUp(KeyCode::W);
    Step(10, 0.1);
    EXPECT_NEAR(actor->position().z, 4.4f, 0.3f) << "at the edge of the floor";

    _user.KeyDown(KeyCode::LeftShift);
    // With shift held, a tap on the floor moves the actor there. This tap is near the top of the
    // screen, where no floor is.
    _user.Tap({32, 63});
    EXPECT_NEAR(actor->position().z, 4.4f, 0.3f) << "the sky is no place to go";
    _user.Tap(scene->GetComponentInChildren<Camera>()->WorldToScreenPoint({1, 0, 3}));
    EXPECT_TRUE(Near(actor->position(), {1, 0, 3}, 0.3f));

    // The box is 1 high around y = 1.4, so the water reaches from 0.9 to 1.9. The swimming height
    // is read from the actor's child.
    scene->transform()->Find("Water")->gameObject()->SetActive(true);
    Step(5, 0.02);
    EXPECT_NEAR(actor->GetChild(0)->position().y, 0.5f, 0.01f);
}

}  // namespace
}  // namespace Testing
