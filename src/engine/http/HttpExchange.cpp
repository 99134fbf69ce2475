/*
 * Carries one Transfer through libcurl's multi interface. The constructor turns the request's
 * options into libcurl options and joins the multi handle as its last step. From then on libcurl
 * calls back with `this` as context: body bytes go to the Transfer, upload bytes come from the
 * file, and the callbacks note failures in the Transfer before they stop the exchange. Finish adds
 * what libcurl knows about the answer and publishes the outcome. Since the first noted failure
 * counts, the order in which failures are noted decides which reason is reported.
 */
#include "engine/http/HttpExchange.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/http/Curl.h"
#include "engine/http/Url.h"

namespace Morvex {
namespace {

using Result = WebRequest::Result;

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 32;
constexpr long kBufferSize = WebRequest::kReceiveBufferSize;

HttpExchange& Of(void* context) { return *static_cast<HttpExchange*>(context); }

}  // namespace

// curl_easy_setopt is variadic and reads its argument by the type that the option expects, so
// `value` has to arrive as exactly that: 1L rather than 1, curl_off_t for the large sizes, and a
// function pointer rather than a lambda, hence the `+` before the callbacks.
template <class Value>
void HttpExchange::Set(CURLoption option, Value value) {
    if (const CURLcode code = Curl::Get().curl_easy_setopt(handle(), option, value))
        throw Error("{}", Curl::Get().curl_easy_strerror(code));
}

HttpExchange::HttpExchange(std::shared_ptr<Transfer> transfer, CURLM* multi, const std::string& certificates)
    : _transfer(std::move(transfer)), _multi(multi) {
    // libcurl keeps this pointer and writes to it during the exchange, so the object has to stay
    // where it is. Finish reads the text.
    Set(CURLOPT_ERRORBUFFER, _errorText);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a name to be resolved
    Set(CURLOPT_BUFFERSIZE, kBufferSize);
    // Seconds become milliseconds, 30 giving 30000. Zero is no limit to libcurl.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_transfer->options.timeout * 1000));
    SetAddress(certificates);
    SetBody();
    SetHeaders();
    SetCallbacks();
    // Last, because the destructor does not run when a constructor throws: any earlier failure
    // leaves nothing in `_multi` to remove.
    if (const CURLMcode code = Curl::Get().curl_multi_add_handle(_multi, handle()))
        throw Error("{}", Curl::Get().curl_multi_strerror(code));
}

// Runs before the members are destroyed, so the handle has left `_multi` by the time it is cleaned
// up.
HttpExchange::~HttpExchange() { Curl::Get().curl_multi_remove_handle(_multi, handle()); }

void HttpExchange::SetAddress(const std::string& certificates) {
    const WebRequestOptions& options = _transfer->options;
    const std::string address = Url::MakeSendable(Strings::Trim(options.url));
    // libcurl copies the strings it is given here, so the local address and the temporaries below
    // may go afterwards.
    Set(CURLOPT_URL, address.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // An empty proxy also overrides one named in the environment, so a loopback address is reached
    // directly.
    if (const auto url = Url::Parse(address); url && url->IsLoopback()) Set(CURLOPT_PROXY, "");
    // The system's roots are still found, in the library's default folder.
    if (!certificates.empty()) {
        // Without a copy libcurl reads the caller's string when it connects, so `certificates` has
        // to outlive this exchange. The small blob structure itself may go.
        curl_blob blob{const_cast<char*>(certificates.data()), certificates.size(), CURL_BLOB_NOCOPY};
        Set(CURLOPT_CAINFO_BLOB, &blob);
    }

    if (const auto& key = options.storageKey) {
        // A signature holds for one address, exactly as it is written.
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:s3", key->region).c_str());
        Set(CURLOPT_USERNAME, key->id.c_str());
        Set(CURLOPT_PASSWORD, key->secret.c_str());
    } else {
        // Signed requests do not get this far, so their redirects are not followed and arrive in
        // Finish as the answer.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    }
}

// The first source present wins: raw data, then a form with one file, then a file to put. With
// none of them the request has no body.
void HttpExchange::SetBody() {
    const WebRequestOptions& options = _transfer->options;
    // An empty body still needs a pointer that is not null, since null would make libcurl ask the
    // read callback for the data.
    const auto orEmpty = [](const Bytes& bytes) { return bytes.empty() ? "" : AsText(bytes).data(); };
    if (options.postData) {
        // The size is given because the data may hold zero bytes. The data is not copied: it stays
        // in the options, which `_transfer` keeps alive.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.postData->size()));
        Set(CURLOPT_POSTFIELDS, orEmpty(*options.postData));
    } else if (const auto& file = options.postFile) {
        _form.reset(Curl::Get().curl_mime_init(handle()));
        curl_mimepart* part = Curl::Get().curl_mime_addpart(_form.get());
        Curl::Get().curl_mime_name(part, file->field.c_str());
        Curl::Get().curl_mime_filename(part, file->fileName.c_str());  // percent-encodes quotes and line breaks
        Curl::Get().curl_mime_type(part, file->contentType.c_str());
        Curl::Get().curl_mime_data(part, orEmpty(file->content), file->content.size());
        Set(CURLOPT_MIMEPOST, _form.get());
    } else if (!options.putPath.empty()) {
        _upload.emplace(options.putPath);
        Set(CURLOPT_UPLOAD, 1L);
        Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(_upload->size()));
        Set(CURLOPT_READDATA, this);
        Set(
            CURLOPT_READFUNCTION, +[](char* buffer, size_t, size_t size, void* self) {
                return Of(self).ReadUpload({reinterpret_cast<uint8_t*>(buffer), size});
            });
        // A kept connection that turns out to be dead makes the library start again.
        Set(CURLOPT_SEEKDATA, this);
        Set(
            CURLOPT_SEEKFUNCTION, +[](void* self, curl_off_t offset, int) {
                // Nothing has to be rewound in the file, as ReadUpload reads at this offset.
                Of(self)._uploadOffset = offset;
                return CURL_SEEKFUNC_OK;
            });
    }
}

void HttpExchange::SetHeaders() {
    const auto add = [this](const std::string& header) {
        // A line break would end this header and begin another one.
        if (header.find_first_of("\r\n") != std::string::npos) throw Error("A request header holds a line break");
        // Appending returns the head of the list, the same one after the first header. Without the
        // release, reset would free the list that it is about to hold.
        _headers.reset(Curl::Get().curl_slist_append(_headers.release(), header.c_str()));
    };
    for (const std::string& header : _transfer->options.headers) add(header);
    if (_transfer->options.storageKey) {
        // Tells the storage that the signature does not cover the body.
        add("x-amz-content-sha256: UNSIGNED-PAYLOAD");
    } else {
        add("Expect:");  // sends a body without asking first
    }
    // libcurl does not copy the list, so `_headers` keeps it until the handle is gone.
    Set(CURLOPT_HTTPHEADER, _headers.get());
    Set(CURLOPT_USERAGENT, "Morvex");
}

void HttpExchange::SetCallbacks() {
    for (const CURLoption option : {CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_XFERINFODATA})
        Set(option, this);
    Set(
        CURLOPT_PREREQFUNCTION, +[](void* self, char*, char*, int, int) {
            return Of(self).MaySend() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
        });
    Set(
        CURLOPT_HEADERFUNCTION, +[](char* line, size_t, size_t size, void* self) {
            // The whole size is returned in every case, as any other number would end the
            // exchange.
            Of(self).OnHeader({line, size});
            return size;
        });
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t size, void* self) -> size_t {
            // Receive has noted its reason by then, so the write error that libcurl reports for
            // this does not replace it.
            return Of(self).OnBody(AsBytes({bytes, size})) ? size : CURL_WRITEFUNC_ERROR;
        });
    // The progress callback below is not called unless this is turned off.
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(
        CURLOPT_XFERINFOFUNCTION, +[](void* self, curl_off_t length, curl_off_t, curl_off_t total, curl_off_t sent) {
            // The length is zero as long as none is known, which passes any limit. A known one
            // that is too large ends the exchange without waiting for the body to reach the limit.
            if (!Of(self)._transfer->Announce(length)) return 1;  // ends the exchange
            Of(self).OnUploadProgress(sent, total);
            return 0;
        });
}

