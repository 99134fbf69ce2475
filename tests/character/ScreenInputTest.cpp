/*
 * Drives screen input with simulated fingers and keys and checks which callbacks answer: picking,
 * dragging, finding the ground, shortcuts, the debug gesture and the joystick. Callbacks made by
 * Note append a word to `heard`, and Heard returns that text and clears it. An expectation
 * therefore covers both the order and the number of calls since the previous check.
 */
#include "character/Panels.h"
#include "character/input/ScreenPicking.h"
#include "character/input/ShortCutManager.h"
#include "character/input/UIJoystick.h"
#include "engine/browser/CanvasWebView.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Frame.h"
#include "support/Gestures.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Tavlo;

class ScreenInputTest : public PixelTest {
protected:
    // The collider is a unit cube: centred at z = 3, it has its near face at 2.5.
    static Ref<GameObject> SpawnBox(std::string_view layer, Vector3 position) {
        const auto object = Spawn<BoxCollider>()->gameObject();
        object->SetLayer(Layers::NameToLayer(layer));
        object->transform()->SetPosition(position);
        return object;
    }
    auto Note(std::string word) {
        return [this, word](auto...) { heard += word + " "; };
    }
    std::string Heard() { return std::exchange(heard, ""); }

    static constexpr Vector2 kCenter{32, 32};
    Gestures user{*this};
    std::string heard;
};

TEST_F(ScreenInputTest, ATapPicksTheNearerActorUnlessItMovedOrBeganOnTheUI) {
    const auto manager = SpawnCamera()->gameObject()->AddComponent<ScreenPickManager>();
    manager->onClickScreenCallback = [&](Vector2, bool ignored, int hits) {
        heard += ignored ? "ignored " : fmt::format("{} hits ", hits);
    };
    SpawnBox("NPC", {0, 0, 5})->AddComponent<ScreenPickListener>()->onPickCallback = Note("far");
    const auto near = SpawnBox("Actor", {9, 0, 0})->AddComponent<ScreenPickListener>();
    near->onPickCallback = [&](Vector3 point) { heard += fmt::format("near {:.1f} ", point.z); };
    // Nearer than the NPC box, yet it neither blocks the pick nor adds to the hits.
    SpawnBox("Default", {0, 0, -3});

    user.Tap(kCenter);
    EXPECT_EQ(Heard(), "far 1 hits ");
    near->transform()->SetPosition({});
    user.Tap(kCenter);
    EXPECT_EQ(Heard(), "near -0.5 2 hits ");
    user.Tap({1, 1});
    // A shift of one pixel in each direction is enough to have the click ignored.
    user.Drag(kCenter, kCenter + 1.f, 1);
    SpawnWidget<Image>(SpawnCameraPanel()->root(), {200, 200});
    Step();
    user.Tap(kCenter);
    EXPECT_EQ(Heard(), "0 hits ignored ignored ");
}

TEST_F(ScreenInputTest, AColliderReportsTheDragThatBeganOnIt) {
    const auto camera = SpawnCamera();
    const auto listener = SpawnBox("Default", {})->AddComponent<ScreenDragListener>();
    listener->onMouseDragBeginCallback = Note("begin");
    listener->onMouseDragCallback = Note("drag");
    listener->onMouseDragEndCallback = Note("end");
    // A drag that began elsewhere reports nothing, even when it ends on the box.
    user.Drag({1, 1}, kCenter, 3);
    user.Down(kCenter);
    user.MoveBy({2, 0}, 2);
    // The corner lies off the box, but the listener still gets its end.
    user.MoveTo({63, 63});
    user.Up();
    EXPECT_EQ(Heard(), "begin drag end ");

    // The listener worked without a raycaster, whereas the event system finds the collider only
    // after the camera has a PhysicsRaycaster.
    EXPECT_THAT(EventSystem::RaycastAll(kCenter), IsEmpty());
    camera->gameObject()->AddComponent<PhysicsRaycaster>();
    EXPECT_EQ(EventSystem::RaycastAll(kCenter).at(0).gameObject, listener->gameObject());
}

TEST_F(ScreenInputTest, TheProjectorFindsTheGroundOrGivesItsInputBack) {
    SpawnCamera();
    SpawnBox("NavMesh", {0, 0, 7});
    SpawnBox("NavMesh", {0, 0, 3});
    SpawnBox("Default", {});
    const auto projector = Spawn<NavMeshProjector>();
    // The box at the origin is nearer but not on the NavMesh layer, so the answer is the closer of
    // the two ground boxes. At pixel 1,2 there is no ground, and the input comes back with its z
    // unchanged.
    EXPECT_TRUE(Near(projector->Project({kCenter, 0}), {0, 0, 2.5f}));
    EXPECT_EQ(projector->Project({1, 2, 3}), Vector3(1, 2, 3));
}

