#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

namespace Morvex {

class Transfer;
class WebClient;

/// What a web request sends, and where its answer goes. Without a body it is a GET.
struct WebRequestOptions {
    struct FormFile {
        std::string field, fileName, contentType;
        Bytes content;
    };
    /// Signs the request as object storage expects.
    struct StorageKey {
        std::string region, id, secret;
    };

    /// http, https, or "file://" and a path, on which a query is ignored.
    std::string url;
    std::vector<std::string> headers;  // "Name: value"

    /// At most one of these three: a POST of bytes, a multipart POST, or a PUT that streams a file.
    std::optional<Bytes> postData;
    std::optional<FormFile> postFile;
    std::string putPath;
    std::optional<StorageKey> storageKey;
    /// Called on the transfer thread.
    Callback<void(uint64_t sent, uint64_t total)> onUploadProgress;

    /// Streams the body into this file instead of memory. Only a whole, successful answer replaces what is there.
    std::string savePath;
    /// The saved file is on the disk when the request is done, so that it outlasts a power cut.
    bool flush = false;
    /// A body of another length is a connection error.
    std::optional<uint64_t> expectedSize;
    /// A body longer than this is a connection error, as soon as its length is announced or passes it.
    std::optional<uint64_t> maxSize;

    /// In seconds, 0 for no limit: for the whole exchange, and for a time in which no byte moves.
    double timeout = 0;
    double stallLimit = 0;
};

/// One exchange, sent when it is made and carried out off the calling thread. Dropping it aborts it.
///
///     WebRequest request({.url = url});
///     co_await request.Completion();  // or poll isDone()
///     if (request.succeeded()) Show(request.text());
///
/// Certificates and host names are always verified. A redirect never leads from https to http, or to a file.
class WebRequest {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,      // no whole answer: also a missing local file, a time-out and an abort
        ProtocolError,        // a status of 400 or above
        DataProcessingError,  // the body could not be saved
    };

    static constexpr int kReceiveBufferSize = 128 * 1024;

    /// Through the engine's own client. Main thread only.
    explicit WebRequest(WebRequestOptions options);
    /// On any thread.
    WebRequest(WebClient& client, WebRequestOptions options);
    WebRequest(WebRequest&&) = default;
    ~WebRequest();

    const std::string& url() const;
    Result result() const;
    bool isDone() const { return result() != Result::InProgress; }
    bool succeeded() const { return result() == Result::Success; }
    uint64_t downloadedBytes() const;
    /// From 0 to 1; 0 for as long as the length is unknown.
    float downloadProgress() const;
    /// Whether the body's length was known before it arrived, given in the options or by the server, so that a
    /// successful answer is known to hold all of it. Without it, a connection closed early looks like the end.
    bool isLengthKnown() const;

    /// These are 0 or empty until the request is done.
    int responseCode() const;
    const std::string& error() const;
    const Bytes& data() const;
    Bytes TakeData();
    std::string text() const;

    /// For a routine: until the request is done, and at least until the next frame. The request must outlive the wait.
    Routine Completion() const;
    /// For a worker thread: blocks until the request is done. A stop aborts it.
    void WaitUntilDone(std::stop_token stop = {});
    /// Blocks for no longer than `time`, and tells whether the request is done.
    bool WaitAtMost(std::chrono::duration<double> time) const;
    /// The request ends soon after, as a connection error.
    void Abort();

private:
    std::shared_ptr<Transfer> _transfer;
};

/// The enumerator's name, for messages.
std::string_view ToString(WebRequest::Result result);

}  // namespace Morvex