// libcurl asks before each request, also the one after a redirect. From https to http is refused,
// even when an http address came before the https one; http to http passes, as `_wasSecure` is
// still false.
bool HttpExchange::MaySend() {
    const char* address = "";
    Curl::Get().curl_easy_getinfo(handle(), CURLINFO_EFFECTIVE_URL, &address);
    const bool secure = Strings::EqualsIgnoreCase(std::string_view(address).substr(0, 6), "https:");
    if (_wasSecure && !secure) {
        _transfer->Fail(Result::ConnectionError, "Refused a redirect from https to http");
        return false;
    }
    _wasSecure = secure;
    return true;
}

void HttpExchange::OnHeader(std::string_view line) {
    _lastActivity = Clock::now();
    // Each answer begins with such a line, so after redirects the last answer's remains.
    if (line.starts_with("HTTP/")) _statusLine = Strings::Trim(line);
}

bool HttpExchange::OnBody(ByteSpan bytes) {
    _lastActivity = Clock::now();
    // The body of an error answer is accepted but dropped, so that the exchange can end normally
    // and Finish reports the status.
    return responseCode() >= kFirstErrorStatus || _transfer->Receive(bytes);
}

// Returning zero means the end of the body to libcurl. With 600 of 1000 bytes sent, an empty read
// therefore has to be an error. Exceptions stop here, as they must not pass through a C library.
size_t HttpExchange::ReadUpload(std::span<uint8_t> buffer) {
    try {
        const size_t length = _upload->ReadAt(_uploadOffset, buffer);
        if (length == 0 && _uploadOffset < _upload->size()) throw Error("The file shrank while it was sent");
        _uploadOffset += length;
        return length;
    } catch (const std::exception& failure) {
        _transfer->Fail(Result::ConnectionError, failure.what());
        return CURL_READFUNC_ABORT;
    }
}