TEST_F(ScreenInputTest, ShortCutsNeedExactlyTheirModifiers) {
    const auto manager = Spawn<ShortCutManager>();
    manager->RegisterShortCut("old", KeyCode::S, false, true, false, Note("old"));
    // Has the same key and modifiers as "old" and so replaces it; the warning names the one
    // replaced.
    manager->RegisterShortCut("save", KeyCode::S, false, true, false, Note("save"));
    EXPECT_EQ(TakeLogged(LogType::Warning, "Origin name = old, KeyCode = S"), 1);
    // The callback removes its own entry while it runs, so the manager must bear a change to its
    // shortcuts during the call. The second plain S below is then silent.
    manager->RegisterShortCut("once", KeyCode::S, false, false, false, [&] {
        manager->UnregisterShortCut(KeyCode::S, false, false, false);
        heard += "once ";
    });
    user.PressKey(KeyCode::S, KeyCode::RightControl);
    user.PressKey(KeyCode::S, KeyCode::LeftShift);
    user.KeyDown(KeyCode::LeftControl);
    user.PressKey(KeyCode::S, KeyCode::LeftAlt);
    EXPECT_EQ(Heard(), "save ");
    // Left control is still held here. The change of focus has to drop it, or the next S would not
    // count as a plain one.
    Frame::ReportFocus(false);
    Frame::ReportFocus(true);
    user.PressKey(KeyCode::S);
    user.PressKey(KeyCode::S);
    EXPECT_EQ(Heard(), "once ");
}

TEST_F(ScreenInputTest, ShortCutsWaitWhileAPageTakesTheTyping) {
    options.settings["Browser"] = "no-such-browser";  // a view is ready all the same, and takes the typing
    options.screenWidth = options.screenHeight = kScreenSize;
    Restart();
    Spawn<ShortCutManager>()->RegisterShortCut("mute", KeyCode::M, false, false, false, Note("mute"));
    const auto page = SpawnWidget<CanvasWebView>(SpawnCameraPanel()->root(), {20, 20});
    ASSERT_TRUE(StepUntil([&] { return page->webView() != nullptr; }));
    user.Tap(kCenter);
    user.PressKey(KeyCode::M);
    EXPECT_EQ(Heard(), "");
    user.Tap({1, 1});
    user.PressKey(KeyCode::M);
    EXPECT_EQ(Heard(), "mute ");
}

TEST_F(ScreenInputTest, AFingerInEachCornerAsksForTheDebugPanel) {
    Spawn<ShortCutManager>()->showDebugPanelCallback = Note("debug");
    int finger = 0;
    for (const Vector2 corner : {Vector2(1, 1), {1, 60}, {60, 60}, {60, 58}}) user.Down(corner, finger++);
    user.MoveTo({60, 8}, 1, 3);
    EXPECT_EQ(Heard(), "");
    // The corner's edge lies between y = 8 and y = 7. The request repeats while the four fingers
    // stay, here once for the move and once for the step, and a fifth finger stops it.
    user.MoveTo({60, 7}, 1, 3);
    Step();
    user.Down(kCenter, 4);
    EXPECT_EQ(Heard(), "debug debug ");
}

TEST_F(ScreenInputTest, TheJoystickFollowsAFingerWithinItsRim) {
    Screen::SetResolution(72, 128);
    const auto area = SpawnWidget<Image>(SpawnCameraPanel()->root(), {600, 600})->gameObject();
    const auto back = SpawnWidget<RectTransform>(area->transform(), {400, 400}, {-50, -50});
    const auto handle = SpawnWidget<RectTransform>(back, {50, 50});
    const auto wheel = SpawnWidget<CanvasGroup>(back, {50, 50});
    // Keeps the object inactive while the component is added, so that FromJson can fill its
    // references, by index into `pieces`, before it starts.
    area->SetActive(false);
    const auto joystick = area->AddComponent<UIJoystick>();
    const Ref<Object> pieces[] = {back, handle, wheel};
    FromJson(*joystick, Json::Parse(R"({"_back": 0, "_point": 1, "_wheel": 2})"),
             [&](const Json& index, ObjectType) { return pieces[index.AsInt()]; });
    area->SetActive(true);
    Vector2 direction;
    joystick->onBeginJoystick = Note("begin");
    joystick->onJoystick = [&](Vector2 value) { direction = value; };
    joystick->onEndJoystick = Note("end");
    Step();

    // At ten units a pixel, 26,74 is -100,100 from the screen's centre at 36,64. The back's radius
    // is 200 units, so 15 pixels down give -150 / 200 = -0.75, while 44 pixels to the right would
    // be 440 and are held at 200.
    user.Down({26, 74});
    EXPECT_TRUE(Near(back->anchoredPosition(), {-100, 100}, 0.1f));
    user.MoveBy({0, -15});
    EXPECT_TRUE(Near(direction, {0, -0.75f}));
    user.MoveTo({70, 74});
    EXPECT_TRUE(Near(direction, {1, 0}));
    EXPECT_TRUE(Near(handle->anchoredPosition(), {200, 0}, 0.1f));
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 270, 0.1f);
    EXPECT_EQ(wheel->alpha(), 1);
    user.Up();
    // One touch can report its end twice, and disabling reports it again with no finger down, so
    // handlers must bear repeats.
    EXPECT_EQ(Heard(), "begin end end ");
    EXPECT_EQ(back->anchoredPosition(), Vector2(-50, -50));
    EXPECT_EQ(wheel->alpha(), 0);
    joystick->SetEnabled(false);
    EXPECT_EQ(Heard(), "end ");
}

}  // namespace
}  // namespace Testing
