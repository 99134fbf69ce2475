/*
 * The caller's side of a web request: a handle on a Transfer that it shares with the client's
 * thread. The constructor makes the transfer and sends it at once; the accessors then read its
 * state, and hold back code, error and body until the result says it is done. Abort works through
 * a flag and a wake-up, so the transfer ends on the client's thread and not inside the call.
 */
#include "engine/http/WebRequest.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/http/Transfer.h"
#include "engine/http/WebClient.h"

namespace Morvex {

WebRequest::WebRequest(WebRequestOptions options) : WebRequest(Service<WebClient>(), std::move(options)) {}

WebRequest::WebRequest(WebClient& client, WebRequestOptions options)
    : _transfer(std::make_shared<Transfer>(std::move(options))) {
    client.Send(_transfer);
}

WebRequest::~WebRequest() {
    // A request that was moved from has no transfer left to abort.
    if (_transfer) Abort();
}

const std::string& WebRequest::url() const { return _transfer->options.url; }
WebRequest::Result WebRequest::result() const { return _transfer->result(); }
uint64_t WebRequest::downloadedBytes() const { return _transfer->receivedBytes; }

float WebRequest::downloadProgress() const {
    if (succeeded()) return 1;
    // The caller's size goes before the announced one: 50 bytes of an expected 200 give 0.25. The
    // cap below holds when more arrives than was promised.
    const uint64_t total = _transfer->options.expectedSize.value_or(_transfer->announcedBytes);
    return total == 0 ? 0 : std::min(1.f, static_cast<float>(downloadedBytes()) / static_cast<float>(total));
}

bool WebRequest::isLengthKnown() const {
    return _transfer->options.expectedSize.has_value() || _transfer->announcedBytes > 0;
}

int WebRequest::responseCode() const { return isDone() ? _transfer->responseCode : 0; }

const std::string& WebRequest::error() const {
    static const std::string none;
    return isDone() ? _transfer->error : none;
}

const Bytes& WebRequest::data() const {
    static const Bytes none;
    return isDone() ? _transfer->data : none;
}

// Moves the body out of the shared transfer, so call data() or text() before this, not after.
Bytes WebRequest::TakeData() { return isDone() ? std::move(_transfer->data) : Bytes(); }
std::string WebRequest::text() const { return Strings::Decode(data()); }

Routine WebRequest::Completion() const {
    do co_await NextFrame();
    while (!isDone());
}

void WebRequest::WaitUntilDone(std::stop_token stop) {
    // If the stop was requested already, this aborts right here. The wait below still runs until
    // the transfer has ended.
    const std::stop_callback abortOnStop(stop, [this] { Abort(); });
    _transfer->Wait();
}

bool WebRequest::WaitAtMost(std::chrono::duration<double> time) const { return _transfer->WaitAtMost(time); }

void WebRequest::Abort() {
    if (isDone()) return;
    // The flag is set first, so that the woken thread finds it.
    _transfer->aborted = true;
    _transfer->wakeClient();
}

std::string_view ToString(WebRequest::Result result) {
    // Indexed by the enumerator's value, so the names must keep the order of Result.
    constexpr std::string_view kNames[] = {"InProgress", "Success", "ConnectionError", "ProtocolError",
                                           "DataProcessingError"};
    return kNames[static_cast<int>(result)];
}

}  // namespace Morvex
