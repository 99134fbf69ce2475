// Tours the sample for 20,000 frames. Whatever it holds must stop growing once every page has been seen.

#include <filesystem>

#include "engine/base/Time.h"
#include "engine/device/Profiler.h"
#include "engine/graphics/Gpu.h"
#include "engine/scene/ObjectStore.h"
#include "support/Measure.h"
#include "support/SampleTour.h"

using namespace Testing;

namespace {

using Holdings = std::map<std::string, double>;

// A default iterator marks the end. For /proc/self/fd the count includes the descriptor that reads
// the folder, in early and late figures alike.
double CountEntries(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }

Holdings TourUntil(Sandbox& sandbox, SampleTour& tour, int64_t frame) {
    // Checked only between whole tours, so the last one may run past the given frame.
    while (Time::frameCount() < frame) {
        for (int language = 0; language < 2; ++language, tour.SwitchLanguage()) {
            for (const char* page : SampleTour::kPages) tour.Visit(page);
        }
    }
    // Lua frees a userdata with a finalizer only in the cycle after the one that calls it, hence
    // two collections. The frames that follow give the engine time to let go of its side.
    sandbox.RunLua("collectgarbage() collectgarbage()");
    sandbox.Step(120);
    const Gpu::Resources gpu = Gpu::resources();
    return {{"objects", Service<ObjectStore>().count()},
            {"GPU resources", gpu.textures + gpu.buffers + gpu.targets + gpu.programs},
            {"allocated memory", Profiler::GetTotalAllocatedMemory()},
            {"threads", CountEntries("/proc/self/task")},
            {"file descriptors", CountEntries("/proc/self/fd")}};
}

}  // namespace

int main() {
    Sandbox sandbox;
    SampleTour tour(sandbox);
    tour.Launch();
    // Declarators are initialised from left to right, so the early figures are taken first, and
    // the second call continues the same tour.
    const Holdings early = TourUntil(sandbox, tour, 5'000), late = TourUntil(sandbox, tour, 20'000);
    for (const auto& [what, figure] : late) {
        ReportAtMost(fmt::format("Tour: {} after 20,000 frames / after 5,000", what), figure / early.at(what), 1.05);
    }
}
