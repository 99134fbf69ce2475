// The launcher's first step: copying the resources of a newly installed package into the runtime files folder.

#include "app/launcher/AppLauncher.h"
#include "app/launcher/AppMessageBox.h"
#include "core/AppConfigKey.h"
#include "core/AppConst.h"
#include "core/utility/Archives.h"
#include "core/utility/Paths.h"
#include "engine/base/Application.h"
#include "engine/base/Background.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr size_t kInPlaceCrcLength = 32;
constexpr size_t kPieceSize = 256 * 1024;

std::string Packaged(std::string_view name) { return Path::Combine(Application::packagePath(), name); }
std::string Installed(std::string_view name) { return Path::Combine(Utility::GetRuntimeFilesPath(), name); }

/// Such files are read from the package itself, unless an update has brought a newer one.
bool StaysInPackage(const ResourceFileInfo& info) {
    return info.crc32.size() >= kInPlaceCrcLength || info.fileName.ends_with(".mp4");
}

/// Without these the application has nothing to run.
bool IsScript(const ResourceFileInfo& info) {
    const std::string name = info.DecodedName();
    return name == AppConst::Get().LuaPackFileName || name.starts_with(Utility::GetRuntimeLuaFolderName() + "/");
}

void MarkMissingFilesStale(ResourceFileList& list) {
    for (const ResourceFileInfo& info : list.items()) {
        if (StaysInPackage(info) && !File::Exists(Installed(info.fileName))) list.MarkStale(info.fileName);
    }
}

/// The package is extracted whenever its version differs from the one that config.ini records, so such a package is
/// extracted at every start, and has its updated files fetched again.
void WarnOfUnlikeVersions() {
    const std::string recorded =
        SimpleConfig::ReadString(Packaged(AppConst::Get().AppConfigFileName), AppConfigKey::Get().AppVersion, "");
    if (recorded == Application::version()) return;
    Log::Warning(
        "The AppVersion \"{}\" of the package's config.ini differs from the Version \"{}\" of its app.ini, so "
        "it is extracted again at every start. The two must be equal",
        recorded, Application::version());
}

/// Written in one step, as every file, so that a host started beside this one never finds it half made or gone.
void InstallConfigWithoutAppVersion() {
    SimpleConfig config(Packaged(AppConst::Get().AppConfigFileName));
    config.DoSetValue(AppConfigKey::Get().AppVersion, "");
    config.SaveAs(Utility::GetAppConfigPath());
}

}  // namespace

Routine AppLauncher::CoExtractResourceFiles() {
    if (AppConst::Get().DebugMode) co_return;
    if (Application::version() == _localAppConfig->GetString(AppConfigKey::Get().AppVersion, "")) co_return;

    WarnOfUnlikeVersions();
    std::string failure;
    try {
        FileWriter::RemoveLeftovers(Utility::GetRuntimeFilesPath());
        DiscardStagedChain();
        InstallConfigWithoutAppVersion();
        LoadLocalAppConfig();
        SetMessageText(LangsStringDefs::APP_EXTRACTING_RES);
        if (co_await CoExtractListedFiles()) {
            co_await CoExtractSingleFile(AppConst::Get().AppConfigFileName, Flush::Now);
            LoadLocalAppConfig();
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    SetProgress(1);
    if (failure.empty()) co_return;
    // A data folder that cannot be written, or a full disk, leaves no installation for the scripts to run in.
    Log::Error("The packaged resources could not be extracted: {}", failure);
    co_await AppMessageBox::CoShowQuitMessage(GetLangString(LangsStringDefs::APP_UPDATE_TITLE),
                                              GetLangString(LangsStringDefs::APP_DOWNLOAD_PATCH_FAILED));
}

RoutineOf<bool> AppLauncher::CoExtractListedFiles() {
    const std::string listName = AppConst::Get().FileListFileName;
    if (!File::Exists(Packaged(listName))) throw Error("The package has no {}", listName);
    const ResourceFileList packageList(Packaged(listName));
    ResourceFileList localList(Installed(listName));
    MarkMissingFilesStale(localList);

    const Flush flush = Utility::FlushForBatch(packageList.GetItemCount());
    bool complete = true, scriptsInstalled = true;
    for (int i = 0; i < packageList.GetItemCount(); ++i) {
        const ResourceFileInfo& info = *packageList.GetItemByIndex(i);
        SetProgress(static_cast<float>(i) / static_cast<float>(packageList.GetItemCount()));
        try {
            if (StaysInPackage(info)) {
                File::Delete(Installed(info.fileName));
            } else if (info.IsCompressed()) {
                co_await CoExtractSingleCompressedFile(info);
            } else if (info.fileName != AppConst::Get().AppConfigFileName) {  // that one comes last
                co_await CoExtractSingleFile(info.fileName, flush);
            }
            localList.UpdateItem(info);
        } catch (const std::exception& failure) {
            LogFailedFetch(Packaged(info.fileName), Installed(info.DecodedName()), failure.what());
            localList.MarkStale(info.fileName);
            complete = false;
            if (IsScript(info)) scriptsInstalled = false;
        }
    }
    if (flush == Flush::Later) {
        co_await CoRunInBackground([folder = Utility::GetRuntimeFilesPath()] { FileWriter::FlushFileSystem(folder); });
    }
    localList.Save();
    // Another missing file is fetched by the next update, or extracted at the next start. Without its scripts the
    // application cannot even start: a disk with room for the small files only is full all the same.
    if (!scriptsInstalled) throw Error("the scripts could not be installed");
    co_return complete;
}

Routine AppLauncher::CoExtractSingleFile(std::string fileName, Flush flush) {
    FileReader reader(Packaged(fileName));
    FileWriter writer(Installed(fileName));
    Bytes buffer(std::min<uint64_t>(reader.size(), kPieceSize));
    while (const size_t length = reader.Read(buffer)) {
        writer.Write(ByteSpan(buffer).first(length));
        co_await _budget.CoYieldIfSpent();
    }
    writer.Commit(flush);
    Utility::SetNoBackupFlag(Installed(fileName));
}

Routine AppLauncher::CoExtractSingleCompressedFile(ResourceFileInfo info) {
    return CoDecode(Packaged(info.fileName), Installed(info.DecodedName()));
}

Routine AppLauncher::CoDecode(std::string source, std::string destination) {
    // The worker gives up once this routine is gone, so that quitting does not wait for a large file.
    const auto running = std::make_shared<bool>();
    co_await CoRunInBackground([source, destination, wanted = std::weak_ptr(running)] {
        Utility::DeLzmaFileToFile(source, destination, [&](uint64_t, uint64_t) {
            if (wanted.expired()) throw Error("Decoding \"{}\" was stopped", source);
        });
    });
    Utility::SetNoBackupFlag(destination);
}

Routine AppLauncher::CoRunInBackground(Callback<void()> work) {
    auto pending = RunInBackground([work] {
        work();
        return true;
    });
    co_await _budget.CoPoll([&] { return pending.IsDone(); });
    pending.Take();
}

}  // namespace Tavlo
