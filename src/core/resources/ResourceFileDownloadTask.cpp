#include "core/resources/ResourceFileDownloadTask.h"

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"
#include "engine/http/WebRequest.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr double kStallLimit = 5;  // seconds
constexpr std::chrono::milliseconds kProgressInterval(50);

}  // namespace

ResourceFileDownloadTask::ResourceFileDownloadTask(ResourceFileInfo info, std::string downloadBaseUrl,
                                                   std::string downloadSaveDir)
    : _resoureFileInfo(std::move(info)),
      _downloadBaseUrl(std::move(downloadBaseUrl)),
      _downloadSaveDir(std::move(downloadSaveDir)) {}

std::string ResourceFileDownloadTask::MakeDownloadUrl() const { return _resoureFileInfo.MakeUrl(_downloadBaseUrl); }
std::string ResourceFileDownloadTask::MakeSavePath() const {
    return Path::Combine(_downloadSaveDir, _resoureFileInfo.fileName);
}

std::optional<ResouceFileDownloadMessage> ResourceFileDownloadTask::Download(WebClient& client, std::stop_token stop) {
    ++_tryTimes;
    _errorString.reset();
    _progress = 0;

    WebRequest request(client, {.url = MakeDownloadUrl(),
                                .savePath = MakeSavePath(),
                                .flush = true,
                                .expectedSize = _resoureFileInfo.ExpectedSize(),
                                .stallLimit = kStallLimit});
    const std::stop_callback abortOnStop(stop, [&] { request.Abort(); });
    while (!request.WaitAtMost(kProgressInterval)) _progress = request.downloadProgress();
    _progress = request.downloadProgress();
    _done = request.succeeded();
    if (_done || stop.stop_requested()) return std::nullopt;

    Log::Error("Could not download \"{}\": {}", request.url(), request.error());
    _errorString = request.error();
    const bool writeFailed = request.result() == WebRequest::Result::DataProcessingError;
    return ResouceFileDownloadMessage{
        .messageType = ResourceFileDownloadMessageType::SingleFileDownloadFailed,
        .fileName = _resoureFileInfo.fileName,
        .fileSize = _resoureFileInfo.size,
        .downloadedSize = static_cast<int>(std::min<uint64_t>(request.downloadedBytes(), INT_MAX)),
        .tryTimes = _tryTimes,
        .failedReason = writeFailed ? ResouceFileDownloadFailedReason::FileWriteError
                                    : ResouceFileDownloadFailedReason::NetworkError,
    };
}

}  // namespace Tavlo