void HttpExchange::OnUploadProgress(uint64_t sent, uint64_t total) {
    // libcurl also calls when nothing has moved. Only a changed count is reported, and it counts
    // as activity, so a long upload is not taken for a stall.
    if (std::exchange(_reportedUpload, sent) == sent) return;
    _lastActivity = Clock::now();
    _transfer->options.onUploadProgress(sent, total);
}

// Zero until an answer has come.
int HttpExchange::responseCode() const {
    long code = 0;
    Curl::Get().curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

// A limit of zero or less turns the check off. With a limit of 10, a last activity 12 seconds ago
// fails the transfer.
bool HttpExchange::IsGivenUp() {
    const double limit = _transfer->options.stallLimit;
    if (limit > 0 && Clock::now() - _lastActivity > std::chrono::duration<double>(limit)) {
        _transfer->Fail(Result::ConnectionError, fmt::format("Nothing was received for {} seconds", limit));
        return true;
    }
    return _transfer->aborted;
}

void HttpExchange::Finish(CURLcode code) {
    const int status = _transfer->responseCode = responseCode();
    // The last answer's own length, not that of a redirect before it; none without a Content-Length.
    curl_off_t length = -1;
    Curl::Get().curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    _transfer->announcedBytes = std::max<curl_off_t>(length, 0);
    // What only points elsewhere is neither a file to keep nor a receipt for one.
    const WebRequestOptions& options = _transfer->options;
    const bool pointsElsewhere = code == CURLE_OK && status >= 300 && (options.storageKey || !options.savePath.empty());
    // Noted before libcurl's own error, so a 404 whose body broke off is reported as a 404.
    if (status >= kFirstErrorStatus || pointsElsewhere) _transfer->Fail(Result::ProtocolError, _statusLine);
    // The buffer is empty when libcurl has nothing more exact to say than the general text for the
    // code.
    if (code != CURLE_OK)
        _transfer->Fail(Result::ConnectionError, *_errorText ? _errorText : Curl::Get().curl_easy_strerror(code));
    _transfer->Finish();
}

}  // namespace Morvex
