#pragma once

#include <map>

#include "engine/scene/Behaviour.h"
#include "net/Connection.h"

namespace Tavlo {

/// Owns the scripts' numbered connections, and turns their events into callbacks once a frame. A connection that a
/// script has closed or replaced calls nothing back any more, so a number always speaks for its newest connection.
class ConnectionManager final : public Morvex::Behaviour {
public:
    using CrashReporter =
        Morvex::Callback<void(std::string_view name, std::string_view message, std::string_view stackTrace)>;

    /// Who hears of failed WebSockets, on the main thread, for as long as this engine runs.
    static void SetCrashReporter(CrashReporter reporter);

    /// Both replace the connection that has the number.
    void Connect(int connectionId, const std::string& svrAddr, int svrPort);
    void ConnectWS(int connectionId, const std::string& svrAddr);
    void Disconnect(int connectionId);
    void CloseAllConnections();

    void SendData(int connectionId, const LuaByteBuffer& dataBuff);
    void SendMessage(int connectionId, std::string_view message);
    /// The interval in milliseconds; 0 or less for no pings.
    void SetPingFrequency(int connectionId, int pingFrequency);
    /// Null when there is none. One that failed to connect stays until it is disconnected or replaced.
    std::shared_ptr<Connection> FindConnection(int connectionId) const;

    Morvex::Callback<void(int)> onConnectCallback;
    Morvex::Callback<void(int)> onConnectFailedCallback;
    Morvex::Callback<void(int)> onDisconnectCallback;
    /// The buffer is reused after the call.
    Morvex::Callback<void(int, const LuaByteBuffer&)> onDataCallback;
    Morvex::Callback<void(int, const std::string&)> onMessageCallback;

    /// Closes what a script opened on a manager that never became active.
    ~ConnectionManager() override { CloseAllConnections(); }

private:
    void OnUpdate() override;
    void OnDestroy() override { CloseAllConnections(); }
    void Dispatch(int id, const NetworkEvent& event);

    std::map<int, std::shared_ptr<Connection>> _connectionMap;
    std::vector<std::shared_ptr<Connection>> _connectionList;  // callbacks change the map while this is walked
};

/// Only marks its object.
class ServerConnectionManager final : public Morvex::Behaviour {};

}  // namespace Tavlo
