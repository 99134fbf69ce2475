#include "core/ResourceFileDownloadManager.h"

#include "core/AppConfigKey.h"
#include "core/AppConfigManager.h"
#include "core/AppConst.h"
#include "core/resources/ResourceDownloader.h"
#include "core/utility/Paths.h"
#include "engine/base/Strings.h"

namespace Tavlo {

using namespace Morvex;

namespace {

void Drain(ResourceDownloader::Lane& lane,
           const ResourceFileDownloadManager::ResourceFileDownloadMessageCallback& callback) {
    for (int waiting = lane.messages.Size(); waiting > 0; --waiting) {
        const ResouceFileDownloadMessage message = lane.messages.PopFront();
        Guarded([&] {
            callback(static_cast<int>(message.messageType), message.fileName, message.fileSize, message.downloadedSize,
                     message.tryTimes);
        });
    }
}

}  // namespace

void ResourceFileDownloadManager::OnCreate() {
    s_Instance = this;
    AppConfigManager& config = *AppConfigManager::Instance();
    const AppConfigKey& keys = AppConfigKey::Get();
    if (!config.GetBoolean(keys.UseMicroClient, false)) return;

    const std::string folder = Utility::GetRuntimeFilesPath();
    const std::string& listName = AppConst::Get().FileListFileName;
    _downloader = std::make_shared<ResourceDownloader>(ResourceDownloader::Settings{
        .downloadBaseUrl = config.GetString(keys.PatchBaseUrl, ""),
        .downloadSaveDir = folder,
        .localListPath = Path::Combine(folder, listName),
        .remoteListPath = Path::Combine(Utility::GetRuntimeDownloadPath(), listName),
        .requiredListPath = Path::Combine(folder, "RequiredResourceList.txt"),
        .downloadsInBackground = config.GetBoolean(keys.MicroClientBackgroundDownload, false),
        .foregroundThreadCount = FOREGROUND_DOWNLOAD_THREAD_COUNT,
    });
}

std::shared_ptr<ResourceFileDownloadTask> ResourceFileDownloadManager::DownloadFile(std::string_view fileName) {
    return _downloader ? _downloader->DownloadFile(Strings::ToLower(fileName)) : nullptr;
}

bool ResourceFileDownloadManager::backgroundDownloading() const {
    return _downloader && _downloader->background.downloading;
}
bool ResourceFileDownloadManager::foregroundDownloading() const {
    return _downloader && _downloader->foreground.downloading;
}

void ResourceFileDownloadManager::OnUpdate() {
    if (!_downloader) return;
    const bool storageFull = _downloader->storageFull();  // read first, so that its message comes before its box
    Drain(_downloader->background, backgroundDownloadMessageCallback);
    Drain(_downloader->foreground, foregroundDownloadMessageCallback);
    if (storageFull) std::exchange(onStorageFull, nullptr)();
}

void ResourceFileDownloadManager::OnDestroy() {
    if (_downloader) _downloader->Stop();
}

}  // namespace Tavlo
