#include "app/launcher/FrameBudget.h"

#include <thread>

#include "engine/base/EngineOptions.h"
#include "engine/base/Time.h"

namespace Tavlo {

using namespace Morvex;
using namespace std::chrono_literals;

namespace {

constexpr auto kShare = 10ms;
// With a fixed frame time nobody is watching, and the frame in which a step ends should depend little on the machine.
constexpr auto kShareOfFixedFrame = 100ms;
constexpr auto kPollInterval = 250us;

}  // namespace

bool FrameBudget::IsSpent() {
    const auto now = std::chrono::steady_clock::now();
    if (std::exchange(_frame, Time::frameCount()) != Time::frameCount()) {
        _deadline = now + (Application::options().fixedFrameTime ? kShareOfFixedFrame : kShare);
    }
    return now >= _deadline;
}

Routine FrameBudget::CoYieldIfSpent() {
    if (IsSpent()) co_await NextFrame();
}

Routine FrameBudget::CoPoll(Callback<bool()> isDone) {
    while (!isDone()) {
        std::this_thread::sleep_for(kPollInterval);
        co_await CoYieldIfSpent();
    }
}

}  // namespace Tavlo
