#pragma once

#include <memory>
#include <string>

namespace Testing {

/// A blocking TCP socket on loopback.
class Socket {
public:
    /// On a free port.
    static std::shared_ptr<Socket> Listen();
    /// Null when nobody listens there.
    static std::shared_ptr<Socket> Connect(int port);

    explicit Socket(int descriptor) : _descriptor(descriptor) {}
    ~Socket();
    Socket(const Socket&) = delete;

    int port() const;
    /// Null once the socket has been shut down.
    std::shared_ptr<Socket> Accept();

    /// False when the peer is gone.
    bool Write(std::string_view bytes);
    /// These give less than was asked for when the peer has closed first.
    std::string Read(size_t count);
    std::string ReadThrough(std::string_view end);
    void WaitForClose();

    /// Ends whatever another thread is waiting for.
    void Shutdown();
    /// Drops the connection as a crashed peer would.
    void Reset();

private:
    bool ReadMore();

    int _descriptor;
    std::string _received;
};

/// A port on which nobody listens.
int FreePort();

}  // namespace Testing
