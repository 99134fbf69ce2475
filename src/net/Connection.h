#pragma once

#include <memory>
#include <string>

#include "core/containers/LuaByteBuffer.h"
#include "core/containers/RingBuffer.h"

namespace Tavlo {

enum class NetworkEventType { Connect = 0, Disconnect = 1, Data = 2, Message = 3, ConnectFailed = 4 };

/// Recycled: a field that its type does not use holds whatever it held before.
struct NetworkEvent {
    NetworkEventType type = NetworkEventType::Connect;
    LuaByteBuffer data;
    /// The text of a Message. For a Disconnect, the failure to tell the crash reporter about, if there is one.
    std::string message;
};

/// A numbered connection to a server. The network thread queues its events; all that is public is the main thread's.
class Connection {
public:
    static constexpr int kEventCapacity = 1024;

    explicit Connection(int id) : _id(id) {}
    virtual ~Connection() = default;

    int GetId() const { return _id; }

    /// Each kind of connection ignores what is not meant for it. The frequency is an interval in milliseconds.
    virtual void SetPingFrequency(int /*pingFrequency*/) {}
    virtual void SendData(Morvex::ByteSpan /*bytes*/) {}
    virtual void SendMessage(std::string_view /*msg*/) {}
    /// No event is queued from now on. What was sent before still goes out.
    void Close();

    bool HasEvent() const { return !_eventSequence.Empty(); }
    std::unique_ptr<NetworkEvent> PopEvent() { return _eventSequence.PopFront(); }
    void RecycleEvent(std::unique_ptr<NetworkEvent> event) { _eventCache.PushBack(std::move(event)); }

protected:
    bool closed() const { return _closed; }
    /// Called once, on whichever thread closed the connection.
    virtual void OnClosed() = 0;

    // For the network thread.
    std::unique_ptr<NetworkEvent> AllocEvent(NetworkEventType type);
    /// The last place in the queue is kept for the Disconnect that ends a connection whose events pile up.
    void OnNewNetworkEvent(std::unique_ptr<NetworkEvent> event);
    void OnConnect();
    void OnConnectFailed();
    void OnDisconnect(std::string_view crashReport = "");

private:
    int _id;
    std::atomic<bool> _closed = false;
    RingBuffer<std::unique_ptr<NetworkEvent>> _eventSequence{kEventCapacity};
    RingBuffer<std::unique_ptr<NetworkEvent>> _eventCache{kEventCapacity};
};

/// Frames come in behind a length; what is sent goes out as it is. Starts connecting at once.
std::shared_ptr<Connection> OpenTcpConnection(int id, const std::string& svrAddr, int svrPort);
/// Text messages over ws or wss. Starts opening at once; throws for an address that is no such URL.
std::shared_ptr<Connection> OpenWebsocketConnection(int id, const std::string& wsAddr);

}  // namespace Tavlo
