/*
 * Plays back prepared HTTP replies over real loopback connections. One thread accepts, and each
 * connection gets a thread that runs Serve(): it reads a request, lets ReplyTo() record it and
 * pick the answer, writes that and goes on until the peer closes or the reply ends the connection.
 * The test's thread and these threads share the replies and the record under _mutex.
 */
#include "support/ScriptedServer.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace Testing {

using namespace Morvex;

SocketServer::SocketServer(Callback<void(Socket&)> serve)
    : _thread([this, serve] {
          std::vector<std::jthread> threads;
          std::vector<std::weak_ptr<Socket>> connections;
          while (auto socket = _listener->Accept()) {
              // Kept weakly: the thread's function owns the socket, which therefore closes once
              // `serve` is done.
              connections.push_back(socket);
              threads.emplace_back([serve, socket = std::move(socket)] { serve(*socket); });
          }
          // Leaving this function joins the threads, so those still blocked in a read are woken
          // first.
          for (const auto& connection : connections) {
              if (const auto socket = connection.lock()) socket->Shutdown();
          }
      }) {}

// Makes Accept() give null, which ends the loop; _thread, declared after _listener, is then joined
// before the listener goes.
SocketServer::~SocketServer() { _listener->Shutdown(); }

HttpRequest HttpRequest::ReadFrom(Socket& socket) {
    const std::string head = socket.ReadThrough("\r\n\r\n");
    if (!head.ends_with("\r\n\r\n")) return {};
    const auto lines = Strings::SplitLines(head);
    const auto words = Strings::Split(lines[0], ' ');
    if (words.size() != 3) return {};

    HttpRequest request{std::string(words[0]), std::string(words[1]), std::string(Strings::Split(words[1], '?')[0])};
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const size_t colon = line.find(':');
        if (colon != line.npos)
            request.headers[Strings::ToLower(line.substr(0, colon))] = Strings::Trim(line.substr(colon + 1));
    }
    // A client that sent this header may hold its body back until it gets this line, so it goes
    // out before the body is read.
    if (request.header("expect") == "100-continue") socket.Write("HTTP/1.1 100 Continue\r\n\r\n");
    request.body = socket.Read(Strings::ParseUint64(request.header("content-length")).value_or(0));
    return request;
}

// _server is the last member, so its thread starts when the others exist and is joined before they
// go.
ScriptedServer::ScriptedServer(Handler fallback)
    : _fallback(std::move(fallback)), _server([this](Socket& socket) { Serve(socket); }) {}

void ScriptedServer::Answer(const std::string& path, std::vector<HttpReply> replies) {
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(replies);
}

std::string ScriptedServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port(), path);
}

std::vector<HttpRequest> ScriptedServer::requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<std::string> ScriptedServer::requestedPaths() const {
    std::vector<std::string> paths;
    for (const HttpRequest& request : requests()) paths.push_back(request.path);
    return paths;
}

HttpReply ScriptedServer::ReplyTo(const HttpRequest& request) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    std::vector<HttpReply>& replies = _replies[request.path];
    // The lock is still held here, so a fallback must not call Answer() or requests() on this
    // server.
    if (replies.empty()) return _fallback(request);
    HttpReply reply = replies.front();
    // With {500, 200} the first request gets 500 and the later ones 200.
    if (replies.size() > 1) replies.erase(replies.begin());
    return reply;
}

void ScriptedServer::Serve(Socket& socket) {
    for (HttpRequest request; request = HttpRequest::ReadFrom(socket), !request.method.empty();) {
        const HttpReply reply = ReplyTo(request);
        std::string head = fmt::format("HTTP/1.1 {} Scripted\r\n", reply.status);
        head +=
            reply.withoutLength ? "Connection: close\r\n" : fmt::format("Content-Length: {}\r\n", reply.body.size());
        for (const std::string& header : reply.headers) head += header + "\r\n";
        const bool whole = reply.fault == HttpReply::Fault::None;
        // A reply with a fault still announces the full length, unless withoutLength is set: of 10
        // bytes, 5 are sent.
        socket.Write(head + "\r\n" + reply.body.substr(0, reply.body.size() / (whole ? 1 : 2)));
        if (reply.fault == HttpReply::Fault::Stall) socket.WaitForClose();
        if (!whole || reply.withoutLength) return;
    }
}

}  // namespace Testing
