#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "support/TempFolder.h"

namespace Testing {

using namespace Morvex;

struct LogLine {
    LogType type;
    std::string message;
    std::string stackTrace;
};

/// A fresh headless engine with the host installed, its files in a temporary folder and its log kept in memory.
/// Benchmarks and fuzzers use it as it is; tests get it through EngineTest.
class Sandbox {
public:
    static constexpr double kFrameTime = 1.0 / 60;

    Sandbox();
    ~Sandbox();

    /// Ends the engine and starts another with `options` as they now are. The files stay.
    void Restart();
    void Quit() { _engine.reset(); }

    void Step(int frames = 1, double seconds = kFrameTime);
    /// Steps frames, in real time, until the condition holds. For what threads and other programs do.
    [[nodiscard]] bool StepUntil(const Callback<bool()>& condition, double seconds = 60);

    /// Makes the object tagged "AppRoot" with all the managers, unless it is there. No "main" runs.
    Ref<GameObject> StartManagers();
    /// Runs Lua, starting the managers first, and gives its first result as text. A script error is thrown.
    std::string RunLua(std::string_view code);
    /// The message of the error that the code raises; empty if it raises none.
    std::string LuaError(std::string_view code);

    /// What has been logged, from any thread.
    std::vector<LogLine> logLines() const;
    /// Removes the messages of this type that contain `text`, and counts them.
    int TakeLogged(LogType type, std::string_view text);

    /// Holds "package", the read-only files, and "data", the persistent-data folder.
    TempFolder folder;
    EngineOptions options;

private:
    mutable std::mutex _logMutex;
    std::vector<LogLine> _log;
    std::optional<Engine> _engine;
};

/// A new active object with a T on it.
template <class T>
Ref<T> Spawn(const Ref<Transform>& parent = nullptr) {
    return GameObject::New(TypeName(typeid(T)), parent)->template AddComponent<T>();
}

}  // namespace Testing
