/*
 * Builds the paths of the application's folders and files as text. The runtime and persistent
 * roots both come from RootFolder, and the download, script, config and resource paths are joined
 * to the runtime root. Most names come from AppConst, so a folder is renamed there and not here.
 * The rest tells scripts about the platform and the time.
 */
#include "core/utility/Paths.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>

#include "core/AppConst.h"
#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"

namespace Tavlo::Utility {

using namespace Morvex;

namespace {

std::string RootFolder(std::string_view name) {
    // Elsewhere than on a mobile platform the roots follow the current directory, so changing that
    // directory moves all paths built afterwards.
    if (Application::isMobilePlatform()) return Path::Combine(Application::persistentDataPath(), name);
    return Path::WithSlashes(Path::Combine(GetCurrentDirectory(), name));
}

std::string InRuntimeFiles(std::string_view name) { return Path::Combine(GetRuntimeFilesPath(), name); }

}  // namespace

std::string GetRuntimeFilesPath() { return RootFolder(AppConst::Get().RuntimeFilesFolderName); }
std::string GetPersistentFilesPath() { return RootFolder(AppConst::Get().PersistentFilesFolderName); }
std::string GetRuntimeDownloadPath() { return InRuntimeFiles(AppConst::Get().DownloadFolderName); }
std::string GetRuntimeLuaFolderName() { return IsX64() ? "lua64" : "lua"; }
std::string GetRuntimeLuaPath() { return InRuntimeFiles(GetRuntimeLuaFolderName()); }
std::string GetAppConfigPath() { return InRuntimeFiles(AppConst::Get().AppConfigFileName); }
// The whole relative name is lower-cased, folders included: "UI/Main.db" is looked up as
// "ui/main.db".
std::string MakeSeparateResourcePath(std::string_view resName) { return InRuntimeFiles(Strings::ToLower(resName)); }
std::string MakeSqliteConfigFullPath(std::string_view path) { return MakeSeparateResourcePath(path); }
std::string MakePersistentFilePath(std::string_view fileName) {
    return Path::Combine(GetPersistentFilesPath(), fileName);
}

// The path is joined only after all three checks pass. The last one is needed because a name can
// stay inside the folder and still be no file: "a/" ends in an empty part and "a/." in a dot,
// while "a/b.txt" is accepted.
std::string MakePathInside(std::string_view folder, std::string_view fileName) {
    if (fileName.empty()) throw Error("No file name was given for a file in {}", folder);
    if (!Path::StaysInside(fileName))
        throw Error("The file name \"{}\" leads out of {} and was refused", fileName, folder);
    if (const std::string name = Path::GetFileName(Path::WithSlashes(fileName));
        name.empty() || name == "." || name == "..")
        throw Error("The file name \"{}\" names a folder, not a file, in {} and was refused", fileName, folder);
    return Path::Combine(folder, fileName);
}

std::string GetStreamingAssetsBaseUrl() {
    // On Android the path of the shipped files already is a URL; a second scheme in front would
    // break it.
    const bool isUrl = Application::platform() == RuntimePlatform::Android;
    return (isUrl ? "" : "file://") + Application::streamingAssetsPath();
}

std::string GetCurrentDirectory() { return Directory::Current(); }
std::string CombinePath(std::string_view path1, std::string_view path2) { return Path::Combine(path1, path2); }
// This is the pointer size of the running build, not of the processor. A 32-bit build on a 64-bit
// device gets false, and with it the "lua" folder.
bool IsX64() { return sizeof(void*) == 8; }
std::string GetCurrentPlatformName() { return PlatformToName(static_cast<int>(Application::platform())); }

std::string PlatformToName(int platform) {
    switch (static_cast<RuntimePlatform>(platform)) {
        case RuntimePlatform::WindowsPlayer: return "windows";
        case RuntimePlatform::WindowsEditor: return "editor";
        case RuntimePlatform::IPhonePlayer: return "ios";
        case RuntimePlatform::Android: return "android";
        default: return "unkown";  // scripts compare with this spelling
    }
}

// The number goes in front of the whole text: process 4321 turns "a.db" into "4321-a.db".
std::string MakeOwnDraftName(std::string_view name) { return fmt::format("{}-{}", ::getpid(), name); }

int TickCount() {
    using namespace std::chrono;
    // An int holds just under 25 days of milliseconds, after which the value jumps to the most
    // negative one. A later tick can therefore be the smaller number.
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace Tavlo::Utility
