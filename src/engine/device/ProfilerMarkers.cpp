/*
 * Keeps a short text log of user actions in one shared queue, which adding and reading both go
 * through.
 */
#include <fmt/core.h>

#include <deque>

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/device/Profiler.h"

namespace Morvex::Profiler {
namespace {

constexpr size_t kMaxMarkers = 100;

struct History {
    std::deque<std::string> markers;
};

}  // namespace

void AddMarker(std::string_view marker, std::string_view objectName) {
    auto& markers = Service<History>().markers;
    // Making room before each insertion means the size can't pass the limit, so a test for
    // equality is enough.
    if (markers.size() == kMaxMarkers) markers.pop_front();
    markers.push_back(fmt::format("{} {} {}", Time::frameCount(), marker, objectName));
}

std::vector<std::string> GetMarkers() {
    const auto& markers = Service<History>().markers;
    return {markers.begin(), markers.end()};
}

}  // namespace Morvex::Profiler
