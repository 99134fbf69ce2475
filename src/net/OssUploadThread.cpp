/*
 * Puts a file into S3-style storage from a worker thread, trying again until an attempt succeeds,
 * the attempts run out or a stop is requested. Start adds the upload to a list that keeps it
 * alive, DoUpload runs the attempts, and PutObject makes one of them and throws if it fails. The
 * error text belongs to the worker until _isDone is set and may be read by others only after that.
 */
#include "net/OssUploadThread.h"

#include <cstdio>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Sleep.h"
#include "engine/base/Strings.h"
#include "engine/http/Url.h"
#include "engine/http/WebClient.h"
#include "engine/http/WebRequest.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr int kAttempts = 10;
constexpr std::chrono::milliseconds kRetryDelay(100);
constexpr double kStallLimit = 60;  // seconds

// Dropping the list destroys the uploads that nobody else holds, and each one's jthread then
// requests a stop and joins. The client is fetched when this is built, so it is there before any
// thread uses it.
struct RunningUploads {
    WebClient& client = Service<WebClient>();
    std::vector<std::shared_ptr<OssUploadThread>> threads;
};

void UploadProgressCallback(uint64_t total, uint64_t transferred, uint64_t increment) {
    const std::string line =
        fmt::format("ProgressCallback - TotalBytes:{0}, TransferredBytes:{1}, IncrementTransferred:{2}\n", total,
                    transferred, increment);
    std::fputs(line.c_str(), stdout);  // fmt::print throws when the output is gone, which would end the transfer thread
}

}  // namespace

std::string RegionOfEndPoint(std::string_view host) {
    const auto labels = Strings::Split(host, '.');
    // "s3.eu-west-1.example.com" has four labels and gives "eu-west-1"; "s3.example.com" has only
    // three and falls through to the default.
    if (labels.size() > 3 && labels[0] == "s3") return std::string(labels[1]);
    // Cuts after the first hyphen only, so "oss-eu-west-1" gives "eu-west-1".
    if (labels[0].starts_with("s3-") || labels[0].starts_with("oss-"))
        return std::string(labels[0].substr(labels[0].find('-') + 1));
    return "us-east-1";  // what services without regions expect
}

std::shared_ptr<const OssUploadThread> OssUploadThread::Start(OssUpload upload) {
    RunningUploads& running = Service<RunningUploads>();
    // Finished uploads leave the list when the next one starts. A watcher's own pointer still
    // keeps the result readable.
    std::erase_if(running.threads, [](const auto& thread) { return thread->IsDone(); });
    return running.threads.emplace_back(std::make_shared<OssUploadThread>(running.client, std::move(upload)));
}

// The thread is the last member, so it starts when the others are ready and is joined before they
// are destroyed.
OssUploadThread::OssUploadThread(WebClient& client, OssUpload upload)
    : _client(client), _upload(std::move(upload)), _thread([this](std::stop_token stop) { DoUpload(stop); }) {}

void OssUploadThread::DoUpload(std::stop_token stop) {
    // Bad input uses up the attempts like a network failure does: ten of them with 100 ms after
    // each take about a second.
    for (int attempt = 0; attempt < kAttempts && !stop.stop_requested(); ++attempt) {
        try {
            // Forgets the previous attempt's failure, so that a later success reports none.
            _errStr.reset();
            PutObject(stop);
            break;
        } catch (const std::exception& failure) {
            _errStr = failure.what();
            if (!stop.stop_requested()) Log::Error("{}", *_errStr);
        }
        Sleep(stop, kRetryDelay);
    }
    // Set last: whoever sees the atomic flag as true also sees the final error text.
    _isDone = true;
}

void OssUploadThread::PutObject(std::stop_token stop) {
    const std::string origin = (_upload.endPoint.find("://") == std::string::npos ? "https://" : "") + _upload.endPoint;
    const auto endPoint = Url::Parse(origin);
    if (!endPoint || !endPoint->scheme.starts_with("http")) throw Error("The storage endpoint is not a web address");
    // Without a name the request would be about the bucket, or the service, instead.
    if (_upload.bucketName.empty() || _upload.objectName.empty())
        throw Error("An upload needs a bucket and an object name");
    if (!File::Exists(_upload.filePath)) throw Error("There is no file \"{}\" to upload", _upload.filePath);

    WebRequestOptions options{
        .url = Url::Join(origin, "") + Url::Escape(_upload.bucketName) + "/" + Url::EscapePath(_upload.objectName),
        .putPath = _upload.filePath,
        .storageKey = {{RegionOfEndPoint(endPoint->host), _upload.accessKeyId, _upload.accessKeySecret}},
        .onUploadProgress =
            [reported = uint64_t()](uint64_t sent, uint64_t total) mutable {
                // Totals of 100, 100 and 250 report increments of 100 and 150; the repeated one is
                // skipped.
                const uint64_t before = std::exchange(reported, sent);
                if (sent > before) UploadProgressCallback(total, sent, sent - before);
            },
        .stallLimit = kStallLimit,
    };
    if (!_upload.securityToken.empty()) options.headers.push_back("x-amz-security-token: " + _upload.securityToken);

    WebRequest request(_client, std::move(options));
    request.WaitUntilDone(stop);
    if (!request.succeeded()) throw Error("Could not upload \"{}\": {}", _upload.objectName, request.error());
}

}  // namespace Tavlo
