/*
 * Measures a download against curl, the allocations for data frames that arrive on a socket and go
 * on to a Lua callback, and the time to quit while transfers hang. The order in main matters: the
 * frames' script creates the global net that the quit's script uses, and quitting comes last
 * because it ends the sandbox that the others need.
 */
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/http/WebRequest.h"
#include "net/ConnectionManager.h"
#include "support/Measure.h"
#include "support/Nginx.h"
#include "support/ScriptedServer.h"

using namespace Testing;

namespace {

void MeasureFrames(Sandbox& sandbox) {
    constexpr int kBurst = 200, kBursts = 500;
    // The socket listens before the script runs, since the script needs its port to connect.
    const auto listener = Socket::Listen();
    sandbox.RunLua(fmt::format(R"(
        net = Morvex.GameObject.New("Net"):AddComponent(Tavlo.ConnectionManager)
        net:Connect(1, "127.0.0.1", {})
        local bytes = 0
        net.onDataCallback = function(id, data) bytes = bytes + #data end)",
                               listener->port()));
    const auto peer = listener->Accept();
    const auto manager = GameObject::Find("Net")->GetComponent<Tavlo::ConnectionManager>();
    int received = 0;
    // The capture takes the script's callback before it is replaced, and the new one calls it
    // first, so the way through Lua stays part of the measurement.
    manager->onDataCallback = [&, script = manager->onDataCallback](int id, const Tavlo::LuaByteBuffer& data) {
        script(id, data);
        ++received;
    };

    std::string burst;
    // A frame is a length of four bytes, high byte first, and its content: 0x64 is 100. The size 4
    // is passed because the literal starts with zero bytes, where a C string would end.
    for (int i = 0; i < kBurst; ++i) burst += std::string("\0\0\0\x64", 4) + std::string(100, 'x');
    const auto stream = [&] {
        for (int i = 0; i < kBursts; ++i) {
            peer->Write(burst);
            received = 0;
            while (received < kBurst) sandbox.Step();
        }
    };
    // A first pass lets buffers grow to their size before the counted one.
    stream();
    ReportAtMost("allocations for each of 100,000 received frames, on all threads",
                 static_cast<double>(CountAllocationsOfAllThreads(stream)) / (kBurst * kBursts), 0.005);
}

void MeasureDownload(Sandbox& sandbox) {
    Nginx server;
    OutputOf({"dd", "if=/dev/urandom", "of=" + server.root / "big", "bs=1M", "count=256"});
    const std::string path = sandbox.folder / "big";
    const auto ours = [&] {
        // Both sides start without the file, so neither finds the result of an earlier round.
        File::Delete(path);
        WebRequest request({.url = server.Url("/big"), .savePath = path});
        request.WaitUntilDone();
        if (!request.succeeded()) throw Error("{}", request.error());
    };
    const auto baseline = [&] {
        File::Delete(path);
        OutputOf({"curl", "--silent", "--noproxy", "*", "--output", path, server.Url("/big")});
    };
    ReportAtMost("extra MiB for a 256 MiB download", ExtraMemoryOf(ours), 16);
    // TimeRatio gives our time over curl's, and its inverse is the speed: 0.8 allows 1.25 times
    // curl's time.
    ReportAtLeast("speed of a 256 MiB download against curl", 1 / TimeRatio(ours, baseline, 5), 0.8);
}

void MeasureQuit(Sandbox& sandbox) {
    ScriptedServer server([](const HttpRequest&) { return HttpReply{.body = "..", .fault = HttpReply::Fault::Stall}; });
    sandbox.RunLua(fmt::format(R"(
        Tavlo.MorvexHttpRequestManager.DownloadText("{0}", nil)
        net:ConnectWS(2, "{0}")
        local uploader = net.gameObject:AddComponent(Tavlo.OssUploader)
        uploader.endPoint = "{0}"
        uploader:Upload("id", "secret", "token", "name", "{1}"))",
                               server.Url(), sandbox.folder.Write("upload", "")));
    // Waits until the download, the WebSocket and the upload have all reached the server, or the
    // quit would be timed with fewer of them open.
    if (!sandbox.StepUntil([&] { return server.requests().size() == 3; })) throw Error("The transfers did not start");
    ReportAtMost("seconds to quit with transfers in flight", SecondsOf([&] { sandbox.Quit(); }), 1);
}

}  // namespace

int main() {
    Sandbox sandbox;
    MeasureDownload(sandbox);
    MeasureFrames(sandbox);
    MeasureQuit(sandbox);
}
