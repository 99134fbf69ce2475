/*
 * Holds one engine and moves it on by explicit steps, so frames pass on demand. The constructor
 * fills `options`, captures the log and calls Restart(), which builds the engine from them. The
 * Lua calls go through StartManagers(), so they need no setup of their own. Other threads may add
 * to the log, so it is touched under _logMutex.
 */
#include "support/Sandbox.h"

#include <chrono>
#include <thread>

#include "app/AppRoot.h"
#include "bindings/LuaBinder.h"
#include "core/LuaScriptManager.h"
#include "engine/base/Error.h"
#include "engine/base/LogListeners.h"
#include "engine/scene/Scene.h"

namespace Testing {

Sandbox::Sandbox() {
    // Tests run side by side, so the software rasteriser gets no threads of its own.
    setenv("LP_NUM_THREADS", "0", false);
    options.packagePath = folder / "package";
    options.dataPath = folder / "data";
    options.settings = {{"Identifier", "org.example.test"}, {"Version", "1.0.0"}};
    options.headless = true;
    // The sink goes in before the engine starts, so that start-up messages are kept as well.
    Log::SetSink([this](LogType type, std::string_view message, std::string_view stackTrace) {
        const std::lock_guard lock(_logMutex);
        _log.push_back({type, std::string(message), std::string(stackTrace)});
    });
    Restart();
}

Sandbox::~Sandbox() {
    // The sink holds `this`, so the engine ends first, while its last messages still have a log to
    // go to.
    Quit();
    Log::SetSink(nullptr);
}

void Sandbox::Restart() {
    // emplace() destroys the engine that is there before it builds the next, so two never overlap.
    _engine.emplace(options);
    Tavlo::InstallHost();
}

void Sandbox::Step(int frames, double seconds) {
    while (frames-- > 0) _engine->Step(seconds);
}

bool Sandbox::StepUntil(const Callback<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds steps no frame.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    return true;
}

Ref<GameObject> Sandbox::StartManagers() {
    if (const auto scripts = Tavlo::LuaScriptManager::Instance()) return scripts->gameObject();
    const Ref<GameObject> root = GameObject::New("AppRoot");
    root->SetTag("AppRoot");
    DontDestroyOnLoad(root);
    root->AddComponent<Tavlo::AppUIRoot>();
    return root;
}

std::string Sandbox::RunLua(std::string_view code) {
    StartManagers();
    return Tavlo::Utility::DoStringEx(code).ToString();
}

std::string Sandbox::LuaError(std::string_view code) {
    try {
        RunLua(code);
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

std::vector<LogLine> Sandbox::logLines() const {
    const std::lock_guard lock(_logMutex);
    return _log;
}

int Sandbox::TakeLogged(LogType type, std::string_view text) {
    const std::lock_guard lock(_logMutex);
    return std::erase_if(
        _log, [&](const LogLine& line) { return line.type == type && line.message.find(text) != std::string::npos; });
}

}  // namespace Testing
