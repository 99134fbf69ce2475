/*
 * Maps numbers to connections, passes what is sent to the connection with the given number, and
 * drains the event queues into callbacks once a frame. Opening a connection under a number first
 * closes and removes the one that held it. Callbacks may open, close or replace connections, so
 * OnUpdate walks a snapshot and consults the map again before each event.
 */
#include "net/ConnectionManager.h"

#include "engine/base/Service.h"

namespace Tavlo {

using namespace Morvex;

namespace {

struct CrashReporting {
    ConnectionManager::CrashReporter report;
};

}  // namespace

void ConnectionManager::SetCrashReporter(CrashReporter reporter) {
    Service<CrashReporting>().report = std::move(reporter);
}

void ConnectionManager::Connect(int connectionId, const std::string& svrAddr, int svrPort) {
    Log::Info("ConnectionManager:Connect : connectionId = {0}, svrAddr = {1}, svrPort = {2}", connectionId, svrAddr,
              svrPort);
    // emplace leaves an existing entry as it is, so without this the old connection would stay and
    // the new one would be lost.
    Disconnect(connectionId);
    _connectionMap.emplace(connectionId, OpenTcpConnection(connectionId, svrAddr, svrPort));
}

void ConnectionManager::ConnectWS(int connectionId, const std::string& svrAddr) {
    // The old connection is gone even if opening the new one throws for a bad address; the number
    // is then free.
    Disconnect(connectionId);
    _connectionMap.emplace(connectionId, OpenWebsocketConnection(connectionId, svrAddr));
}

void ConnectionManager::Disconnect(int connectionId) {
    Log::Info("ConnectionManager:Disconnect:connectionId = {0}", connectionId);
    // An unknown number yields an empty node, and nothing happens beyond the log line.
    if (const auto entry = _connectionMap.extract(connectionId)) entry.mapped()->Close();
}

void ConnectionManager::CloseAllConnections() {
    for (const auto& [id, connection] : _connectionMap) connection->Close();
    _connectionMap.clear();
}

void ConnectionManager::SendData(int connectionId, const LuaByteBuffer& dataBuff) {
    if (const auto connection = FindConnection(connectionId)) return connection->SendData(dataBuff.bytes());
    Log::Error("ConnectionManager:SendData:Can not find connection!connectionId = {0}, dataLen = {1}", connectionId,
               dataBuff.Length());
}

void ConnectionManager::SendMessage(int connectionId, std::string_view message) {
    if (const auto connection = FindConnection(connectionId)) return connection->SendMessage(message);
    Log::Error("ConnectionManager:SendMessage:Can not find connection!connectionId = {0}, message = {1}", connectionId,
               message);
}

void ConnectionManager::SetPingFrequency(int connectionId, int pingFrequency) {
    if (const auto connection = FindConnection(connectionId)) return connection->SetPingFrequency(pingFrequency);
    Log::Error("ConnectionManager:Ping:Can not find connection!connectionId = {0}", connectionId);
}

std::shared_ptr<Connection> ConnectionManager::FindConnection(int connectionId) const {
    const auto found = _connectionMap.find(connectionId);
    return found == _connectionMap.end() ? nullptr : found->second;
}

void ConnectionManager::OnUpdate() {
    // The copied pointers also keep a connection alive while one of its own callbacks removes it
    // from the map.
    for (const auto& [id, connection] : _connectionMap) _connectionList.push_back(connection);
    for (const auto& connection : _connectionList) {
        // Counted, so that a peer that keeps pace with the callbacks cannot hold up the frame for ever.
        for (int taken = 0; taken < Connection::kEventCapacity && connection->HasEvent(); ++taken) {
            // Compares the connection and not just the number. If a callback of connection 5 opens
            // a new 5, the map holds another object, and the rest of the old queue is skipped. The
            // first event is checked too, since a callback of an earlier connection may have
            // closed this one.
            if (FindConnection(connection->GetId()) != connection) break;
            auto event = connection->PopEvent();
            Guarded([&] { Dispatch(connection->GetId(), *event); });
            // Recycled only after the dispatch, because the callbacks are given references into
            // the event.
            connection->RecycleEvent(std::move(event));
        }
    }
    // Lets go of the connections that were removed meanwhile, instead of holding them until the
    // next frame.
    _connectionList.clear();
}

void ConnectionManager::Dispatch(int id, const NetworkEvent& event) {
    switch (event.type) {
        case NetworkEventType::Connect:
            Log::Info("ConnectionManager:connection [{0}] Connected!!", id);
            return onConnectCallback(id);
        case NetworkEventType::ConnectFailed:
            Log::Info("ConnectionManager:connection [{0}] Connect Failed!!", id);
            return onConnectFailedCallback(id);
        case NetworkEventType::Disconnect:
            Log::Info("ConnectionManager:connection [{0}] Disconnected!!", id);
            // Removed before the callback runs, so that a script can reconnect under the same
            // number from within onDisconnectCallback and the new entry stays.
            _connectionMap.erase(id);
            if (!event.message.empty())
                Guarded([&] { Service<CrashReporting>().report("NetworkError", event.message, ""); });
            return onDisconnectCallback(id);
        case NetworkEventType::Data: return onDataCallback(id, event.data);
        case NetworkEventType::Message: return onMessageCallback(id, event.message);
    }
}

}  // namespace Tavlo
