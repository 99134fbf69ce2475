#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/SystemLanguage.h"

namespace Morvex {

struct EngineOptions;

/// Scripts and stored files know these numbers.
enum class RuntimePlatform { WindowsPlayer = 2, WindowsEditor = 7, IPhonePlayer = 8, Android = 11, LinuxPlayer = 13 };

/// What the running application knows about itself.
namespace Application {

const EngineOptions& options();
/// A setting of the build; empty when it is not set.
std::string Setting(std::string_view key);

std::string identifier();
std::string version();
RuntimePlatform platform();
bool isMobilePlatform();
SystemLanguage systemLanguage();

/// The folder in which the application may keep files.
const std::string& persistentDataPath();
/// The folder of the read-only files shipped with the application.
const std::string& packagePath();
/// Where those files are as the platform tells it: a URL on Android, a path elsewhere.
std::string streamingAssetsPath();
/// A file among the assets that come with the program itself. Needs no engine.
std::string BuiltInPath(std::string_view name);
/// A program that comes with the host, in the host's own folder. Needs no engine.
std::string ProgramPath(std::string_view name);

/// Frames per second; 0 or less leaves it to the engine.
int targetFrameRate();
void SetTargetFrameRate(int rate);

bool isFocused();
bool isPaused();
Event<>& lowMemory();

/// The running frame is finished first.
void Quit();
bool quitRequested();

/// For the engine, which tells the behaviours.
void Start(EngineOptions options);
void StoreFocus(bool focused);
void StorePause(bool paused);

}  // namespace Application
}  // namespace Morvex
