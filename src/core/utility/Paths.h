#pragma once

#include <string>
#include <string_view>

/// Where the application's files lie. Nothing here touches the disk. Main thread only: hand a worker the finished path.
namespace Tavlo::Utility {

/// The resources that the launcher extracts and updates.
std::string GetRuntimeFilesPath();
/// The files that the application keeps for itself.
std::string GetPersistentFilesPath();
std::string GetRuntimeDownloadPath();
std::string GetRuntimeLuaFolderName();
std::string GetRuntimeLuaPath();
std::string GetAppConfigPath();

/// Resource files go by their lower-cased names.
std::string MakeSeparateResourcePath(std::string_view resName);
std::string MakeSqliteConfigFullPath(std::string_view path);
std::string MakePersistentFilePath(std::string_view fileName);
/// The name under which this process alone writes a draft of `name`, so that two hosts started on one data folder
/// never write, test or move each other's.
std::string MakeOwnDraftName(std::string_view name);
/// For a file that a script names in one of the host's folders: its path there. Throws when the name is empty,
/// absolute, leads out of the folder or ends in a folder rather than a file. A caller that adds an extension adds it
/// to the path this gives, so that the name is checked as the script wrote it.
std::string MakePathInside(std::string_view folder, std::string_view fileName);

/// The URL of the read-only files shipped with the application, without a closing slash.
std::string GetStreamingAssetsBaseUrl();
std::string GetCurrentDirectory();
std::string CombinePath(std::string_view path1, std::string_view path2);

bool IsX64();
std::string GetCurrentPlatformName();
std::string PlatformToName(int platform);
/// Milliseconds since the system started; wraps around.
int TickCount();

}  // namespace Tavlo::Utility
