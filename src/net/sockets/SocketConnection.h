#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <deque>
#include <utility>  // Asio needs it first

#include "net/Connection.h"
#include "net/sockets/NetworkThread.h"

namespace Tavlo {

/// What both kinds of connection do with their socket: find the server, send in order, and part politely.
///
/// Start, Send and Post are for the main thread, and the rest for the network thread. Whatever is under way there owns
/// the connection.
class SocketConnection : public Connection, public std::enable_shared_from_this<SocketConnection> {
public:
    explicit SocketConnection(int id);
    void Start() { Spawn(CoRun()); }

protected:
    using Task = asio::awaitable<void>;
    using tcp = asio::ip::tcp;

    /// Connects, calls MarkOpen, and receives until the connection ends.
    virtual Task CoRun() = 0;
    virtual Task CoWrite(const std::string& bytes) = 0;
    /// Tells the peer that nothing more will come.
    virtual Task CoPart() = 0;
    /// Ends all that is under way.
    virtual void Abandon();

    /// Never empty: it throws instead.
    asio::awaitable<std::vector<asio::ip::address>> CoResolve(std::string host);
    Task CoConnect(tcp::endpoint endpoint);
    void MarkOpen();
    bool isOpen() const { return _open; }
    void AbandonAfter(std::chrono::seconds time);

    /// What is sent before the connection is open waits for that.
    void Send(std::string_view bytes);
    void Post(Morvex::Callback<void()> work);
    void Spawn(Task task);

    tcp::socket& socket() { return _socket; }

private:
    void OnClosed() override;
    void Flush();
    Task CoFlush();

    NetworkThread& _network;
    tcp::socket _socket;
    asio::steady_timer _deadline;
    std::deque<std::string> _outgoing;
    std::atomic<bool> _open = false;
    bool _flushing = false;
    bool _parting = false;
    bool _abandoned = false;
};

}  // namespace Tavlo
