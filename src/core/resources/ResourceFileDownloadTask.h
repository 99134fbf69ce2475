#pragma once

#include <stop_token>

#include "core/LoadTaskBase.h"
#include "core/resources/ResourceFileList.h"

namespace Morvex {
class WebClient;
}

namespace Tavlo {

/// Scripts receive these numbers.
enum class ResourceFileDownloadMessageType {
    None = -1,
    SingleFileDownloadStart = 0,
    SingleFileDownloadFinished = 1,
    SingleFileDownloadFailed = 2,
    SingleFileDownloadProgress = 3,
    ThreadBeginBusy = 10,
    ThreadEndBusy = 11,
};

enum class ResouceFileDownloadFailedReason { None = 0, NetworkError = 1, FileWriteError = 2 };

/// What a download thread tells the main thread.
struct ResouceFileDownloadMessage {
    ResourceFileDownloadMessageType messageType = ResourceFileDownloadMessageType::None;
    std::optional<std::string> fileName;
    int fileSize = 0;
    int downloadedSize = 0;
    int tryTimes = 0;
    ResouceFileDownloadFailedReason failedReason = ResouceFileDownloadFailedReason::None;
};

/// One resource file that is still to be fetched. Any thread may poll IsDone, which turns true once the whole file is
/// in place. It never fails for good: attempts are repeated for as long as the application runs.
class ResourceFileDownloadTask final : public LoadTaskBase {
public:
    ResourceFileDownloadTask(ResourceFileInfo info, std::string downloadBaseUrl, std::string downloadSaveDir);

    const ResourceFileInfo& resourceFileInfo() const { return _resoureFileInfo; }
    std::string MakeDownloadUrl() const;
    std::string MakeSavePath() const;

    /// One attempt, which blocks. Gives the message about its failure; none when it succeeded or was stopped.
    std::optional<ResouceFileDownloadMessage> Download(Morvex::WebClient& client, std::stop_token stop);

private:
    /// `measured`: the answer's length was known before it arrived.
    bool TriedScriptsOpen(bool measured);
    /// Where the script package is opened: the trial path, or beside it once decoded.
    std::string DecodedTrialPath() const;

    ResourceFileInfo _resoureFileInfo;
    std::string _downloadBaseUrl;
    std::string _downloadSaveDir;
    std::string _trialPath;  // where the script package is fetched and tried before it replaces the installed one
    int _tryTimes = 0;
};

}  // namespace Tavlo
