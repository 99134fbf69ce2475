/*
 * Queues a connection's events and sees that it closes only once. Events are taken from a cache of
 * used ones where possible. Whatever ends the connection queues its event before it calls Close,
 * since a closed connection accepts no more.
 */
#include "net/Connection.h"

namespace Tavlo {

using namespace Morvex;

void Connection::Close() {
    // The exchange returns the former value, so of two threads that close at once only the first
    // runs OnClosed.
    if (!_closed.exchange(true)) OnClosed();
}

std::unique_ptr<NetworkEvent> Connection::AllocEvent(NetworkEventType type) {
    auto event = _eventCache.Empty() ? std::make_unique<NetworkEvent>() : _eventCache.PopFront();
    event->type = type;
    return event;
}

void Connection::OnNewNetworkEvent(std::unique_ptr<NetworkEvent> event) {
    if (_closed) return;
    // With 1023 events waiting, the next one would be the 1024th, so it is turned into the
    // Disconnect.
    const bool overflows = _eventSequence.Size() + 1 >= kEventCapacity;
    if (overflows) {
        event->type = NetworkEventType::Disconnect;
        event->message.clear();
    }
    _eventSequence.PushBack(std::move(event));
    if (overflows) Close();
}

void Connection::OnConnect() { OnNewNetworkEvent(AllocEvent(NetworkEventType::Connect)); }

void Connection::OnConnectFailed() {
    Log::Info("OnConnectFailed");
    OnNewNetworkEvent(AllocEvent(NetworkEventType::ConnectFailed));
    Close();
}

void Connection::OnDisconnect(std::string_view crashReport) {
    Log::Info("OnDisconnect");
    auto event = AllocEvent(NetworkEventType::Disconnect);
    event->message = crashReport;
    OnNewNetworkEvent(std::move(event));
    Close();
}

}  // namespace Tavlo
