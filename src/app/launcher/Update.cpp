// The launcher's second step: bringing the resources up to the version that the server names.

#include <fmt/ranges.h>

#include <algorithm>
#include <unordered_set>

#include "app/launcher/AppLauncher.h"
#include "app/launcher/AppMessageBox.h"
#include "app/launcher/UnzipRequest.h"
#include "core/AppConfigKey.h"
#include "core/AppConst.h"
#include "core/VirtualFilePackage.h"
#include "core/resources/PatchList.h"
#include "core/utility/Files.h"
#include "core/utility/Paths.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/UrlOpener.h"
#include "engine/http/Url.h"
#include "engine/http/WebRequest.h"
#include "platform/TAUtils.h"

namespace Tavlo {

using namespace Morvex;
using namespace LangsStringDefs;

namespace {

constexpr float kWaitAfterUpgradeBox = 10000;  // seconds
// In micro-client mode the launcher fetches only files that are both early and large.
constexpr int kFirstLatePriority = 1000;
constexpr int kSmallestLargeSize = 512 * 1024;

/// Ends the update with a box that shows its message.
class UpdateFailure : public std::runtime_error {
    using runtime_error::runtime_error;
};

const AppConfigKey& Keys() { return AppConfigKey::Get(); }
std::string InDownloadFolder(std::string_view name) { return Path::Combine(Utility::GetRuntimeDownloadPath(), name); }
std::string OwnDraftInDownloadFolder(std::string_view name) {
    return InDownloadFolder(Utility::MakeOwnDraftName(name));
}
std::string StagingFolder() { return InDownloadFolder("unpacked"); }
/// Written once the staged chain is complete, with the version that it installs.
std::string StagingMark() { return InDownloadFolder("unpacked.complete"); }

std::vector<std::string> VersionFileKeys() {
    const AppConfigKey& keys = Keys();
    return {keys.ResourceVersion, keys.PatchBaseUrl, keys.PackageUpgradeStrategy, keys.FullPackageUrl,
            keys.PackageState};
}

/// A hotspot's login page arrives with status 200 too.
bool IsVersionFile(const SimpleConfig& file) {
    return std::ranges::any_of(VersionFileKeys(),
                               [&](const std::string& key) { return !file.GetString(key, "").empty(); });
}

std::vector<ResourceFileInfo> GenerateUpdateList(const ResourceFileList& local, const ResourceFileList& remote,
                                                 bool microClient) {
    std::vector<ResourceFileInfo> wanted;
    for (const ResourceFileInfo& info : remote.items()) {
        const bool neededAtStart =
            !microClient || (info.priority < kFirstLatePriority && info.size >= kSmallestLargeSize);
        if (neededAtStart && !local.IsCurrent(info)) wanted.push_back(info);
    }
    return wanted;
}

/// The launcher keeps its progress in these two and ends by writing its own. The server's copy, left there by a kill or
/// a later failure, would claim work that was never done.
bool IsLaunchersRecord(std::string_view name) {
    return name == AppConst::Get().AppConfigFileName || name == AppConst::Get().FileListFileName;
}

bool IsResourceFile(const ResourceFileInfo& info) { return !IsLaunchersRecord(info.DecodedName()); }

/// Before the first of these files replaces an installed one: the entries of the installed files, by the names that
/// they are installed under, stop claiming them. Otherwise a kill after a file and before its entry would leave the new
/// file under the old entry, and a later list that names the old one again would never replace it.
void MarkNotInstalled(ResourceFileList& local, const std::vector<ResourceFileInfo>& replacing) {
    std::unordered_set<std::string> names;
    for (const ResourceFileInfo& info : replacing) names.insert(info.DecodedName());
    if (local.MarkStaleInstalledAs(names)) local.Save();
}

void MoveFiles(const std::string& from, const std::string& to) {
    if (!Directory::Exists(from)) return;  // moved already
    for (const std::string& name : Directory::ListFiles(from))
        File::Move(Path::Combine(from, name), Path::Combine(to, name));
    FileWriter::FlushFileSystem(to);
    Directory::Delete(from);
}

/// Whether the scripts that a chain brings may replace those that run. A missing package counts as sound: there is
/// nothing to replace the installed one with. An archive only holds what it was given, so as from a server, the size
/// that the chain's list gives is the test that the package is whole, and one that came compressed has the length of
/// its stream. Without either, a package that can only have been cut short is refused.
bool OpensAsScripts(const std::string& path, const std::string& listPath) {
    if (!File::Exists(path)) return true;
    const std::string name = Path::GetFileName(path);
    const ResourceFileList list(listPath);
    const ResourceFileInfo* listed = list.FindItem(name);
    if (!listed) listed = list.FindItem(name + ".7z");
    const auto expected = listed ? listed->ExpectedSize() : std::nullopt;
    if (expected && *expected != File::Size(path)) {
        Log::Error("The package \"{}\" holds {} bytes, where its list gives {}", path, File::Size(path), *expected);
        return false;
    }
    return VirtualFilePackage::CanReplaceScripts(path, expected || (listed && listed->IsCompressed()));
}

void ReportStartUpgrade() { TAUtils::TrackEvent("tavlo_c_start_upgrade", *TAUtils::GetPropertySetter()); }

/// A line that names the key without "=", or without a value after it, sets nothing, and is easily taken for one that
/// does.
void LogMissingAddress(std::string_view key) {
    for (const std::string& path :
         {Utility::GetAppConfigPath(), Path::Combine(Application::packagePath(), AppConst::Get().AppConfigFileName)}) {
        const std::string text = File::Exists(path) ? File::ReadAllText(path) : "";
        for (const std::string_view line : Strings::SplitLines(text)) {
            const size_t equals = line.find('=');
            const std::string_view name = Strings::Trim(line.substr(0, equals));
            if (equals == line.npos && name.starts_with(key) &&
                (name.size() == key.size() || Strings::Trim(name.substr(key.size(), 1)).empty()))
                return Log::Error("Update is true, but the line \"{}\" of \"{}\" has no \"=\"", line, path);
            if (equals != line.npos && name == key && Strings::Trim(line.substr(equals + 1)).empty())
                return Log::Error("Update is true, but the line \"{}\" of \"{}\" gives no address", line, path);
        }
    }
    Log::Error("Update is true, but config.ini has no \"{} = ADDRESS\" line", key);
}

}  // namespace

Routine AppLauncher::CoUpdateResources() {
    if (AppConst::Get().DebugMode || !_localAppConfig->GetBoolean(Keys().Update, false)) co_return;
    SetMessageText(APP_UPDATING);

    std::string message;
    try {
        co_return co_await CoFollowServer();
    } catch (const UpdateFailure& failure) {
        message = failure.what();
    } catch (const std::exception& failure) {
        Log::Error("The update could not be saved: {}", failure.what());
        message = GetLangString(APP_DOWNLOAD_PATCH_FAILED);
    }
    co_await AppMessageBox::CoShowQuitMessage(GetLangString(APP_UPDATE_TITLE), message);
}

Routine AppLauncher::CoFollowServer() {
    // Whatever the server says now, the files on disk must first be those of one version.
    co_await CoInstallStagedChain();
    const AppConst& names = AppConst::Get();
    SimpleConfig& config = *_localAppConfig;
    const std::string versionBaseUrl = config.GetString(Keys().VersionBaseUrl, "");
    if (versionBaseUrl.empty()) {
        LogMissingAddress(Keys().VersionBaseUrl);
        throw UpdateFailure(GetLangString(APP_NO_UPDATE_ADDR));
    }
    WarnOfPlainHttp(versionBaseUrl);
    Directory::Delete(Utility::GetRuntimeDownloadPath());
    FileWriter::RemoveLeftovers(Utility::GetRuntimeFilesPath());

    const std::string versionUrl = Url::Join(versionBaseUrl, names.VersionConfigFileName);
    const std::string versionPath = InDownloadFolder(names.VersionConfigFileName);
    const bool fetched = co_await CoDownloadSingleFile(versionUrl, versionPath);
    const SimpleConfig server(versionPath);
    if (!IsVersionFile(server)) {
        // A failed fetch has said why already.
        if (fetched)
            Log::Error("\"{}\" sets none of {}: it may be a web page", versionUrl, fmt::join(VersionFileKeys(), ", "));
        throw UpdateFailure(GetLangString(APP_NO_VERSION_INFO));
    }
    co_await CoOfferUpgrade(server);

    const std::string patchBaseUrl = server.GetString(Keys().PatchBaseUrl, "");
    if (patchBaseUrl.empty()) {
        Log::Error("\"{}\" names no PatchBaseUrl", versionUrl);
        throw UpdateFailure(GetLangString(APP_NO_PATCH_ADDR));
    }
    WarnOfPlainHttp(patchBaseUrl);
    // A scatter update brings the files of the server's list, whatever its version is called. A zip update may leave
    // the files as they are, and recording a version that was never installed would make every later update look for
    // patches from it.
    bool installed = true;
    if (config.GetBoolean(Keys().UseZipPatch, false)) {
        installed = co_await CoUpdateResourcesWithZipMode(server);
    } else {
        co_await CoUpdateResourcesWithScatterMode(server);
    }

    // A server that names no version must not make us forget ours.
    const std::string installedVersion = config.GetString(Keys().ResourceVersion, "");
    if (installed)
        config.DoSetValue(Keys().ResourceVersion, server.GetString(Keys().ResourceVersion, installedVersion));
    config.DoSetValue(Keys().PackageState, std::to_string(server.GetInt(Keys().PackageState, 0)));
    config.DoSetValue(Keys().PatchBaseUrl, patchBaseUrl);
    config.Save();

    // Last, since it may stall and the update is whole without it.
    co_await CoDownloadSingleFile(Url::Join(versionBaseUrl, names.SvrListName),
                                  InDownloadFolder(Path::Combine(names.LuaConfigsFolderName, names.SvrListName)));
}

Routine AppLauncher::CoOfferUpgrade(SimpleConfig server) {
    const auto strategy = static_cast<AppPackageUpgradeStrategy>(server.GetInt(Keys().PackageUpgradeStrategy, 0));
    const bool forced = strategy == AppPackageUpgradeStrategy::ForceUpgrade;
    if (!forced && strategy != AppPackageUpgradeStrategy::RecommendedUpgrade) co_return;

    const auto box = AppMessageBox::ShowMessageBox(
        GetLangString(APP_UPDATE_TITLE), GetLangString(forced ? APP_VERSION_TOO_LOW : APP_NEW_VERSION),
        GetLangString(APP_DOWNLOAD), GetLangString(forced ? APP_QUIT : APP_IGNORE));
    const bool accepted = co_await AppMessageBox::CoWaitForAnswer(box) == AppMessageBoxOption::OK;
    if (accepted) Application::OpenURL(server.GetString(Keys().FullPackageUrl, ""));
    if (!accepted && !forced) co_return;
    Application::Quit();
    co_await WaitForSeconds(kWaitAfterUpgradeBox);
}

Routine AppLauncher::CoUpdateResourcesWithScatterMode(SimpleConfig server) {
    const std::string baseUrl = server.GetString(Keys().PatchBaseUrl, "");
    const std::string listName = AppConst::Get().FileListFileName;
    const std::string remotePath = InDownloadFolder(listName);
    const std::string remoteUrl = Url::Join(baseUrl, server.GetString(Keys().ResourceVersion, "") + "/" + listName);
    const bool fetched = co_await CoDownloadSingleFile(remoteUrl, remotePath);
    const ResourceFileList remote(remotePath);
    // The launcher's own records are never installed from a list.
    const bool listsFiles = std::ranges::any_of(remote.items(), IsResourceFile);
    if (fetched && remote.isOtherText()) {
        Log::Error("\"{}\" has no line of the form name|crc32|version|size|priority: it may be a web page", remoteUrl);
    } else if (fetched && !remote.hasMalformedLines() && !listsFiles) {
        Log::Error("\"{}\" lists no file", remoteUrl);
    }
    // A skipped line would leave a stale file. A release has files, so a list without any is none, and would record
    // the new version over the old files.
    if (!fetched || remote.hasMalformedLines() || !listsFiles)
        throw UpdateFailure(GetLangString(APP_DOWNLOAD_FILELIST_FAILED));

    ResourceFileList local(Path::Combine(Utility::GetRuntimeFilesPath(), listName));
    const auto wanted = GenerateUpdateList(local, remote, _localAppConfig->GetBoolean(Keys().UseMicroClient, false));
    if (wanted.empty()) co_return;
    SetMessageText(APP_UPDATING);
    ReportCheckUpgrade(server);
    ReportStartUpgrade();

    MarkNotInstalled(local, wanted);
    Share share;
    for (const ResourceFileInfo& info : wanted) share.totalSize += info.size;
    for (size_t i = 0; i < wanted.size(); ++i) {
        // Where sizes are listed the bar goes by bytes alone, or it would jump back and forth.
        if (share.totalSize <= 0) SetProgress(static_cast<float>(i) / static_cast<float>(wanted.size()));
        if (!co_await CoInstallFile(wanted[i], baseUrl, share)) throw UpdateFailure(wanted[i].fileName);
        share.downloadedSize += wanted[i].size;
        local.UpdateItem(wanted[i]);
        // Losing an entry to a power cut costs only a second fetch.
        local.Save(i + 1 < wanted.size() ? Flush::Later : Flush::Now);
    }
}

RoutineOf<bool> AppLauncher::CoInstallFile(ResourceFileInfo info, std::string baseUrl, Share share) {
    const std::string name = info.DecodedName();
    if (IsLaunchersRecord(name)) co_return true;
    const std::string path = Path::Combine(Utility::GetRuntimeFilesPath(), name);
    if (name != AppConst::Get().LuaPackFileName) co_return co_await CoFetchFile(info, baseUrl, path, share);

    // Scripts are tried before they replace those that run. A page served in their place would leave nothing to run,
    // and once listed it would never be fetched again.
    const std::string fetched = OwnDraftInDownloadFolder(name);
    const Fetched fetch = co_await CoFetchFile(info, baseUrl, fetched, share);
    if (!fetch) co_return false;
    // The index is read whole, so this runs beside the frames.
    const auto opens = std::make_shared<bool>();
    co_await CoRunInBackground([opens, fetched, url = info.MakeUrl(baseUrl), measured = fetch.measured] {
        *opens = VirtualFilePackage::FetchedOneOpens(fetched, url, measured);
    });
    if (!*opens) co_return false;
    File::Move(fetched, path);
    co_await CoRunInBackground([folder = Utility::GetRuntimeFilesPath()] { FileWriter::FlushFileSystem(folder); });
    co_return true;
}

RoutineOf<AppLauncher::Fetched> AppLauncher::CoFetchFile(ResourceFileInfo info, std::string baseUrl, std::string path,
                                                         Share share) {
    if (!info.IsCompressed())
        co_return co_await CoDownloadSingleBigFile(info.MakeUrl(baseUrl), path, info.ExpectedSize(), share);

    const std::string compressedPath = OwnDraftInDownloadFolder(Path::GetFileName(info.fileName));
    if (!co_await CoDownloadSingleBigFile(info.MakeUrl(baseUrl), compressedPath, std::nullopt, share)) co_return {};
    bool decoded = true;
    try {
        co_await CoDecode(compressedPath, path);
    } catch (const std::exception& failure) {
        LogFailedFetch(info.MakeUrl(baseUrl), path, failure.what());
        decoded = false;
    }
    File::Delete(compressedPath);
    // The stream's header gives the decoded length, and one that ends early does not decode.
    co_return Fetched{.succeeded = decoded, .measured = true};
}

RoutineOf<bool> AppLauncher::CoUpdateResourcesWithZipMode(SimpleConfig server) {
    const std::string current = _localAppConfig->GetString(Keys().ResourceVersion, "");
    const std::string target = server.GetString(Keys().ResourceVersion, "");
    if (!PatchList::IsVersionString(target)) {
        Log::Error(
            "The ResourceVersion \"{}\" of the server is not three numbers a.b.c, with b and c below 100 and "
            "no leading zeros, so the files stay at {}",
            target, current);
        co_return false;
    }
    if (PatchList::VersionStringToValue(current) >= PatchList::VersionStringToValue(target)) {
        Log::Info("No Need Update !!CurVer = {0}, RemoteVersion = {1}", current, target);
        co_return false;
    }
    ReportCheckUpgrade(server);

    const std::string listName = AppConst::Get().PatchListFileName;
    const std::string listUrl = Url::Join(_localAppConfig->GetString(Keys().VersionBaseUrl, ""), listName);
    if (!co_await CoDownloadSingleFile(listUrl, InDownloadFolder(listName)))
        throw UpdateFailure(GetLangString(APP_DOWNLOAD_PATCH_LIST_FAILED));
    const auto chain = PatchList(InDownloadFolder(listName)).GetCriticalPatchList(current, target);
    if (chain.empty()) {
        Log::Error("\"{}\" has no chain of patches from {} to {}", listUrl, current, target);
        throw UpdateFailure(GetLangString(APP_CANNOT_UPDATE_TO_LATEST_VERSION));
    }
    ReportStartUpgrade();

    // Nothing installed is touched until the whole chain has proved sound: the next start may be given another chain,
    // or none, and takes the files to be those of the old version.
    for (const PatchList::PatchInfo& patch : chain) {
        const std::string end = PatchList::VersionValueToString(patch.endVer);
        const std::string name = fmt::format("{0}-{1}.zip", PatchList::VersionValueToString(patch.startVer), end);
        const std::string url = Url::Join(server.GetString(Keys().PatchBaseUrl, ""), end + "/" + name);
        const auto size = patch.size > 0 ? std::optional<uint64_t>(patch.size) : std::nullopt;
        SetMessageText(APP_DOWNLOADING_PATCH);
        const bool fetched = co_await CoDownloadSingleBigFile(url, InDownloadFolder(name), size, {0, patch.size});
        if (!fetched || !co_await CoUnzipPatch(InDownloadFolder(name))) {
            Directory::Delete(StagingFolder());
            throw UpdateFailure(GetLangString(APP_DOWNLOAD_PATCH_FAILED));
        }
    }
    // A patch's own configuration would name the new version before all of its files are in place.
    File::Delete(Path::Combine(StagingFolder(), AppConst::Get().AppConfigFileName));
    const auto opens = std::make_shared<bool>();
    co_await CoRunInBackground([opens, scripts = Path::Combine(StagingFolder(), AppConst::Get().LuaPackFileName),
                                list = Path::Combine(StagingFolder(), AppConst::Get().FileListFileName)] {
        *opens = OpensAsScripts(scripts, list);
    });
    if (!*opens) {
        Log::Error("The patches from {} to {} bring a {} that cannot be opened, so none of them is installed", current,
                   target, AppConst::Get().LuaPackFileName);
        Directory::Delete(StagingFolder());
        throw UpdateFailure(GetLangString(APP_DOWNLOAD_PATCH_FAILED));
    }
    // From here the chain is installed, whatever the server says at the next start.
    FileWriter mark(StagingMark());
    mark.Write(AsBytes(target));
    mark.Commit();
    co_await CoInstallStagedChain();
    co_return true;
}

Routine AppLauncher::CoInstallStagedChain() {
    if (!File::Exists(StagingMark())) co_return;
    const std::string version = File::ReadAllText(StagingMark());
    co_await CoRunInBackground([from = StagingFolder(), to = Utility::GetRuntimeFilesPath()] { MoveFiles(from, to); });
    _localAppConfig->DoSetValue(Keys().ResourceVersion, version);
    _localAppConfig->Save();
    File::Delete(StagingMark());
}

void AppLauncher::DiscardStagedChain() { File::Delete(StagingMark()); }

RoutineOf<bool> AppLauncher::CoUnzipPatch(std::string path) {
    SetMessageText(APP_EXTRACTING_PATCH);
    UnzipRequest request(path, StagingFolder());
    request.Start();
    co_await _budget.CoPoll([&] {
        SetProgress(request.progress());
        return request.isDone();
    });
    File::Delete(path);
    if (request.error()) co_return false;
    // A patch holds the files at their paths in the package, so one whose name ends in ".7z" is installed decoded, as
    // the same file from a list is.
    for (const std::string& name : Directory::ListFiles(StagingFolder())) {
        const ResourceFileInfo info{name};
        if (!info.IsCompressed()) continue;
        const std::string compressed = Path::Combine(StagingFolder(), name);
        // As from a list, a file whose decoded name leads out of the folder is left out.
        if (!info.StaysInside()) {
            Log::Warning("The archive entry \"{}\" leads out of its folder once decoded and was skipped", name);
            File::Delete(compressed);
            continue;
        }
        try {
            co_await CoDecode(compressed, Path::Combine(StagingFolder(), info.DecodedName()));
        } catch (const std::exception& failure) {
            Log::Error("\"{}\" of the patch \"{}\" could not be decoded: {}", name, path, failure.what());
            co_return false;
        }
        File::Delete(compressed);
    }
    co_return true;
}

RoutineOf<bool> AppLauncher::CoDownloadSingleFile(std::string url, std::string savePath) {
    co_return co_await CoDownloadSingleBigFile(std::move(url), std::move(savePath), std::nullopt, {});
}

RoutineOf<AppLauncher::Fetched> AppLauncher::CoDownloadSingleBigFile(std::string url, std::string savePath,
                                                                     std::optional<uint64_t> size, Share share) {
    const WebRequest request({
        .url = fmt::format("{}?random={}", url, Utility::TickCount()),
        .savePath = savePath,
        .flush = !savePath.starts_with(InDownloadFolder("") + "/"),  // that folder is emptied at every update
        .expectedSize = size,
        .stallLimit = stallLimit,
    });
    co_await _budget.CoPoll([&] {
        const double received =
            static_cast<double>(share.downloadedSize) + static_cast<double>(request.downloadedBytes());
        if (share.totalSize > 0) SetProgress(static_cast<float>(received / static_cast<double>(share.totalSize)));
        return request.isDone();
    });
    request.succeeded() ? Utility::SetNoBackupFlag(savePath) : LogFailedFetch(url, savePath, request.error());
    co_return Fetched{.succeeded = request.succeeded(), .measured = request.isLengthKnown()};
}

void AppLauncher::LogFailedFetch(std::string_view url, std::string_view savePath, std::string_view error) {
    Log::Error("AppLauncher:Download File Failed!!url = {0}, savePath = {1}， err = {2}", url, savePath, error);
}

void AppLauncher::WarnOfPlainHttp(const std::string& url) {
    // An address without a scheme is fetched over http too.
    const auto address = Url::Parse(url.find("://") == std::string::npos ? "http://" + url : url);
    if (!address || address->scheme != "http" || address->IsLoopback() || std::exchange(_warnedOfPlainHttp, true))
        return;
    Log::Warning("The update from {} comes over plain http: anybody on the way can replace the scripts. Use https.",
                 address->host);
}

void AppLauncher::ReportCheckUpgrade(const SimpleConfig& server) const {
    const auto properties = TAUtils::GetPropertySetter();
    properties->SetString("current_version", _localAppConfig->GetString(Keys().ResourceVersion, ""));
    properties->SetString("target_version", server.GetString(Keys().ResourceVersion, ""));
    TAUtils::TrackEvent("tavlo_c_check_upgrade", *properties);
}

}  // namespace Tavlo
