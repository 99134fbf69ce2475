/*
 * Implements the WebSocket kind of connection, plain or over TLS, directly or through an HTTP
 * proxy. CoRun takes the steps in a fixed order on one socket: connect, tunnel, secure, upgrade,
 * then receive until a read fails, with a ping loop beside it. The variant holds the stream that
 * the later steps use, so CoSecure has to replace it before CoUpgrade. Failures of these steps end
 * up in CoRun, which tells an orderly close from an error by whether the server's close frame has
 * come.
 */
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <variant>

#include "engine/base/Error.h"
#include "engine/base/Settings.h"
#include "engine/http/CaFile.h"
#include "net/sockets/Proxy.h"
#include "net/sockets/SocketConnection.h"

namespace Tavlo {

using namespace Morvex;

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::use_awaitable;

constexpr std::chrono::milliseconds kDefaultPingInterval(10'000);
constexpr std::chrono::seconds kOpeningTime(30);
/// How long a server that has sent its close may take to hang up.
constexpr std::chrono::seconds kHangUpTime(1);
constexpr int kHttpVersion = 11;

class WebsocketConnection final : public SocketConnection {
public:
    // FindProxy reads _wsAddr because url has been moved from by then; this relies on _wsAddr
    // being declared before _proxy.
    WebsocketConnection(int id, Url url, bool secure)
        : SocketConnection(id), _wsAddr(std::move(url)), _secure(secure), _proxy(FindProxy(_wsAddr, secure)) {}

    void SendMessage(std::string_view msg) override {
        // Text sent before the connection is open is dropped, whereas the TCP kind queues its
        // bytes.
        if (isOpen()) Send(msg);
    }

    void SetPingFrequency(int pingFrequency) override {
        Post([this, pingFrequency] {
            _pingInterval = std::chrono::milliseconds(pingFrequency);
            // Wakes CoPing, which then waits anew with the new interval; otherwise the old one
            // would run out first. With 5000 a ping goes out every five seconds, with zero or less
            // none does.
            _pingTimer.cancel();
        });
    }

private:
    using PlainStream = websocket::stream<tcp::socket&, false>;
    using SecureStream = websocket::stream<asio::ssl::stream<tcp::socket&>, false>;

    Task CoRun() override {
        try {
            // One deadline covers all steps up to MarkOpen, which cancels it. If it fires, the
            // socket closes and the step under way fails.
            AbandonAfter(kOpeningTime);
            co_await CoReach(_proxy.value_or(_wsAddr));
            if (_proxy) co_await CoTunnel();
            if (_secure) co_await CoSecure();
            co_await CoUpgrade();
            Log::Info("WebsocketConnection:OnOpen");
            MarkOpen();
            Spawn(CoPing());
            co_await CoReceive();
        } catch (const boost::system::system_error& failure) {
            // Reading also ends with an exception after an orderly close, so the flag decides
            // which of the two is reported.
            _serverClosed ? OnClose() : OnError(failure.code().message());
        } catch (const std::exception& failure) {
            OnError(failure.what());
        }
        Abandon();
    }

    Task CoReach(Url server) {
        const auto addresses = co_await CoResolve(server.host);
        for (const auto& address : addresses) {
            try {
                co_return co_await CoConnect({address, static_cast<uint16_t>(server.port)});
            } catch (const boost::system::system_error&) {
                // Only the last address passes its failure on; before that the next one gets its
                // turn. Once the connection is abandoned, CoConnect throws at once, so the rest
                // goes by quickly.
                if (&address == &addresses.back()) throw;
            }
        }
    }

    Task CoTunnel() {
        http::request<http::empty_body> request(http::verb::connect, _wsAddr.authority(), kHttpVersion);
        request.set(http::field::host, _wsAddr.authority());
        if (!_proxy->user.empty()) request.set(http::field::proxy_authorization, BasicCredentials(*_proxy));
        co_await http::async_write(socket(), request, use_awaitable);

        // The buffer may go when this function ends: in TLS and in WebSocket the client speaks
        // first, so nothing from the server can follow the proxy's answer yet.
        beast::flat_buffer buffer;
        http::response_parser<http::empty_body> answer;
        // A successful answer to CONNECT has no body, whatever its headers say, so the parser must
        // stop after the header.
        answer.skip(true);
        co_await http::async_read(socket(), buffer, answer, use_awaitable);
        // 200 / 100 is 2 and passes; 407 / 100 is 4 and throws.
        if (answer.get().result_int() / 100 != 2)
            throw Error("The proxy answered with status {}", answer.get().result_int());
    }

    Task CoSecure() {
        // The context can be local, because the stream's OpenSSL handle keeps its own reference to
        // it.
        asio::ssl::context trust(asio::ssl::context::tls_client);
        trust.set_default_verify_paths();
        if (const std::string authorities = CaFileAuthorities(_certificatesPath, "Connections"); !authorities.empty()) {
            trust.add_certificate_authority(asio::buffer(authorities));
        }

        // This destroys the plain stream, but both kinds only refer to the socket, so the
        // connection to the server or proxy lives on.
        auto& tls = _webSocket.emplace<SecureStream>(socket(), trust).next_layer();
        tls.set_verify_mode(asio::ssl::verify_peer);
        // The chain check alone would accept a valid certificate issued for some other host.
        tls.set_verify_callback(asio::ssl::host_name_verification(_wsAddr.host));
        // Names the host in the handshake, by which a server with several hosts picks its
        // certificate, so it has to be set before.
        SSL_set_tlsext_host_name(tls.native_handle(), _wsAddr.host.c_str());
        co_await tls.async_handshake(asio::ssl::stream_base::client, use_awaitable);
    }

    Task CoUpgrade() {
        websocket::stream_base::decorator addHeaders([this](websocket::request_type& request) {
            request.set(http::field::user_agent, "Morvex");
            if (!_wsAddr.user.empty()) request.set(http::field::authorization, BasicCredentials(_wsAddr));
        });
        std::string host = _wsAddr.authority();
        // Drops a default port: with TLS, "chat:443" becomes "chat" while "chat:8443" stays. The
        // search runs from the end because an IPv6 host has colons of its own.
        if (_wsAddr.port == (_secure ? 443 : 80)) host.resize(host.rfind(':'));

        websocket::response_type answer;
        boost::system::error_code error;
        co_await Use([&](auto& stream) {
            stream.auto_fragment(false);
            stream.control_callback([this](websocket::frame_type kind, beast::string_view) {
                if (kind == websocket::frame_type::close) OnCloseFrame();
            });
            stream.set_option(std::move(addHeaders));
            return stream.async_handshake(answer, host, _wsAddr.target, asio::redirect_error(use_awaitable, error));
        });
        // The error code does not tell the status, say 403, so it is logged from the answer before
        // the error is thrown.
        if (error == websocket::error::upgrade_declined) {
            Log::Info("WebsocketConnection:OnErrorDesc:reason = {0}",
                      fmt::format("The server answered with status {}", answer.result_int()));
        }
        if (error) throw boost::system::system_error(error);
    }

    Task CoReceive() {
        // Beast appends to the buffer, so without clear() a message would begin with the text of
        // those before it. Binary messages are skipped, and only an exception ends the loop.
        for (beast::flat_buffer buffer;; buffer.clear()) {
            co_await Use([&](auto& stream) { return stream.async_read(buffer, use_awaitable); });
            if (!Use([](auto& stream) { return stream.got_text(); })) continue;
            auto event = AllocEvent(NetworkEventType::Message);
            event->message.assign(static_cast<const char*>(buffer.cdata().data()), buffer.size());
            OnNewNetworkEvent(std::move(event));
        }
    }

    // Beast allows a ping beside one read and one write, so pings need no place in the send queue.
    // With pings off the loop still waits and goes round, ready for a later SetPingFrequency.
    Task CoPing() {
        while (isOpen() && !closed()) {
            boost::system::error_code interrupted;
            const bool pings = _pingInterval.count() > 0;
            _pingTimer.expires_after(pings ? _pingInterval : kDefaultPingInterval);
            co_await _pingTimer.async_wait(asio::redirect_error(use_awaitable, interrupted));
            // An interrupted wait means a new interval or the end of the connection, and the loop
            // condition tells which.
            if (interrupted || !pings || closed()) continue;
            // The receiving side hears of a failure too.
            co_await Use(
                [&](auto& stream) { return stream.async_ping({}, asio::redirect_error(use_awaitable, interrupted)); });
        }
    }

    Task CoWrite(const std::string& text) override {
        co_await Use([&](auto& stream) { return stream.async_write(asio::buffer(text), use_awaitable); });
    }

    Task CoPart() override {
        boost::system::error_code error;
        // Sends the close frame and waits for the peer's; the deadline set in OnClosed limits that
        // wait.
        co_await Use([&](auto& stream) {
            return stream.async_close(websocket::close_code::normal, asio::redirect_error(use_awaitable, error));
        });
        // A peer that hangs up instead of answering has understood as well.
        const bool hungUp = error == asio::error::eof || error == asio::ssl::error::stream_truncated ||
                            error == asio::error::operation_aborted;
        if (error && !hungUp && isOpen()) Log::Error("WebsocketConnection:Close Exception = {}", error.message());
    }

    void Abandon() override {
        SocketConnection::Abandon();
        // Otherwise CoPing, which owns the connection too, would keep it alive until its wait runs
        // out.
        _pingTimer.cancel();
    }

    /// From here on the end is an orderly one, however the server leaves the socket, and even if it never does.
    void OnCloseFrame() {
        _serverClosed = true;
        // Replaces a linger time that is still running. If it fires, the pending read fails and
        // CoRun still reports a close, as the flag is set.
        AbandonAfter(kHangUpTime);
    }

    void OnClose() {
        if (closed()) return;
        const websocket::close_reason close = Use([](auto& stream) { return stream.reason(); });
        Log::Info("WebsocketConnection:OnClose:reason = {0}, code = {1}", close.reason.c_str(), close.code);
        OnDisconnect();
    }

    void OnError(std::string_view reason) {
        if (closed()) return;
        const std::string report = fmt::format("WebsocketConnection:OnError:Exception = {0}", reason);
        Log::Error("{}", report);
        OnDisconnect(report);
    }

    /// Calls `action` with the stream, whichever kind it is.
    template <class Action>
    std::invoke_result_t<Action, PlainStream&> Use(Action action) {
        // std::visit demands the same result type for both streams, so the type for PlainStream
        // can stand for either.
        return std::visit(action, _webSocket);
    }

    Url _wsAddr;
    bool _secure;
    bool _serverClosed = false;
    std::optional<Url> _proxy;
    std::string _certificatesPath = Application::SettingPath("CaFile");
    // The stream refers to the base class's socket, which is built before it and destroyed after
    // it.
    std::variant<PlainStream, SecureStream> _webSocket{std::in_place_type<PlainStream>, socket()};
    std::chrono::milliseconds _pingInterval = kDefaultPingInterval;
    asio::steady_timer _pingTimer{socket().get_executor()};
};

}  // namespace

std::shared_ptr<Connection> OpenWebsocketConnection(int id, const std::string& wsAddr) {
    const auto url = Url::Parse(wsAddr);
    const bool secure = url && (url->scheme == "wss" || url->scheme == "https");
    const bool plain = url && (url->scheme == "ws" || url->scheme == "http");
    if (!secure && !plain) throw Error("\"{}\" is not a WebSocket address", wsAddr);
    const auto connection = std::make_shared<WebsocketConnection>(id, *url, secure);
    connection->Start();
    return connection;
}

}  // namespace Tavlo
