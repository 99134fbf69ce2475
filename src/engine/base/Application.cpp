#include "engine/base/Application.h"

#include <filesystem>

#include "engine/base/EngineOptions.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"

namespace Morvex::Application {
namespace {

struct State {
    EngineOptions options;
    Event<> lowMemory;
    int targetFrameRate = -1;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};

State& state() { return Service<State>(); }

}  // namespace

const EngineOptions& options() { return state().options; }

std::string Setting(std::string_view key) {
    const auto setting = options().settings.find(key);
    return setting == options().settings.end() ? "" : setting->second;
}

std::string identifier() { return Setting("Identifier"); }
std::string version() { return Setting("Version"); }
RuntimePlatform platform() { return options().platform; }
bool isMobilePlatform() {
    return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
}
SystemLanguage systemLanguage() { return options().language; }
const std::string& persistentDataPath() { return options().dataPath; }
const std::string& packagePath() { return options().packagePath; }

std::string streamingAssetsPath() {
    return platform() == RuntimePlatform::Android ? "file://" + packagePath() : packagePath();
}

std::string BuiltInPath(std::string_view name) {
    static const std::string folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    return Path::Combine(folder, name);
}

std::string ProgramPath(std::string_view name) {
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return Path::Combine(folder, name);
}

int targetFrameRate() { return state().targetFrameRate; }
void SetTargetFrameRate(int rate) { state().targetFrameRate = rate; }
bool isFocused() { return state().focused; }
bool isPaused() { return state().paused; }
Event<>& lowMemory() { return state().lowMemory; }
void Quit() { state().quitRequested = true; }
bool quitRequested() { return state().quitRequested; }
void Start(EngineOptions options) { state().options = std::move(options); }
void StoreFocus(bool focused) { state().focused = focused; }
void StorePause(bool paused) { state().paused = paused; }

}  // namespace Morvex::Application
