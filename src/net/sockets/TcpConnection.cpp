/*
 * Implements the plain TCP kind of connection, whose incoming stream is cut into length-prefixed
 * frames. CoRun opens the socket, marks the connection open and reads into the frame cutter's own
 * buffer until the stream ends, and each payload becomes a data event. Outgoing bytes are written
 * as they come, with no prefix added here.
 */
#include <boost/asio/write.hpp>

#include "engine/base/Error.h"
#include "net/Protocol.h"
#include "net/sockets/SocketConnection.h"

namespace Tavlo {

using namespace Morvex;

namespace {

class TcpConnection final : public SocketConnection {
public:
    TcpConnection(int id, std::string svrAddr, int svrPort)
        : SocketConnection(id), _svrAddr(std::move(svrAddr)), _svrPort(svrPort) {}

    void SendData(ByteSpan bytes) override { Send(AsText(bytes)); }

private:
    Task CoRun() override {
        if (co_await CoOpen()) {
            MarkOpen();
            co_await CoReceive();
        } else if (!closed()) {
            OnConnectFailed();
        }
        Abandon();
    }

    asio::awaitable<bool> CoOpen() {
        try {
            // Checked before the cast below, which would turn 65537 into port 1.
            if (!std::in_range<uint16_t>(_svrPort)) throw Error("{} is not a port", _svrPort);
            const auto addresses = co_await CoResolve(_svrAddr);
            co_await CoConnect({addresses.front(), static_cast<uint16_t>(_svrPort)});
            co_return true;
        } catch (const Error& failure) {
            if (!closed()) Log::Error("{}", failure.what());
        } catch (const std::exception&) {
            if (!closed())
                Log::Error("TcpConnection:Connect svr failed!! _id = {0}, _svrAddr = {1}, _svrPort = {2}", GetId(),
                           _svrAddr, _svrPort);
        }
        co_return false;
    }

    /// Reads on after a close, until the peer closes too: unread bytes would make the system drop our last ones.
    Task CoReceive() {
        try {
            for (;;) {
                const auto room = _frames.room();
                const size_t count =
                    co_await socket().async_read_some(asio::buffer(room.data(), room.size()), asio::use_awaitable);
                // After a close the bytes are not even counted, so the next read overwrites them.
                // A length that could never fit ends the loop and is reported as a disconnect.
                if (!closed() && !_frames.ProcessByteBuffer(count)) break;
            }
        } catch (const boost::system::system_error& failure) {
            if (!closed() && failure.code() != asio::error::eof) Log::Error("{}", failure.code().message());
        }
        if (closed()) co_return Log::Info("OnReceive:socket is closed!!!");
        OnDisconnect();
    }

    void OnFrame(ByteSpan payload) {
        // One read can complete several frames, and the main thread may close the connection
        // between two of them.
        if (closed()) return;
        auto event = AllocEvent(NetworkEventType::Data);
        int offset = 0;
        event->data.Copy(payload, offset, static_cast<int>(payload.size()));
        OnNewNetworkEvent(std::move(event));
    }

    Task CoWrite(const std::string& bytes) override {
        co_await asio::async_write(socket(), asio::buffer(bytes), asio::use_awaitable);
    }

    Task CoPart() override {
        // Ends the sending side alone: the peer sees the end of the stream after our last bytes,
        // while CoReceive reads on until the peer closes or the linger time runs out.
        socket().shutdown(tcp::socket::shutdown_send);
        co_return;
    }

    std::string _svrAddr;
    int _svrPort;
    FrameCutter _frames{[this](ByteSpan payload) { OnFrame(payload); }};
};

}  // namespace

std::shared_ptr<Connection> OpenTcpConnection(int id, const std::string& svrAddr, int svrPort) {
    const auto connection = std::make_shared<TcpConnection>(id, svrAddr, svrPort);
    // Start needs shared_from_this, which works only once a shared pointer owns the object, so the
    // constructor could not call it.
    connection->Start();
    return connection;
}

}  // namespace Tavlo
