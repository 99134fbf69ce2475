#pragma once

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Callback.h"
#include "support/Socket.h"

namespace Testing {

/// A server on a free loopback port that runs `serve` for each connection, on a thread of its own, and then closes it.
class SocketServer {
public:
    explicit SocketServer(Morvex::Callback<void(Socket&)> serve);
    ~SocketServer();

    int port() const { return _listener->port(); }

private:
    std::shared_ptr<Socket> _listener = Socket::Listen();
    std::jthread _thread;
};

struct HttpRequest {
    /// Reads one; its method is empty when the peer has closed instead.
    static HttpRequest ReadFrom(Socket& socket);

    /// By its lower-case name; empty when it is missing.
    std::string header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }

    std::string method;
    std::string target;  // path and query, as they were sent
    std::string path;    // without the query
    std::map<std::string, std::string> headers;
    std::string body;
};

struct HttpReply {
    enum class Fault {
        None,
        CutShort,  // closes after half of the body
        Stall,     // falls silent there
    };

    int status = 200;
    std::string body;
    std::vector<std::string> headers;
    Fault fault = Fault::None;
    /// Sent without a Content-Length, so that the body ends where the connection is closed.
    bool withoutLength = false;
};

/// An HTTP server that records what it is asked and answers as it is told: with an empty 200, until then.
///
///     ScriptedServer server;
///     server.Answer("/a.png", {{.status = 500}, {.body = png}});  // the last reply repeats
///     Load(server.Url("/a.png"));
class ScriptedServer {
public:
    /// Runs on the server's threads, one call at a time.
    using Handler = Morvex::Callback<HttpReply(const HttpRequest&)>;

    /// `fallback` answers the paths that have no replies of their own.
    explicit ScriptedServer(Handler fallback = {});

    void Answer(const std::string& path, std::vector<HttpReply> replies);

    int port() const { return _server.port(); }
    std::string Url(std::string_view path = "") const;
    /// All so far, in the order of their arrival.
    std::vector<HttpRequest> requests() const;
    std::vector<std::string> requestedPaths() const;

private:
    void Serve(Socket& socket);
    HttpReply ReplyTo(const HttpRequest& request);

    mutable std::mutex _mutex;
    Handler _fallback;
    std::map<std::string, std::vector<HttpReply>> _replies;
    std::vector<HttpRequest> _requests;
    SocketServer _server;
};

}  // namespace Testing
