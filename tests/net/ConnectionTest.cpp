/*
 * Drives the connection manager from Lua over real loopback sockets and checks what its callbacks
 * see. StartScript() gives the component `net` callbacks that note an event as a word, the
 * connection number and any text, such as data1abc. A test plays the far end through _listener or
 * a Python websocket process, and Take() steps the engine until enough events are there. Events
 * are delivered while the engine steps, so a test that wants them to pile up must hold off
 * stepping.
 */
#include <thread>

#include "net/ConnectionManager.h"
#include "net/Protocol.h"
#include "support/EngineTest.h"
#include "support/Nginx.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using namespace Tavlo;
using namespace std::string_literals;

// Puts the size in front as four bytes, highest first: a payload of three bytes gives 0, 0, 0, 3
// and then the payload. The cast keeps the low eight bits of the shifted size.
std::string Framed(std::string_view payload) {
    std::string frame;
    for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(payload.size() >> shift);
    return frame += payload;
}

class WebsocketPeer : public Process {
public:
    // Blocks until the script reports that it is listening. stoi() reads the digits at the very
    // start of the output, so the script has to print its port first.
    explicit WebsocketPeer(const Certificate* certificate = nullptr) : Process(Command(certificate)) {
        WaitForText("listening");
        port = std::stoi(output());
    }

    int port;

private:
    static std::vector<std::string> Command(const Certificate* certificate) {
        std::vector<std::string> command{"/usr/bin/python3", SourcePath("tests/net/websocket_peer.py")};
        if (certificate) command.insert(command.end(), {certificate->path(), certificate->keyPath()});
        return command;
    }
};

class ConnectionThread : public EngineTest {
protected:
    ConnectionThread() { StartScript(); }

