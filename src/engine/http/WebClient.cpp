#include "engine/http/WebClient.h"

#include <algorithm>
#include <list>

#include "engine/base/Settings.h"
#include "engine/http/CaFile.h"
#include "engine/http/Curl.h"
#include "engine/http/HttpExchange.h"
#include "engine/http/Url.h"

namespace Morvex {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr size_t kLocalPieceSize = 256 * 1024;
// In milliseconds. Activity and new requests end a wait early; these only bound how late a stall is noticed.
constexpr int kBusyWait = 100;
constexpr int kIdleWait = 60'000;

void ReadLocalFile(Transfer& transfer, const std::stop_token& stop) {
    FileReader reader(*Url::LocalPath(transfer.options.url));
    if (!transfer.Announce(reader.size())) return;
    if (transfer.options.savePath.empty()) transfer.data.reserve(reader.size());
    // A file of 10 KB gets a buffer of 10 KB; one of 600 KB goes through in pieces of at most 256
    // KB, and a stop or an abort is noticed between them.
    Bytes buffer(std::min<uint64_t>(reader.size(), kLocalPieceSize));
    while (const size_t length = reader.Read(buffer)) {
        if (stop.stop_requested()) transfer.aborted = true;
        if (transfer.aborted || !transfer.Receive(ByteSpan(buffer).first(length))) return;
    }
    // Not reached after an early return, so a partly read file never gets this code.
    transfer.responseCode = 200;
}

void FinishCompleted(CURLM* multi, std::list<HttpExchange>& exchanges) {
    int left = 0;
    while (const CURLMsg* message = Curl::Get().curl_multi_info_read(multi, &left)) {
        const auto exchange = std::ranges::find(exchanges, message->easy_handle, &HttpExchange::handle);
        // The result is read before the exchange is erased, since curl's message does not outlive
        // its easy handle.
        exchange->Finish(message->data.result);
        exchanges.erase(exchange);
    }
}

}  // namespace

WebClient::WebClient() : _certificates(CaFileAuthorities(Application::SettingPath("CaFile"), "Downloads")) {
    // Once for the process: the library cannot be set up again after it has been shut down.
    [[maybe_unused]] static const CURLcode initialized = Curl::Get().curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = {Curl::Get().curl_multi_init(), Curl::Get().curl_multi_cleanup};
    // Started last, because Run uses the multi handle and the certificates from its first steps.
    _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

WebClient::~WebClient() {
    // The stop comes before the wake-up: a thread woken first could see no stop and go back to a
    // wait of up to a minute.
    _thread.request_stop();
    Curl::Get().curl_multi_wakeup(_multi.get());
    _thread.join();
}

void WebClient::Send(std::shared_ptr<Transfer> transfer) {
    // Weak, so that a request which outlives the client neither keeps the multi handle alive nor
    // wakes one that is gone.
    transfer->wakeClient = [weak = std::weak_ptr(_multi)] {
        if (const auto multi = weak.lock()) Curl::Get().curl_multi_wakeup(multi.get());
    };
    const std::lock_guard lock(_mutex);
    _newcomers.push_back(std::move(transfer));
    Curl::Get().curl_multi_wakeup(_multi.get());
}

std::vector<std::shared_ptr<Transfer>> WebClient::TakeNewcomers() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_newcomers, {});
}

void WebClient::Run(std::stop_token stop) {
    std::list<HttpExchange> exchanges;
    while (!stop.stop_requested()) {
        for (const auto& transfer : TakeNewcomers()) {
            try {
                if (!transfer->options.url.starts_with(kFileScheme)) {
                    exchanges.emplace_back(transfer, _multi.get(), _certificates);
                    // The exchange gets its Finish later, so the one at the end of this loop is
                    // skipped.
                    continue;
                }
                ReadLocalFile(*transfer, stop);
            } catch (const std::exception& failure) {
                transfer->Fail(WebRequest::Result::ConnectionError, failure.what());
            }
            transfer->Finish();
        }

        int running = 0;
        Curl::Get().curl_multi_perform(_multi.get(), &running);
        // Saving a finished file may take long, and that time must not count as a stall of the others.
        const bool someEnded = running < std::ssize(exchanges);
        FinishCompleted(_multi.get(), exchanges);
        // With 3 exchanges and 2 still running, one has just been finished, and curl gets another
        // turn before the rest are judged.
        if (someEnded) continue;
        exchanges.remove_if([](HttpExchange& exchange) {
            if (!exchange.IsGivenUp()) return false;
            exchange.Finish(CURLE_OK);
            return true;
        });
        Curl::Get().curl_multi_poll(_multi.get(), nullptr, 0, exchanges.empty() ? kIdleWait : kBusyWait, nullptr);
    }

    for (HttpExchange& exchange : exchanges) exchange.Finish(CURLE_ABORTED_BY_CALLBACK);
    // These were queued but never started; they still need an end, or whoever waits for them would
    // go on waiting.
    for (const auto& transfer : TakeNewcomers()) {
        transfer->aborted = true;
        transfer->Finish();
    }
}

}  // namespace Morvex
