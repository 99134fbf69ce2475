#include "core/resources/ResourceFileDownloadTask.h"

#include <algorithm>
#include <climits>

#include "core/AppConst.h"
#include "core/VirtualFilePackage.h"
#include "core/utility/Archives.h"
#include "core/utility/Paths.h"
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
      _downloadSaveDir(std::move(downloadSaveDir)) {
    // A page served in place of the scripts would leave nothing to run, and once listed it would never be fetched
    // again. As the launcher does, they are decoded when they come compressed.
    if (_resoureFileInfo.DecodedName() == AppConst::Get().LuaPackFileName) {
        _trialPath = Path::Combine(Path::Combine(_downloadSaveDir, AppConst::Get().DownloadFolderName),
                                   Utility::MakeOwnDraftName(_resoureFileInfo.fileName));
    }
}

std::string ResourceFileDownloadTask::MakeDownloadUrl() const { return _resoureFileInfo.MakeUrl(_downloadBaseUrl); }
std::string ResourceFileDownloadTask::MakeSavePath() const {
    return Path::Combine(_downloadSaveDir, _resoureFileInfo.fileName);
}

std::optional<ResouceFileDownloadMessage> ResourceFileDownloadTask::Download(WebClient& client, std::stop_token stop) {
    ++_tryTimes;
    _errorString.reset();
    _progress = 0;

    WebRequest request(client, {.url = MakeDownloadUrl(),
                                .savePath = _trialPath.empty() ? MakeSavePath() : _trialPath,
                                .flush = true,
                                .expectedSize = _resoureFileInfo.ExpectedSize(),
                                .stallLimit = kStallLimit});
    const std::stop_callback abortOnStop(stop, [&] { request.Abort(); });
    while (!request.WaitAtMost(kProgressInterval)) _progress = request.downloadProgress();
    _progress = request.downloadProgress();
    const bool fetched = request.succeeded() && (_trialPath.empty() || TriedScriptsOpen(request.isLengthKnown()));
    bool writeFailed = request.result() == WebRequest::Result::DataProcessingError;
    if (fetched && !_trialPath.empty()) {
        writeFailed = !Guarded([&] {
            File::Move(DecodedTrialPath(), Path::Combine(_downloadSaveDir, _resoureFileInfo.DecodedName()));
            FileWriter::FlushFileSystem(_downloadSaveDir);
        });
    }
    _done = fetched && !writeFailed;
    if (_done || stop.stop_requested()) return std::nullopt;

    if (!request.succeeded()) {
        Log::Error("Could not download \"{}\": {}", request.url(), request.error());
        _errorString = request.error();
    } else if (writeFailed) {
        _errorString = "the script package could not be moved into place";
    }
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

std::string ResourceFileDownloadTask::DecodedTrialPath() const {
    if (!_resoureFileInfo.IsCompressed()) return _trialPath;
    return _trialPath.substr(0, _trialPath.size() - std::string_view(".7z").size());
}

bool ResourceFileDownloadTask::TriedScriptsOpen(bool measured) {
    if (_resoureFileInfo.IsCompressed()) {
        try {
            Utility::DeLzmaFileToFile(_trialPath, DecodedTrialPath());
            File::Delete(_trialPath);
        } catch (const std::exception& failure) {
            // Most likely not LZMA at all, such as a page served in its place: as with any bad answer, it is retried.
            Log::Error("\"{}\" could not be decoded: {}", MakeDownloadUrl(), failure.what());
            _errorString = failure.what();
            return false;
        }
    }
    // A stream that decodes has the length that its header gives.
    if (VirtualFilePackage::FetchedOneOpens(DecodedTrialPath(), MakeDownloadUrl(),
                                            measured || _resoureFileInfo.IsCompressed()))
        return true;
    _errorString = "no script package that can be opened";
    return false;
}

}  // namespace Tavlo
