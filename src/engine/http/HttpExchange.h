#pragma once

#include "engine/http/Curl.h"
#include "engine/http/Transfer.h"

namespace Morvex {

/// A transfer on its way through libcurl. For WebClient's thread only.
class HttpExchange {
public:
    /// Joins `multi`. Throws for a request that cannot be sent.
    HttpExchange(std::shared_ptr<Transfer> transfer, CURLM* multi, const std::string& certificates);
    ~HttpExchange();

    CURL* handle() const { return _handle.get(); }
    /// True when the transfer has been aborted or has stalled, and must be finished early.
    bool IsGivenUp();
    void Finish(CURLcode code);

private:
    using Clock = std::chrono::steady_clock;

    template <class Value>
    void Set(CURLoption option, Value value);
    void SetAddress(const std::string& certificates);
    void SetBody();
    void SetHeaders();
    void SetCallbacks();

    bool MaySend();
    void OnHeader(std::string_view line);
    bool OnBody(ByteSpan bytes);
    size_t ReadUpload(std::span<uint8_t> buffer);
    void OnUploadProgress(uint64_t sent, uint64_t total);
    int responseCode() const;

    std::shared_ptr<Transfer> _transfer;
    CURLM* _multi;
    std::optional<FileReader> _upload;
    uint64_t _uploadOffset = 0;
    uint64_t _reportedUpload = 0;
    std::string _statusLine;
    bool _wasSecure = false;
    Clock::time_point _lastActivity = Clock::now();
    char _errorText[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, Curl::Get().curl_slist_free_all};
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> _form{nullptr, Curl::Get().curl_mime_free};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{Curl::Get().curl_easy_init(),
                                                   Curl::Get().curl_easy_cleanup};  // goes first
};

}  // namespace Morvex
