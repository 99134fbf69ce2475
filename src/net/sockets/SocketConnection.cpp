/*
 * Carries a connection's work over to the network thread, where its queue, flags and deadline are
 * changed. Sent bytes join the queue through a posted handler, and one flush coroutine at a time
 * writes them in order once the connection is open. A close takes the same road, so earlier sends
 * still go out before the farewell, within a time limit. Posted work, timers and coroutines each
 * hold a shared pointer that keeps the connection alive.
 */
#include "net/sockets/SocketConnection.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/unicast.hpp>
#include <boost/asio/post.hpp>

#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr int kTimeToLive = 100;
/// How long a closed connection may take to send what it still holds.
constexpr std::chrono::seconds kLingerTime(10);

}  // namespace

SocketConnection::SocketConnection(int id)
    : Connection(id), _network(Service<NetworkThread>()), _socket(_network.context()), _deadline(_network.context()) {}

void SocketConnection::Post(Callback<void()> work) {
    asio::post(_network.context(), [self = shared_from_this(), work = std::move(work)] { work(); });
}

void SocketConnection::Spawn(Task task) {
    asio::co_spawn(_network.context(), std::move(task), [self = shared_from_this()](std::exception_ptr failure) {
        if (failure) std::rethrow_exception(failure);
    });
}

asio::awaitable<std::vector<asio::ip::address>> SocketConnection::CoResolve(std::string host) {
    boost::system::error_code notNumeric;
    if (const auto address = asio::ip::make_address(host, notNumeric); !notNumeric) co_return std::vector{address};

    using Resolution = NetworkThread::Resolution;
    const auto start = [&](auto resume) {
        _network.Resolve(host, [resume = std::move(resume)](Resolution found) mutable { resume(std::move(found)); });
    };
    const Resolution found =
        co_await asio::async_initiate<decltype(asio::use_awaitable), void(Resolution)>(start, asio::use_awaitable);
    if (found.addresses.empty()) throw Error("{}", found.error);
    co_return found.addresses;
}

SocketConnection::Task SocketConnection::CoConnect(tcp::endpoint endpoint) {
    // Abandon may have run during the lookup, when there was no socket operation to end; going on
    // would open the socket again.
    if (_abandoned) throw boost::system::system_error(asio::error::timed_out);
    _socket.close();
    _socket.open(endpoint.protocol());
    _socket.set_option(tcp::no_delay(true));
    _socket.set_option(asio::ip::unicast::hops(kTimeToLive));
    co_await _socket.async_connect(endpoint, asio::use_awaitable);
}

void SocketConnection::MarkOpen() {
    _deadline.cancel();
    _open = !_abandoned;
    OnConnect();
    Flush();
}

void SocketConnection::Send(std::string_view bytes) {
    if (closed()) return;
    Post([this, bytes = std::string(bytes)]() mutable {
        _outgoing.push_back(std::move(bytes));
        Flush();
    });
}

void SocketConnection::Flush() {
    // The flag keeps a second flush from starting, as two writes at once could mix their bytes.
    if (_open && !std::exchange(_flushing, true)) Spawn(CoFlush());
}

SocketConnection::Task SocketConnection::CoFlush() {
    try {
        // CoWrite only refers to the front element, so it is removed after the write; adding to
        // the back of a deque leaves that reference valid.
        for (; !_outgoing.empty(); _outgoing.pop_front()) co_await CoWrite(_outgoing.front());
        // When parting, _flushing stays set, so nothing can be written after the farewell.
        if (_parting) {
            co_await CoPart();
        } else {
            _flushing = false;
        }
    } catch (const std::exception& failure) {
        // Nothing may follow a send that was cut short. The receiving side reports the end of the connection.
        if (!closed()) Log::Error("{}", failure.what());
    }
}

void SocketConnection::OnClosed() {
    Post([this] {
        if (!_open) return Abandon();
        _parting = true;
        AbandonAfter(kLingerTime);
        Flush();
    });
}

void SocketConnection::AbandonAfter(std::chrono::seconds time) {
    // A new expiry cancels the earlier wait, so the latest deadline replaces any other.
    _deadline.expires_after(time);
    _deadline.async_wait([self = shared_from_this()](boost::system::error_code cancelled) {
        if (!cancelled) self->Abandon();
    });
}

void SocketConnection::Abandon() {
    _abandoned = true;
    _open = false;
    _deadline.cancel();
    boost::system::error_code ignored;
    // Closing makes pending socket operations fail, which is how the waiting coroutines come to
    // their end.
    _socket.close(ignored);
}

}  // namespace Tavlo
