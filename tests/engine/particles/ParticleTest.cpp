/*
 * Runs particle systems in fixed time steps and checks how many particles live, where they are and
 * how many pixels they cover. The counts rest on the default rate of ten a second, and the pixel
 * sums on a camera that shows one unit as 32 pixels.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using ParticleTest = PixelTest;

TEST_F(ParticleTest, TheSeedDecidesAndTheShapeConfines) {
    const auto system = Spawn<ParticleSystem>();
    system->shape = {.type = EmissionShape::Type::Box, .scale = {10, 0, 0}};
    // Without speed the particles stay where they were emitted, so their places show the shape
    // alone: x within half of 10 to either side.
    system->startSpeed = {};
    const auto run = [&](uint32_t seed) {
        // Stopping and clearing first removes what an earlier run left, and the seed has to be set
        // before playing starts. Eight steps of 0.25 make 2 seconds, hence 20 particles.
        system->Stop();
        system->Clear();
        system->SetRandomSeed(seed);
        system->Play();
        Step(8, 0.25);
        std::vector<Vector3> places;
        for (const Particle& particle : system->particles()) places.push_back(particle.position);
        return places;
    };
    const std::vector<Vector3> places = run(7);
    EXPECT_EQ(places.size(), 20u);
    for (const Vector3 place : places) EXPECT_TRUE(std::abs(place.x) <= 5 && place.y == 0 && place.z == 0);
    EXPECT_EQ(run(7), places);
    EXPECT_NE(run(8), places);
}

TEST_F(ParticleTest, StoppingReachesChildrenAndLetsParticlesLiveOut) {
    const auto parent = Spawn<ParticleSystem>();
    const auto child = Spawn<ParticleSystem>(parent->transform());
    child->startLifetime = {1, 1};
    child->bursts = {{0, 50}};
    Step(1, 0.25);
    parent->Stop();
    Step(1, 0.25);
    // The burst gives 50 and the first quarter of a second 2 more, as 2.5 is rounded down. Had the
    // stop not reached the child, the second quarter would have added to them.
    EXPECT_EQ(child->particleCount(), 52);
    // One more second takes each particle past its lifetime of 1.
    Step(4, 0.25);
    EXPECT_EQ(child->particleCount(), 0);
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying() && !child->isPlaying());
}

TEST_F(ParticleTest, ParticlesAndTrailsAreDrawn) {
    const auto camera = SpawnCamera();
    const auto system = Spawn<ParticleSystem>();
    system->transform()->SetPosition({0, 0.5f, 0});
    // With no rate and no radius, the one particle emitted by hand sits exactly at the system's
    // position.
    system->shape.radius = system->rateOverTime = 0;
    system->startSize = {0.5f, 0.5f};
    system->startColor = Colors::kRed;
    system->Emit(1);

    const auto trail = Spawn<TrailRenderer>();
    trail->widthMultiplier = 0.25f;
    // The trail grows by a frame at each place. It ends up 1 unit long and 0.25 wide, which is 32
    // by 8 pixels.
    for (const float x : {-0.5f, 0.f, 0.5f}) {
        trail->transform()->SetPosition({x, -0.5f, 0});
        Step();
    }
    const Picture picture = DrawFrame();
    EXPECT_EQ(CountPixels(picture, Colors::kRed), 16 * 16);
    EXPECT_EQ(CountPixels(picture, Colors::kWhite), 32 * 8);
    EXPECT_TRUE(SameColor(PixelAt(picture, *camera, {0, 0.5f, 0}), Colors::kRed));
    // Clearing must also remove the part that was already laid.
    trail->Clear();
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kWhite), 0);
}

}  // namespace
}  // namespace Testing