    // Has to run again after a Restart(), since the new engine lacks the Lua globals and callbacks
    // set here.
    void StartScript() {
        ConnectionManager::SetCrashReporter([this](auto name, auto, auto) { _crashReports.emplace_back(name); });
        RunLua(R"(
            events = {}
            local function noting(word) return function(id, text) events[#events + 1] = word .. id .. (text or "") end end
            net = Morvex.GameObject.New("Net"):AddComponent(Tavlo.ConnectionManager)
            net.onConnectCallback, net.onConnectFailedCallback = noting("open"), noting("failed")
            net.onDisconnectCallback, net.onDataCallback, net.onMessageCallback = noting("end"), noting("data"), noting("text"))");
    }

    /// Waits for that many events, and takes all there are.
    std::string Take(int count) {
        EXPECT_TRUE(StepUntil([&] { return std::stoi(RunLua("return #events")) >= count; }));
        return RunLua("local taken = events; events = {}; return table.concat(taken, ' ')");
    }

    /// The far end of a new connection with the number 1.
    std::shared_ptr<Socket> Connect(std::string_view host = "127.0.0.1") {
        // Accept() needs no engine step, so the socket can be used before open1 is delivered; that
        // event waits for the next step.
        RunLua(fmt::format("net:Connect(1, '{}', {})", host, _listener->port()));
        return _listener->Accept();
    }

    // Waits without stepping the engine, so that what the far end sent is queued while nothing is
    // delivered yet. Either log line marks the end.
    void WaitForQueuedEnd() {
        while (TakeLogged(LogType::Info, "OnReceive:socket is closed") + TakeLogged(LogType::Info, "OnDisconnect") == 0)
            std::this_thread::yield();
    }

    std::shared_ptr<Socket> _listener = Socket::Listen();
    std::vector<std::string> _crashReports;
};

TEST_F(ConnectionThread, FramesArriveWholeWhereverTheyAreSplit) {
    const auto peer = Connect();
    EXPECT_EQ(Take(1), "open1");
    // The s suffix keeps the zero byte inside the first payload. The frames take 7, 4 and 8 bytes,
    // so they end at offsets 7, 11 and 19.
    const std::string stream = Framed("a\0b"s) + Framed("") + Framed("last");
    for (size_t split = 0; split < stream.size(); ++split) {
        // Once the marker has arrived, so has the first piece behind it.
        peer->Write(Framed("marker") + stream.substr(0, split));
        // Counts the marker and the frames that fit into the first piece. With split = 8 that is
        // the marker and the first frame, which leaves two events for the second Take().
        std::string events = Take(1 + (split >= 7) + (split >= 11));
        peer->Write(stream.substr(split));
        events += " " + Take(1 + (split < 7) + (split < 11));
        EXPECT_EQ(events, "data1marker data1a\0b data1 data1last"s) << split;
    }

    const std::string largest(FrameCutter::kLargestPayload, 'x');
    peer->Write(Framed("a") + Framed(largest) + Framed("z"));
    peer->Shutdown();
    EXPECT_TRUE(Take(4) == "data1a data1" + largest + " data1z end1");
    EXPECT_EQ(RunLua("return net:FindConnection(1) == nil"), "true");
}

TEST_F(ConnectionThread, AnOversizeFrameAResetAndAFloodEndTheConnection) {
    // Both are bare length prefixes, 4294967295 and 524285, with no payload behind them, so the
    // connection must end on the length alone. The small frame before them still arrives.
    for (const std::string& prefix : {"\xff\xff\xff\xff"s, "\0\x07\xff\xfd"s}) {
        const auto peer = Connect();
        peer->Write(Framed("a") + prefix);
        EXPECT_EQ(Take(3), "open1 data1a end1");
        peer->WaitForClose();
    }

    auto peer = Connect();
    EXPECT_EQ(Take(1), "open1");
    peer->Reset();
    EXPECT_EQ(Take(1), "end1");
    EXPECT_EQ(TakeLogged(LogType::Error, "reset"), 1);

    peer = Connect();
    // These are 2000 empty frames of four zero bytes. The engine does not step until the socket is
    // closed, so events pile up until the connection ends itself, with 1023 of them delivered
    // before its end.
    peer->Write(std::string(4 * 2000, '\0'));
    peer->WaitForClose();
    Step();
    EXPECT_EQ(RunLua("return #events .. events[1023] .. events[1024]"), "1024data1end1");
}

TEST_F(ConnectionThread, AConnectionReplacedInACallbackSaysNoMore) {
    RunLua(fmt::format(
        "net.onDataCallback = function() events[#events + 1] = 'replacing' net:Connect(1, '127.0.0.1', {}) end",
        _listener->port()));
    const auto old = Connect();
    old->Write(Framed("a") + Framed("b"));
    old->Shutdown();
    // With both frames and the end queued, the callback for the first frame replaces the
    // connection, and what is left of the old one must not be delivered.
    WaitForQueuedEnd();
    EXPECT_EQ(Take(3), "open1 replacing open1");

    RunLua("net:SendData(1, 'still here') net.onDataCallback = function() Morvex.Object.DestroyImmediate(net) end");
    const auto fresh = _listener->Accept();
    EXPECT_EQ(fresh->Read(10), "still here");
    fresh->Write(Framed("a") + Framed("b"));
    EXPECT_TRUE(StepUntil([&] { return RunLua("return isnull(net)") == "true"; }));
    fresh->WaitForClose();
}

TEST_F(ConnectionThread, SendsGoOutWholeAndInOrderBeforeAClose) {
    const auto peer = Connect();
    EXPECT_EQ(Take(1), "open1");
    RunLua("for i = 0, 9 do net:SendData(1, string.rep(i, 1000000)) end net:SendMessage(1, 'no') net:Disconnect(1)");
    // Closing a TCP socket with unread data can cause a reset, which would discard bytes still on
    // their way. This frame puts the engine's end in that position.
    peer->Write(Framed("unread"));
    std::string expected;
    for (char digit = '0'; digit <= '9'; ++digit) expected.append(1000000, digit);
    // Asking for one byte more than expected makes a stray byte show, such as one from the text
    // message, which has no place on this connection.
    EXPECT_TRUE(peer->Read(expected.size() + 1) == expected);
    Step();
    EXPECT_EQ(Take(0), "");
}

TEST_F(ConnectionThread, AFailedConnectionStaysAndIgnoresSends) {
    for (const std::string& address :
         {fmt::format("'localhost', {}", FreePort()), "'no name', 80"s, "'127.0.0.1', 70000"s}) {
        RunLua("net:Connect(1, " + address + ")");
        EXPECT_EQ(Take(1), "failed1");
        EXPECT_EQ(RunLua("net:SendData(1, 'x') return net:FindConnection(1):GetId()"), "1");
        EXPECT_EQ(TakeLogged(LogType::Error, ""), 1) << address;
    }
    RunLua("net:SendData(2, 'abc')");
    EXPECT_EQ(TakeLogged(LogType::Error, "Can not find connection!connectionId = 2, dataLen = 3"), 1);
    EXPECT_THAT(LuaError("net:ConnectWS(3, 'no address')"), HasSubstr("not a WebSocket address"));
}

TEST_F(ConnectionThread, WebsocketCarriesTextAndPings) {
    WebsocketPeer peer;
    const std::string connect = fmt::format("net:ConnectWS(1, 'ws://localhost:{}/chat?id=7')", peer.port);
    RunLua(connect);
    EXPECT_EQ(Take(1), "open1");
    // Four sends bring three answers: SendData() gets none on a websocket, while the empty message
    // comes back as an event without text.
    RunLua(
        "net:SendMessage(1, 'مرحبا') net:SendData(1, 'no') net:SendMessage(1, '') net:SendMessage(1, 'path') "
        "net:SetPingFrequency(1, 5)");
    EXPECT_EQ(Take(3), "text1مرحبا text1 text1in pieces /chat?id=7");
    peer.WaitForText("pinged");
    RunLua("net:SendMessage(1, 'close')");
    EXPECT_EQ(Take(1), "end1");
    EXPECT_EQ(TakeLogged(LogType::Info, "OnClose:reason = as asked, code = 4000"), 1);
    for (const std::string manner : {"linger", "vanish"}) {
        RunLua(connect);
        EXPECT_EQ(Take(1), "open1");
        RunLua("net:SendMessage(1, 'close and " + manner + "')");
        EXPECT_EQ(Take(1), "end1");
        EXPECT_EQ(TakeLogged(LogType::Info, "OnClose:reason = , code = 1001"), 1) << manner;
    }
    EXPECT_THAT(_crashReports, IsEmpty());

    RunLua(connect);
    EXPECT_EQ(Take(1), "open1");
    RunLua("net:SendMessage(1, 'crash')");
    EXPECT_EQ(Take(1), "end1");
    EXPECT_EQ(TakeLogged(LogType::Error, "WebsocketConnection:OnError:Exception = "), 1);
    EXPECT_THAT(_crashReports, ElementsAre("NetworkError"));

    RunLua(connect);
    EXPECT_EQ(Take(1), "open1");
    RunLua("net:SendMessage(1, 'goodbye') net:Disconnect(1)");
    peer.WaitForText("got goodbye");
}

TEST_F(ConnectionThread, WebsocketVerifiesCertificateAndHostName) {
    const Certificate certificate("IP:127.0.0.1");
    const WebsocketPeer peer(&certificate);
    const auto open = [&](std::string_view host) {
        RunLua(fmt::format("net:ConnectWS(1, 'wss://{}:{}')", host, peer.port));
        return Take(1);
    };
    // Without CaFile the certificate's issuer is unknown. With it, localhost still fails, because
    // the certificate names 127.0.0.1. Both refusals arrive as an end event, not as a failed one.
    EXPECT_EQ(open("127.0.0.1"), "end1");
    options.settings["CaFile"] = certificate.path();
    Restart();
    StartScript();
    EXPECT_EQ(open("localhost"), "end1");
    EXPECT_EQ(TakeLogged(LogType::Error, "certificate verify failed"), 2);
    EXPECT_EQ(open("127.0.0.1"), "open1");
    RunLua("net:SendMessage(1, 'safe')");
    EXPECT_EQ(Take(1), "text1safe");
    Quit();
}

TEST_F(ConnectionThread, WebsocketTakesACaFileAsDownloadsAndWebViewsTakeIt) {
    const Certificate certificate("IP:127.0.0.1");
    const WebsocketPeer peer(&certificate);
    for (const auto& [text, trusted] : CaFileCases(certificate)) {
        options.settings["CaFile"] = folder.Write("authorities.pem", text);
        Restart();
        StartScript();
        RunLua(fmt::format("net:ConnectWS(1, 'wss://127.0.0.1:{}')", peer.port));
        if (trusted) {
            EXPECT_EQ(Take(1), "open1") << text.substr(0, 100);
            RunLua("net:Disconnect(1)");
        } else {
            EXPECT_EQ(Take(1), "end1");
            EXPECT_EQ(TakeLogged(LogType::Error, "Connections trust none of the certificates of CaFile."), 1);
            EXPECT_EQ(TakeLogged(LogType::Error, "certificate verify failed"), 1);
        }
    }
    Quit();
}

TEST_F(ConnectionThread, WebsocketGoesThroughTheProxyAndQuittingDoesNotWaitForIt) {
    setenv("http_proxy", fmt::format("http://me:pw@127.0.0.1:{}", _listener->port()).c_str(), true);
    RunLua("net:ConnectWS(1, 'ws://chat.example/room')");
    const auto proxy = _listener->Accept();
    // The proxy has been chosen once its socket is accepted, so the variable can go before it
    // affects later connections of this process.
    unsetenv("http_proxy");

    // The tunnel is asked for first, with the user and password of the proxy address and port 80,
    // the default for ws. The opening request follows on the same socket.
    const HttpRequest tunnel = HttpRequest::ReadFrom(*proxy);
    EXPECT_EQ(tunnel.method + " " + tunnel.target + " " + tunnel.header("proxy-authorization"),
              "CONNECT chat.example:80 Basic bWU6cHc=");
    proxy->Write("HTTP/1.1 200 OK\r\n\r\n");
    const HttpRequest opening = HttpRequest::ReadFrom(*proxy);
    EXPECT_EQ(opening.header("host") + opening.target + " " + opening.header("upgrade"), "chat.example/room websocket");
    // The opening request is left unanswered, so the engine quits in the middle of the handshake
    // and must not wait for a reply.
    Quit();
    proxy->WaitForClose();
}

}  // namespace
}  // namespace Testing
