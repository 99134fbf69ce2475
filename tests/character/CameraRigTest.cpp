/*
 * Drives the camera rig with simulated touches and mouse input and compares where the camera ends
 * up. Build restarts the engine for a platform and puts controller, rotator and scaler on one
 * camera that looks at a target in the origin from a distance of 10. The rotator and the scaler
 * turn input into angles and distance, and the controller places the camera from them. The last
 * test uses a different set of classes, a manager that picks among orbit cameras, and does not
 * need Build.
 */
#include "character/Panels.h"
#include "character/camera/ClothModelCameraManager.h"
#include "character/camera/MainCameraInput.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/rig/CameraDriver.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

namespace Testing {
namespace {

using namespace Tavlo;

/// On a screen of 72 by 128 pixels, one pixel across is ten degrees of yaw.
class CameraRigTest : public EngineTest {
protected:
    // Must come first in a test, since the references below are null until then. The platform is
    // set before the restart, and the target after both distance fields, which describe the same
    // length of 10.
    void Build(RuntimePlatform platform = RuntimePlatform::Android) {
        options.platform = platform;
        Restart();
        Screen::SetResolution(72, 128);
        const auto rig = Spawn<Camera>()->gameObject();
        controller = rig->AddComponent<MainCameraController>();
        rotator = rig->AddComponent<MainCameraRotator>();
        scaler = rig->AddComponent<MainCameraDistanceScaler>();
        controller->_focusDistance = {0, 0, -10};
        controller->_focusDistanceLen = 10;
        controller->SetFocusTrans(GameObject::New()->transform());
    }
    Vector3 place() const { return controller->transform()->position(); }

