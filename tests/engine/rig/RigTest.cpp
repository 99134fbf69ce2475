/*
 * Steps a driver through frames and checks that it takes its place and direction from the virtual
 * camera with the highest priority, easing over blendTime when another one takes the lead.
 */
#include "engine/rig/CameraDriver.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

TEST_F(EngineTest, DriverFollowsTheLeadingCameraAndEasesBetweenThem) {
    const auto driver = Spawn<CameraDriver>();
    const auto place = [&] { return driver->transform()->position(); };
    const auto orbit = Spawn<OrbitCamera>();
    orbit->follow = orbit->lookAt = GameObject::New()->transform();
    // Each pair is a height and a radius; yAxis 1 picks the first pair, giving (0, 4, -1), and 0
    // the last.
    orbit->orbits = {{{4, 1}, {0, 8}, {-2, 3}}};
    for (const auto& [axis, expected] : {std::pair{1.f, Vector3(0, 4, -1)}, {0, {0, -2, -3}}, {0.5f, {0, 0, -8}}}) {
        orbit->yAxis = axis;
        Step();
        EXPECT_TRUE(Near(place(), expected));
        EXPECT_TRUE(Near(driver->transform()->forward(), Math::Normalized(-expected)));
    }

    const auto group = Spawn<CameraGroup>();
    group->priority = 5;
    const auto first = Spawn<VirtualCamera>(group->transform());
    const auto second = Spawn<VirtualCamera>(group->transform());
    Step();
    EXPECT_EQ(driver->activeVirtualCamera(), orbit) << "children compete only inside their group";

    group->priority = 20;
    Step(1, driver->blendTime / 2);
    EXPECT_EQ(driver->activeVirtualCamera(), second);
    // Halfway from the orbit's (0, 0, -8) to the second camera at the origin.
    EXPECT_TRUE(Near(place(), {0, 0, -4}));
    second->gameObject()->SetActive(false);
    Step(2, driver->blendTime);
    EXPECT_EQ(driver->activeVirtualCamera(), first);
    EXPECT_TRUE(Near(place(), Vector3()));
}

}  // namespace
}  // namespace Testing
