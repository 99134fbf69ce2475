#pragma once

#include <string>

#include "engine/base/Service.h"

namespace Tavlo {

/// The reference screen and the names of the resource layout. Scripts may overwrite any of them, so they are read at
/// the moment of use, on the main thread.
struct AppConst {
    static AppConst& Get() { return Morvex::Service<AppConst>(); }

    bool DebugMode = false;

    float ReferenceScreenWidth = 720;
    float ReferenceScreenHeight = 1280;
    float ReferenceScreenRatio = ReferenceScreenHeight / ReferenceScreenWidth;

    std::string ProductShortName = "Tavlo";
    std::string BuildRootFolderName = "Build";
    std::string BuildResourceFolderName = "Resource";
    std::string BuildProductFolderName = "Product";
    std::string AssetBundleManifestName = "Resource";
    std::string RuntimeFilesFolderName = "RuntimeFiles";
    std::string PersistentFilesFolderName = "PersistentFiles";
    std::string DefaultAssetBundleExt = "ab";
    std::string LuaPackFileName = "lua.pak";
    std::string FileListFileName = "filelist.txt";
    std::string PatchListFileName = "patchlist.txt";
    std::string SvrListName = "svrlist.lua";
    std::string DownloadFolderName = "download";
    std::string PatchFolderName = "patch";
    std::string FullPackageFolderName = "full";
    std::string VersionConfigFileName = "version.ini";
    std::string AppConfigFileName = "config.ini";
    std::string LuaConfigsFolderName = "configs";
    std::string BuildConfigFileName = "buildconfig.json";
    std::string ProtosFolderName = "protos";
    std::string RawProtosFolderName = "RawProtos";
};

}  // namespace Tavlo
