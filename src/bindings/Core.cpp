/*
 * Publishes the application root, its constants, its configuration keys and the configuration
 * manager to scripts through the tavlo module. AppRoot offers callback fields for the
 * application's life cycle, so scripts get control from the native side there. AppConst and
 * AppConfigKey are plain tables of static data with no object behind them. AppConfigManager is
 * reached through its static Instance, and its typed getters and setters are then called on that
 * object.
 */
#include "app/AppRoot.h"
#include "bindings/Binding.h"
#include "core/AppConfigKey.h"
#include "core/AppConfigManager.h"
#include "core/AppConst.h"

namespace Tavlo {

// Taking modules by const reference is enough, because the module calls used to register types
// work on const modules.
void BindCore(const Modules& modules) {
    // Script names repeat the member names letter for letter, including onAppliactionException.
    // Scripts look these up as strings, so altering one here silently detaches scripts that still
    // use the old name. The chain holds fields alone: scripts supply handlers and do not start or
    // stop the application through this type.
    modules.tavlo.Class<AppRoot, Behaviour>("AppRoot")
        .Field("onInitCallback", &AppRoot::onInitCallback)
        .Field("onStartCallback", &AppRoot::onStartCallback)
        .Field("onUpdateCallback", &AppRoot::onUpdateCallback)
        .Field("onLateUpdateCallback", &AppRoot::onLateUpdateCallback)
        .Field("onFixedUpdateCallback", &AppRoot::onFixedUpdateCallback)
        .Field("onApplicationQuit", &AppRoot::onApplicationQuit)
        .Field("onApplicationFocus", &AppRoot::onApplicationFocus)
        .Field("onApplicationPause", &AppRoot::onApplicationPause)
        .Field("onLowMemory", &AppRoot::onLowMemory)
        .Field("onAppliactionException", &AppRoot::onAppliactionException);

    // StaticField takes the address of the static, not its value. An entry added here must
    // therefore be an object with storage: an enumerator or a macro has no address to pass, and a
    // static member that is declared but not defined fails at link time.
    modules.tavlo.Table("AppConst")
        .StaticField("DebugMode", &AppConst::DebugMode)
        .StaticField("ReferenceScreenWidth", &AppConst::ReferenceScreenWidth)
        .StaticField("ReferenceScreenHeight", &AppConst::ReferenceScreenHeight)
        .StaticField("ReferenceScreenRatio", &AppConst::ReferenceScreenRatio)
        .StaticField("ProductShortName", &AppConst::ProductShortName)
        .StaticField("BuildRootFolderName", &AppConst::BuildRootFolderName)
        .StaticField("BuildResourceFolderName", &AppConst::BuildResourceFolderName)
        .StaticField("BuildProductFolderName", &AppConst::BuildProductFolderName)
        .StaticField("AssetBundleManifestName", &AppConst::AssetBundleManifestName)
        .StaticField("RuntimeFilesFolderName", &AppConst::RuntimeFilesFolderName)
        .StaticField("PersistentFilesFolderName", &AppConst::PersistentFilesFolderName)
        .StaticField("DefaultAssetBundleExt", &AppConst::DefaultAssetBundleExt)
        .StaticField("LuaPackFileName", &AppConst::LuaPackFileName)
        .StaticField("FileListFileName", &AppConst::FileListFileName)
        .StaticField("PatchListFileName", &AppConst::PatchListFileName)
        .StaticField("SvrListName", &AppConst::SvrListName)
        .StaticField("DownloadFolderName", &AppConst::DownloadFolderName)
        .StaticField("PatchFolderName", &AppConst::PatchFolderName)
        .StaticField("FullPackageFolderName", &AppConst::FullPackageFolderName)
        .StaticField("VersionConfigFileName", &AppConst::VersionConfigFileName)
        .StaticField("AppConfigFileName", &AppConst::AppConfigFileName)
        .StaticField("LuaConfigsFolderName", &AppConst::LuaConfigsFolderName)
        .StaticField("BuildConfigFileName", &AppConst::BuildConfigFileName)
        .StaticField("ProtosFolderName", &AppConst::ProtosFolderName)
        .StaticField("RawProtosFolderName", &AppConst::RawProtosFolderName);

    // Publishing the keys as named entries lets scripts avoid spelling the key text themselves, so
    // a changed key value needs editing in AppConfigKey alone. Renaming an entry here still breaks
    // scripts that use the name.
    modules.tavlo.Table("AppConfigKey")
        .StaticField("AppVersion", &AppConfigKey::AppVersion)
        .StaticField("ResourceVersion", &AppConfigKey::ResourceVersion)
        .StaticField("Language", &AppConfigKey::Language)
        .StaticField("VersionBaseUrl", &AppConfigKey::VersionBaseUrl)
        .StaticField("PatchBaseUrl", &AppConfigKey::PatchBaseUrl)
        .StaticField("Update", &AppConfigKey::Update)
        .StaticField("UseZipPatch", &AppConfigKey::UseZipPatch)
        .StaticField("UseMicroClient", &AppConfigKey::UseMicroClient)
        .StaticField("MicroClientBackgroundDownload", &AppConfigKey::MicroClientBackgroundDownload)
        .StaticField("Channel", &AppConfigKey::Channel)
        .StaticField("EntityEditor", &AppConfigKey::EntityEditor)
        .StaticField("FullPackageUrl", &AppConfigKey::FullPackageUrl)
        .StaticField("UseLoginSDK", &AppConfigKey::UseLoginSDK)
        .StaticField("PackageState", &AppConfigKey::PackageState)
        .StaticField("PackageUpgradeStrategy", &AppConfigKey::PackageUpgradeStrategy);

    // Instance is registered with Static, so it is called on the type; the others need the object
    // it returns. Defaults fills in the last argument when a script leaves it out: GetInt(key)
    // arrives as GetInt(key, 0) and GetBoolean(key) as GetBoolean(key, false). The setters have no
    // defaults, so scripts must pass the value. The default for GetFloat is written as an integer
    // 0 and relies on conversion to float.
    modules.tavlo.Class<AppConfigManager, Behaviour>("AppConfigManager")
        .Static("Instance", &AppConfigManager::Instance)
        .Method("GetString", &AppConfigManager::GetString, Defaults(""))
        .Method("SetString", &AppConfigManager::SetString)
        .Method("GetBoolean", &AppConfigManager::GetBoolean, Defaults(false))
        .Method("SetBoolean", &AppConfigManager::SetBoolean)
        .Method("GetInt", &AppConfigManager::GetInt, Defaults(0))
        .Method("SetInt", &AppConfigManager::SetInt)
        .Method("GetFloat", &AppConfigManager::GetFloat, Defaults(0))
        .Method("SetFloat", &AppConfigManager::SetFloat);
}

}  // namespace Tavlo
