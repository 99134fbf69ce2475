/*
 * Times CullingGroup::Cull against a plain loop that does the same tests on the same spheres,
 * frustum and distances, then counts the allocations of one frame with a light and 200 cubes. Both
 * parts run in one sandbox, one after the other.
 */
#include "engine/base/Random.h"
#include "engine/graphics/CullingGroup.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Screen.h"
#include "support/Measure.h"
#include "support/Pixels.h"

using namespace Testing;

namespace {

void MeasureCulling(const Ref<Camera>& camera) {
    std::vector<BoundingSphere> spheres(262144);
    for (BoundingSphere& sphere : spheres) sphere = {Random::insideUnitSphere() * 100.f, 1};
    const std::vector<float> distances = {20, 50, 90};
    CullingGroup group;
    group.SetBoundingSpheres(spheres);
    group.SetBoundingDistances(distances);
    group.SetTargetCamera(camera);
    group.SetDistanceReferencePoint(camera->transform());

    const Frustum frustum = camera->frustum();
    const Vector3 eye = camera->transform()->position();
    const auto bareLoop = [&] {
        int sum = 0;
        for (const auto& [position, radius] : spheres) {
            bool visible = true;
            // A sphere is out of view once its centre lies more than its radius behind a plane.
            // The loop does not stop early, so each sphere costs the same six or so tests wherever
            // it lies.
            for (const Plane& plane : frustum.planes) visible &= plane.GetDistanceToPoint(position) >= -radius;
            const float distance = glm::distance(position, eye) - radius;
            // The number of limits passed is the distance band: a surface 60 away passes 20 and
            // 50, which gives 2.
            for (const float limit : distances) sum += distance > limit;
            sum += visible;
        }
        // Without a use of the sum the compiler could drop the whole loop.
        benchmark::DoNotOptimize(sum);
    };
    ReportAtMost("culling 262,144 spheres, against a bare loop", TimeRatio([&] { group.Cull(); }, bareLoop), 2);
}

void MeasureSteadyFrame(Sandbox& sandbox) {
    Spawn<Light>();
    for (int i = 0; i < 200; ++i) {
        const auto shape = SpawnShape(PrimitiveType::Cube, i % 2 ? UnlitMaterial({1, 0, 0, 0.5f}) : nullptr,
                                      Random::insideUnitSphere() * 4.f);
        shape->propertyBlock().SetColor("_Color", Colors::kGreen);
    }
    // Lets whatever is set up in the first frames be in place before counting.
    sandbox.Step(3);
    ReportAtMost("allocations in a steady frame of 200 renderers", CountAllocations([&] { sandbox.Step(); }), 0);
}

}  // namespace

int main() {
    Sandbox sandbox;
    Screen::SetResolution(256, 256);
    MeasureCulling(SpawnCamera(false));
    MeasureSteadyFrame(sandbox);
}