    Gestures user{*this};
    Ref<MainCameraController> controller;
    Ref<MainCameraRotator> rotator;
    Ref<MainCameraDistanceScaler> scaler;
};

TEST_F(CameraRigTest, FollowsItsTargetAndAWallPullsItIn) {
    Build();
    EXPECT_TRUE(Near(place(), {0, 0, -10}));
    const auto wall = Spawn<BoxCollider>();
    wall->SetCenter({5, 0, -5});
    Step();
    // The vertical angle follows from the narrow side: 2 * atan(tan(22.5) * 128 / 72) is 72.73
    // degrees.
    EXPECT_NEAR(controller->mainCamera()->fieldOfView, 72.73f, 0.01f) << "45 degrees span the narrow side";

    controller->focusTrans()->SetPosition({5, 0, 0});
    Step();
    // The wall now lies between target and camera. Its near face is at z = -4.5, and the camera
    // stops 0.12 in front of it.
    EXPECT_TRUE(Near(place(), {5, 0, -4.5f + 0.12f}, 0.01f));
    wall->gameObject()->SetTag("Glass");
    controller->_ignoreTags = {"Glass"};
    Step();
    EXPECT_TRUE(Near(place(), {5, 0, -10}));

    controller->_smoothMove = true;
    controller->focusTrans()->SetPosition({5, 8, 0});
    Step(1, 0.025);
    // A step of 0.025 seconds covers a quarter of the way, 2 of the 8 units. Without smoothing the
    // camera would be at 8 at once.
    EXPECT_TRUE(Near(place(), {5, 2, -10}));
    // Free control stops both the orbit and the rest of the smooth move, so the place stays as it
    // was.
    controller->_freeControl = true;
    user.Drag({10, 10}, {30, 30}, 2);
    EXPECT_TRUE(Near(place(), {5, 2, -10}));
}

TEST_F(CameraRigTest, OneFingerOrbitsWithinThePitchLimitsUnlessItBeganOnTheUI) {
    Build();
    int starts = 0, ends = 0;
    rotator->onRotateStart = [&] { ++starts; };
    rotator->onRotateEnd = [&] { ++ends; };
    // Nine pixels are 90 degrees of yaw. The following drag of 16 pixels is 45 degrees of pitch,
    // and 10 * sin(45) gives the height of 7.071.
    user.Drag({10, 100}, {19, 100}, 3);
    EXPECT_TRUE(Near(place(), {-10, 0, 0}));
    user.Drag({10, 100}, {10, 84}, 2);
    EXPECT_TRUE(Near(place(), {-7.071f, 7.071f, 0}));
    // Yaw and pitch arrive in one step here. The pitch part is dropped as a whole, so the height
    // stays, while the yaw still turns by 90 degrees.
    user.Drag({10, 100}, {19, 84}, 1);
    EXPECT_TRUE(Near(place(), {0, 7.071f, 7.071f})) << "a step past the limit only yaws";

    SpawnWidget<Image>(SpawnCameraPanel()->root(), {200, 200});
    Step();
    user.Drag({36, 64}, {45, 64}, 3);
    EXPECT_TRUE(Near(place(), {0, 7.071f, 7.071f}));
    // The drag that began on the image reports an end but no start, so listeners must not count on
    // pairs.
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 4);
}

TEST_F(CameraRigTest, APinchZoomsWithoutOrbiting) {
    Build();
    user.Pinch({36, 64}, 10, 26, 4);
    EXPECT_TRUE(Near(place(), {0, 0, -7.5f}));
    // Closing the fingers from 70 to 2 pixels stops at 15, one and a half times the focus length.
    user.Pinch({36, 64}, 70, 2, 4);
    EXPECT_TRUE(Near(place(), {0, 0, -15}));

    user.Down({1, 1}, 0);
    user.Down({9, 9}, 1);
    // The fingers are lifted while the scaler is disabled, so it still takes the pinch for
    // unfinished when enabled again. It has to report that once and recover, not in each of the
    // three frames.
    scaler->SetEnabled(false);
    user.Up(0);
    user.Up(1);
    scaler->SetEnabled(true);
    Step(3);
    EXPECT_EQ(TakeLogged(LogType::Error, "Touch Count Is Valid !!!count = 0"), 1);
}

TEST_F(CameraRigTest, TheMouseOrbitsAndItsWheelZoomsIntoFirstPerson) {
    Build(RuntimePlatform::LinuxPlayer);
    std::vector<float> scales;
    scaler->onScaling = [&](float scale) { scales.push_back(scale); };
    scaler->_miniDistanceScale = 0;
    user.Wheel({}, 1);
    user.Down({10, 10}, 1);
    user.MoveBy({9, 0}, 1, 1);
    // One notch of the wheel scales the distance to 0.8, which is 8, and nine pixels turn it by 90
    // degrees.
    EXPECT_TRUE(Near(place(), {-8, 0, 0}));

    user.Wheel({19, 10}, 9);
    user.MoveBy({9, 0}, 1, 1);
    // With a minimum scale of 0 the camera sits in the target itself. The yaw must live on without
    // a distance, now 180 degrees in total, so that the next notch backs out on the opposite side.
    EXPECT_TRUE(Near(place(), Vector3()));
    EXPECT_TRUE(Near(controller->transform()->forward(), -kForward));
    user.Wheel({28, 10}, -1);
    EXPECT_TRUE(Near(place(), {0, 0, 0.2f}));
    // Arriving at 0 was not reported. The list holds the first notch in and the notch back out.
    EXPECT_THAT(scales, ElementsAre(testing::FloatEq(0.8f), testing::FloatEq(0.2f)));
}

TEST_F(CameraRigTest, TheDesignControllerPitchesAndThenYaws) {
    Build();
    const auto design = controller->gameObject()->AddComponent<MainCameraDesignController>();
    design->SetCameraDistance(10);
    EXPECT_TRUE(Near(controller->_focusDistance, {0, 7.071f, -7.071f}));
    // Pitch first lifts the offset to (0, 7.071, -7.071), then the yaw of 90 degrees swings it
    // round the vertical axis and keeps the height.
    design->SetCameraRotate({45, 90});
    EXPECT_TRUE(Near(controller->_focusDistance, {-7.071f, 7.071f, 0}));
}

TEST_F(EngineTest, DressingRoomPicksZoomsAndTiltsItsCameras) {
    const auto driver = Spawn<CameraDriver>();
    // Without a blend the driver cuts to the chosen camera, so one Step is enough to check its
    // position.
    driver->blendTime = 0;
    const auto manager = Spawn<ClothModelCameraManager>();
    manager->InitData(0);
    EXPECT_FALSE(manager->isInit);
    for (int i = 0; i < 2; ++i) Spawn<OrbitCamera>(manager->transform())->follow = manager->transform();
    manager->SetListRoot(manager->transform());
    manager->m_CameraDataList = {{0.5f, 2, 6, {{{3, 7.5f}, {1, 7.5f}, {-1, 7.5f}}}}};
    // There are two cameras but data for one, which must end in an error and not in a read past
    // the list.
    EXPECT_THAT(ErrorOf([&] { manager->InitData(0); }), HasSubstr("out of range"));

    manager->m_CameraDataList.push_back({0.4f, 4, 4});
    manager->InitData(0);
    Step();
    // At the start the camera is on the middle of the three orbits, at height 1 and radius 7.5.
    EXPECT_TRUE(Near(driver->transform()->position(), {0, 1, -7.5f}));
    EXPECT_TRUE(Near(Vector2(manager->m_downValue, manager->m_topValue), {0.3f, 0.65f}));

    // The value 1 is beyond the upper limit of this part and is cut to 0.65.
    manager->SetAxisY(1);
    manager->SetCurPart(0);
    EXPECT_FLOAT_EQ(manager->GetAxisY(), 0.65f);
    manager->SetRadius(2);
    Step();
    EXPECT_TRUE(Near(driver->transform()->position(), {0, 1.4f, -2}));

    manager->SetCurPart(1);
    manager->SetRadius(4);
    // The second entry allows a radius from 4 to 4, so a ratio across that range would divide by
    // zero. The lower limit must still come out as an ordinary number.
    manager->SetAxisY(-1);
    Step();
    EXPECT_EQ(driver->activeVirtualCamera(), manager->m_virCameraList[1]);
    EXPECT_FLOAT_EQ(manager->GetAxisY(), 0.35f) << "equal radius limits";
}

}  // namespace
}  // namespace Testing
