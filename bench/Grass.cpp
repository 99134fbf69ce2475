/*
 * Scatters 100,000 blades over a square of ground, puts them in an octree and draws them from
 * above, reporting allocations, instances and draws of one frame. It then queries the tree
 * directly with the same camera's frustum and compares the time with a plain copy of the matrices.
 */
#include <cstring>

#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Gpu.h"
#include "render/ground/QmrGrasses.h"
#include "support/Measure.h"

using namespace Testing;
using namespace Tavlo;

int main() {
    Sandbox sandbox;
    sandbox.options.screenWidth = sandbox.options.screenHeight = 64;
    sandbox.Restart();

    std::vector<Matrix4x4> blades(100000), copies(blades.size());
    for (Matrix4x4& blade : blades) {
        blade = Math::TRS({Random::Range(-20.f, 20.f), 0, Random::Range(-20.f, 20.f)}, {}, Vector3(0.1f));
    }
    const auto grass = Spawn<QmrGrasses>();
    grass->data = Create<QmrGrassesData>();
    grass->data->tree = QmrOcTree::Build(blades);
    grass->grassPrefab =
        CreatePrimitive(PrimitiveType::Quad, Material::New("Morvex/Unlit"))->GetComponent<MeshRenderer>();
    // The prefab lends its renderer to the grass, and must not add a draw of its own to the
    // counts.
    grass->grassPrefab->SetEnabled(false);
    grass->targetCamera = Spawn<Camera>();
    grass->targetCamera->transform()->SetPosition({0, 45, 0});
    // Turned by 90 degrees to look straight down, since the target for blades drawn needs all of
    // them in view.
    grass->targetCamera->transform()->SetEulerAngles({90, 0, 0});

    sandbox.Step(3);
    // Read just before the counted step, which runs once, so the differences below belong to a
    // single frame.
    const Gpu::Work before = Gpu::work();
    ReportAtMost("allocations of a steady frame of grass", CountAllocations([&] { sandbox.Step(); }), 0);
    ReportAtLeast("blades drawn", Gpu::work().instances - before.instances, blades.size());
    ReportAtMost("draws for them", Gpu::work().drawCalls - before.drawCalls, 98);

    GatheredBlades gathered;
    const Frustum frustum = grass->targetCamera->frustum();
    const auto gather = [&] {
        // The same storage serves every round and starts each one empty.
        gathered.count = 0;
        grass->data->tree.GetInBounds(frustum, gathered);
    };
    const auto copy = [&] {
        std::memcpy(copies.data(), blades.data(), blades.size() * sizeof(Matrix4x4));
        // Makes the compiler assume that the copy is read, so that it cannot leave out the memcpy.
        benchmark::ClobberMemory();
    };
    ReportAtMost("gathering 100,000 blades / memcpy of their matrices", TimeRatio(gather, copy), 3);
}
