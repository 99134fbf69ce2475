/*
 * Wraps one blocking TCP descriptor, which the object owns and closes. Reads go through _received:
 * ReadMore() appends whatever has arrived, and Read() and ReadThrough() cut what they need off its
 * front, so surplus bytes wait for the next call. Shutdown() is the way for another thread to end
 * a blocked Accept() or read.
 */
#include "support/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace Testing {
namespace {

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

std::shared_ptr<Socket> Open() { return std::make_shared<Socket>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)); }

}  // namespace

std::shared_ptr<Socket> Socket::Listen() {
    const auto listener = Open();
    // Port 0 makes the kernel pick a free one, which port() then reads back.
    const sockaddr_in address = Loopback(0);
    if (bind(listener->_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener->_descriptor, SOMAXCONN) != 0) {
        throw Morvex::Error("Could not listen on loopback");
    }
    return listener;
}

std::shared_ptr<Socket> Socket::Connect(int port) {
    const auto client = Open();
    const sockaddr_in address = Loopback(port);
    return connect(client->_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? client
                                                                                                          : nullptr;
}

Socket::~Socket() { close(_descriptor); }

int Socket::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::shared_ptr<Socket> Socket::Accept() {
    const int descriptor = accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    if (descriptor < 0) return nullptr;
    const int on = 1;
    // Sends small writes at once instead of holding them for an acknowledgement.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return std::make_shared<Socket>(descriptor);
}

bool Socket::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a vanished peer into an error here instead of a SIGPIPE, which could
        // end the process. send() may also take just a part, hence the loop.
        const ssize_t sent = send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

bool Socket::ReadMore() {
    char buffer[64 * 1024];
    const ssize_t length = recv(_descriptor, buffer, sizeof buffer, 0);
    if (length > 0) _received.append(buffer, length);
    return length > 0;
}

std::string Socket::Read(size_t count) {
    while (_received.size() < count && ReadMore()) {
    }
    std::string bytes = _received.substr(0, count);
    _received.erase(0, count);
    return bytes;
}

std::string Socket::ReadThrough(std::string_view end) {
    while (_received.find(end) == std::string::npos) {
        // The peer closed before `end` came: the caller gets the remainder and can tell by the
        // missing `end`.
        if (!ReadMore()) return Read(_received.size());
    }
    return Read(_received.find(end) + end.size());
}

void Socket::WaitForClose() {
    while (ReadMore()) _received.clear();
}

// The descriptor stays open until the destructor, so its number cannot be reused while another
// thread is still inside a call.
void Socket::Shutdown() { shutdown(_descriptor, SHUT_RDWR); }

void Socket::Reset() {
    // On Linux this aborts the connection, so the peer sees a reset and no orderly end.
    const sockaddr nowhere{.sa_family = AF_UNSPEC};
    connect(_descriptor, &nowhere, sizeof nowhere);
}

// The temporary listener closes when the expression ends, which frees its port.
int FreePort() { return Socket::Listen()->port(); }

}  // namespace Testing
