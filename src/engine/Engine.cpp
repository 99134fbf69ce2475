#include "engine/Engine.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/EngineTypes.h"
#include "engine/base/Background.h"
#include "engine/base/File.h"
#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Window.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"

// Mesa and D-Bus keep memory until the process ends. The threads of Mesa and of the sound server's client synchronise
// in code that the sanitizers cannot see.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libdbus\n";
}
extern "C" const char* __tsan_default_suppressions() {
    return "race:_dri.so\nmutex:_dri.so\nrace:libEGL\nrace:libpulse\nmutex:libpulse\n";
}

namespace Morvex {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kDefaultFrameRate = 60;
constexpr double kLongestWaitForWorkers = 1;  // seconds

std::atomic<bool> s_interrupted = false;

Seconds TargetFrameTime() {
    const int rate = Application::targetFrameRate();
    return Seconds(1.0 / (rate > 0 ? rate : kDefaultFrameRate));
}

/// Frames take and free the same few megabytes over and over. Left to itself the allocator hands them back to the
/// system each time, and faulting them in again costs more than the work done in them.
void KeepScratchMemory() {
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
}

bool ShouldStop() {
    const auto limit = Application::options().frameLimit;
    return s_interrupted || Application::quitRequested() || (limit && Time::frameCount() >= *limit);
}

}  // namespace

Engine::Engine(EngineOptions options) {
    // A peer that has gone away is an error of the write, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    KeepScratchMemory();
    Application::Start(std::move(options));
    Time::realtimeSinceStartup();  // starts the clock
    Service<ObjectStore>();        // made early so that it outlasts the services that hold objects
    Service<FrameLoop>();
    RegisterEngineTypes(Service<ComponentTypes>());
    StartInput();
}

Engine::~Engine() {
    Application::Quit();  // so that whatever is destroyed below can tell why
    Service<FrameLoop>().ReportQuit();
    Scene::DestroyAll();
    Service<ObjectStore>().DestroyAll();
}

void Engine::Step(double seconds) { Service<FrameLoop>().Step(seconds); }

void Engine::Run() {
    s_interrupted = false;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { s_interrupted = true; });

    Window::Open();

    const auto fixedFrameTime = Application::options().fixedFrameTime;
    auto lastStart = Clock::now() - TargetFrameTime();
    while (!ShouldStop()) {
        if (fixedFrameTime) {
            // Frames would outrun the workers, and what a given frame shows would depend on the machine.
            WaitForBackgroundWork(kLongestWaitForWorkers);
        } else {
            std::this_thread::sleep_until(lastStart + TargetFrameTime());
        }
        const auto start = Clock::now();
        Step(fixedFrameTime.value_or(Seconds(start - lastStart).count()));
        lastStart = start;
    }

    const std::string& screenshot = Application::options().screenshotPath;
    if (!screenshot.empty()) File::WriteAllBytes(screenshot, Graphics::ReadBack(nullptr).EncodePng(false));
}

}  // namespace Morvex
