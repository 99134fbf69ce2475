#pragma once

#include <memory>

#include "core/resources/ResourceFileDownloadTask.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"

namespace Tavlo {

class ResourceDownloader;

/// In micro-client mode, fetches the resource files that the launcher left out while the application runs: some in the
/// background, and first those that a loader asks for. Otherwise it does nothing.
class ResourceFileDownloadManager final : public Morvex::Behaviour,
                                          public Morvex::SingleInstance<ResourceFileDownloadManager> {
public:
    static constexpr int FOREGROUND_DOWNLOAD_THREAD_COUNT = 2;

    using ResourceFileDownloadMessageCallback = Morvex::Callback<void(
        int msgType, const std::optional<std::string>& fileName, int fileSize, int downloadedSize, int tryTimes)>;

    /// The task to poll before using the file of that name (relative to the runtime files folder, in any case), or null
    /// when there is nothing to wait for. Safe on any thread, though Instance() is for the main thread only.
    std::shared_ptr<ResourceFileDownloadTask> DownloadFile(std::string_view fileName);

    bool backgroundDownloading() const;
    bool foregroundDownloading() const;

    ResourceFileDownloadMessageCallback backgroundDownloadMessageCallback;
    ResourceFileDownloadMessageCallback foregroundDownloadMessageCallback;
    /// Called once, when a file could not be written. All downloading has stopped by then.
    Morvex::Callback<void()> onStorageFull;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::shared_ptr<ResourceDownloader> _downloader;  // null outside micro-client mode
};

}  // namespace Tavlo
