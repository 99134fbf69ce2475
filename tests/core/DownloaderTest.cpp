/*
 * Runs the download manager against a scripted local server and checks the requests, the messages
 * to scripts, the log and the installed files. A test scripts the server's answers, then Start
 * writes the list and settings, hooks the script callbacks and takes the manager. Waiting is done
 * by stepping frames, because messages reach the callbacks only when a frame runs. Tests that
 * compare the final files or count failures mostly call Quit first, so that downloading has ended
 * and the numbers stand still.
 */
#include <future>
#include <thread>

#include "core/ResourceFileDownloadManager.h"
#include "core/VirtualFilePackage.h"
#include "core/utility/Archives.h"
#include "support/Deployment.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using namespace Tavlo;
using Fault = HttpReply::Fault;

class DownloaderThread : public EngineTest {
protected:
    /// Each file is listed with four bytes unless the test says otherwise, and served as "good".
    void Start(const std::vector<std::pair<std::string, int>>& priorities, bool background, int size = 4) {
        std::string list;
        // The third field becomes the folder in the request: {"second", 5} gives
        // "second|new|2|4|5" and is fetched as /2/second.
        for (const auto& [name, priority] : priorities) list += fmt::format("{}|new|2|{}|{}\n", name, size, priority);
        Install("download/filelist.txt", list);
        // List and settings have to be in place before the script below first asks for the
        // manager.
        Install("config.ini",
                fmt::format("UseMicroClient = true\nMicroClientBackgroundDownload = {}\nPatchBaseUrl = {}", background,
                            _server.Url()));
        // Both callbacks append to one global string, so the order of messages is kept across the
        // two and later RunLua calls can read it. A message without a file shows "nil" as its
        // name.
        RunLua(R"(
            messages = ""
            local manager = Tavlo.ResourceFileDownloadManager.Instance()
            local function note(...) messages = messages .. string.format("%d %s %d %d %d, ", ...) end
            manager.backgroundDownloadMessageCallback, manager.foregroundDownloadMessageCallback = note, note)");
        _manager = ResourceFileDownloadManager::Instance();
    }

    void Install(const std::string& name, std::string_view content) {
        folder.Write("data/RuntimeFiles/" + name, content);
    }
    std::string Installed(const std::string& name) { return File::ReadAllText(folder / ("data/RuntimeFiles/" + name)); }
    bool Finishes(const std::shared_ptr<ResourceFileDownloadTask>& task) {
        return StepUntil([&] { return task->IsDone(); });
    }
    bool Reports(const std::string& text) {
        // The text is never emptied, so a message from earlier in the same run satisfies this too.
        return StepUntil([&] { return RunLua("return messages").find(text) != std::string::npos; });
    }
    int TakeFailures() {
        // The causes are taken off the log as well, but only the retries are counted.
        TakeLogged(LogType::Error, "Could not download");
        return TakeLogged(LogType::Error, "Task Is Not Done!!Retry");
    }

    ScriptedServer _server{[](const HttpRequest&) { return HttpReply{.body = "good"}; }};
    Ref<ResourceFileDownloadManager> _manager;
};

TEST_F(DownloaderThread, FetchesByPriorityAndTheRestOnRequest) {
    // "current" is installed with the same second field as in the new list, so it is not fetched
    // although its third field differs. "first" has another one and is fetched.
    Install("filelist.txt", "current|new|1|4|1\nfirst|old|1|4|1\n");
    Start({{"second", 5}, {"first", 1}, {"third", 9999}, {"ui/a #1", 10000}, {"never", 0}, {"current", 1}}, true);
    // The background run takes priorities 1, 5 and 9999 in rising order. Priority 10000 waits
    // until it is asked for, and 0 is not fetched at all.
    ASSERT_TRUE(Reports("10 nil 0 0 0, 11 nil 0 0 0, "));
    EXPECT_THAT(_server.requestedPaths(), ElementsAre("/2/first", "/2/second", "/2/third"));

    // There is nothing to fetch for a priority of 0, a current file or an unlisted name, so no
    // task is given.
    for (const char* name : {"never", "current", "unknown"}) EXPECT_EQ(_manager->DownloadFile(name), nullptr);
    EXPECT_TRUE(_manager->DownloadFile("first")->IsDone());
    // The name is matched without regard to case, but the request uses the listed spelling, with
    // the space and the # escaped. std::async may make the call on another thread.
    ASSERT_TRUE(Finishes(std::async(&ResourceFileDownloadManager::DownloadFile, _manager.get(), "UI/A #1").get()));
    Quit();
    EXPECT_EQ(_server.requests().back().target, "/2/ui/a%20%231");
    EXPECT_EQ(Installed("ui/a #1"), "good");
    // Only the files asked for through DownloadFile are recorded here; "second" and "third" came
    // in the background alone.
    EXPECT_EQ(Installed("RequiredResourceList.txt"), "first|new|2|4|1\nui/a #1|new|2|4|10000\n");
    EXPECT_EQ(Installed("filelist.txt"),
              "current|new|1|4|1\nfirst|new|2|4|1\nsecond|new|2|4|5\nthird|new|2|4|9999\nui/a #1|new|2|4|10000\n");
}

TEST_F(DownloaderThread, RetriesBadAnswersAndKeepsTheOldFileMeanwhile) {
    Install("a", "old");
    // The answers are used in turn: an error status, a body cut short, and a login page of 19
    // bytes where the list says 4. The last number of each message counts the failures: 1, 2, 3.
    _server.Answer("/2/a",
                   {{.status = 404}, {.body = "good", .fault = Fault::CutShort}, {.body = "<html>log in</html>"}});
    Start({{"a", 10000}}, false);
    const auto task = _manager->DownloadFile("a");
    ASSERT_TRUE(Reports("2 a 4 0 3, "));
    EXPECT_THAT(RunLua("return messages"),
                testing::StartsWith("10 nil 0 0 0, 2 a 4 0 1, 11 nil 0 0 0, 10 nil 0 0 0, 2 a 4 2 2, "));
    EXPECT_FALSE(task->IsDone());
    EXPECT_EQ(Installed("a"), "old");

    // Without scripted answers the path gets the default "good" again, and the task that kept
    // retrying can finish.
    _server.Answer("/2/a", {});
    ASSERT_TRUE(Finishes(task));
    EXPECT_EQ(Installed("a"), "good");
    EXPECT_GE(TakeFailures(), 3);
}

TEST_F(DownloaderThread, AScriptPackageIsInstalledOnlyWholeAndDecodedAsTheLauncherDoes) {
    const ScriptPackages scripts;
    // The encoder writes to a file, so the result is read back before the temporary folder goes
    // away.
    const auto compressed = [&](std::string_view content) {
        const TempFolder encoded;
        Utility::LzmaDataToFile(AsBytes(content), encoded / "package");
        return File::ReadAllText(encoded / "package");
    };
    for (const std::string name : {"lua.pak", "lua.pak.7z"}) {
        const bool lzma = name.ends_with(".7z");
        auto broken = scripts.broken;
        if (lzma) {
            // Packing the bad bodies lets them pass the decoder, so the package inside is what
            // gets refused. The login page added next stays unpacked and fails in the decoder
            // itself.
            for (auto& [body, damage] : broken) body = compressed(body);
            broken.emplace_back(scripts.loginPage, "lua.pak.7z\" could not be decoded");
        }
        for (const auto& [body, damage] : broken) {
            SCOPED_TRACE(name + ": " + damage);
            // Each round needs a fresh installation. Quitting comes first, so that nothing is
            // still writing into the folder being deleted.
            Quit();
            Directory::Delete(folder / "data");
            Restart();
            Install("lua.pak", scripts.packaged);
            // A size of 0 measures nothing, so only the package itself can tell that it is not what was released. The
            // bad body is served until the good one is put in its place, however often it is tried meanwhile.
            _server.Answer("/2/" + name, {{.body = body}});
            Start({{name, 1}}, true, 0);
            ASSERT_TRUE(Reports(fmt::format("2 {} 0 ", name)));
            EXPECT_EQ(Installed("lua.pak"), scripts.packaged);
            EXPECT_FALSE(File::Exists(folder / "data/RuntimeFiles/filelist.txt"));

            _server.Answer("/2/" + name, {{.body = lzma ? compressed(scripts.released) : scripts.released}});
            // The package is the only file listed, so the installed list appears once the package
            // is in place.
            ASSERT_TRUE(StepUntil([&] { return File::Exists(folder / "data/RuntimeFiles/filelist.txt"); }));
            Quit();
            // Both names end up as the unpacked lua.pak, while the list keeps the name that was
            // served.
            EXPECT_EQ(Installed("lua.pak"), scripts.released);
            EXPECT_EQ(Installed("filelist.txt"), name + "|new|2|0|1\n");
            const int failures = TakeFailures();
            EXPECT_GE(failures, 1);
            // Each failed attempt logs its damage once. A body that cannot be decoded never
            // reaches the check of the package, hence the 0 below.
            EXPECT_EQ(TakeLogged(LogType::Error, damage), failures);
            EXPECT_EQ(TakeLogged(LogType::Error, "is no script package that can be opened"),
                      damage.find("decoded") == std::string::npos ? failures : 0);
        }
    }
}

TEST_F(DownloaderThread, AScriptPackageInstallsInEveryLayoutThatItsFormatAllowsAndNeverCutShort) {
    const ScriptPackages scripts;
    for (const ScriptPackages::Form& form : scripts.forms) {
        SCOPED_TRACE(form.form);
        Quit();
        Directory::Delete(folder / "data");
        Restart();
        Install("lua.pak", scripts.packaged);
        // An unmeasured form has neither a length in the reply nor a size in the list, so only the
        // package's own format can show that it was cut.
        _server.Answer("/2/lua.pak", {{.body = form.Served(), .withoutLength = !form.measured}});
        Start({{"lua.pak", 1}}, true, form.measured ? static_cast<int>(form.body.size()) : 0);
        if (form.cut == 0) {
            ASSERT_TRUE(StepUntil([&] { return File::Exists(folder / "data/RuntimeFiles/filelist.txt"); }));
            Quit();
            VirtualFilePackageManager installed;
            installed.AddPackage(folder / "data/RuntimeFiles/lua.pak", FileAccess::Read);
            // The layouts differ in their bytes, so the package is opened and a script read from
            // it. A missing script gives empty text and fails the match.
            EXPECT_THAT(std::string(AsText(installed.ReadFile("lua64/other.lua").value_or(Bytes{}))),
                        testing::EndsWith("return 'released'"));
            continue;
        }
        ASSERT_TRUE(Reports("2 lua.pak "));
        Quit();
        EXPECT_EQ(Installed("lua.pak"), scripts.packaged);
        EXPECT_FALSE(File::Exists(folder / "data/RuntimeFiles/filelist.txt"));
        const int failures = TakeFailures();
        EXPECT_GE(failures, 1);
        if (!form.measured) {
            // An attempt under way when the downloader quits may have logged its cause but not yet its retry.
            const int cut = TakeLogged(LogType::Error, "so it was cut short");
            EXPECT_GE(cut, failures);
            EXPECT_LE(cut, failures + 1);
            EXPECT_EQ(TakeLogged(LogType::Error, "is no script package that can be opened"), cut);
        }
    }
}

TEST_F(DownloaderThread, AFileRequestedDuringAFailingBackgroundAttemptGoesFirst) {
    std::promise<void> arrived, requested;
    std::atomic<bool> first = true;
    // Were the downloader to go on to this file after the failure, it would hang here and "a"
    // would not finish.
    _server.Answer("/2/stalls", {{.body = "good", .fault = Fault::Stall}});
    const SocketServer gate([&](Socket& socket) {
        HttpRequest::ReadFrom(socket);
        // The first request is held until "a" has been asked for and then ends without a reply, so
        // that attempt fails. Later ones are answered at once.
        if (!first.exchange(false)) return void(socket.Write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ngood"));
        arrived.set_value();
        requested.get_future().wait();
    });
    _server.Answer("/2/a", {{.status = 302, .headers = {fmt::format("Location: http://127.0.0.1:{}", gate.port())}}});
    Start({{"a", 1}, {"stalls", 2}}, true);
    arrived.get_future().wait();
    const auto task = _manager->DownloadFile("a");
    requested.set_value();
    EXPECT_TRUE(Finishes(task));
    Quit();
    EXPECT_GE(TakeFailures(), 1);
}

TEST_F(DownloaderThread, NoRequestIsRefusedAndAFailedWriteIsReportedPastAFullQueue) {
    std::vector<std::pair<std::string, int>> files;
    for (int i = 0; i < 1100; ++i) {
        files.emplace_back(std::to_string(i), 10000);
        _server.Answer("/2/" + files.back().first, {{.status = 404}});
    }
    files.emplace_back("file/below", 10000);
    // A plain file of this name stands where "file/below" needs a folder, so its write cannot
    // succeed.
    Install("file", "");
    Start(files, false);
    int boxes = 0;
    _manager->onStorageFull = [&] { ++boxes; };
    for (const auto& [name, priority] : files) _manager->DownloadFile(name);

    // No frame runs, so no message is taken.
    for (int ended = 0; ended < 2; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        // Counted entries leave the log, so the sum over the polls is the true number.
        ended += TakeLogged(LogType::Info, "ForegroundDownloadProc:download Finished!!");
    }
    Step(3);
    // The write fails again on each retry, but the callback is run once.
    EXPECT_EQ(boxes, 1);
    // Shows that the queue did overflow; otherwise the case would prove nothing.
    EXPECT_GT(TakeLogged(LogType::Warning, "RingBuffer Is Full"), 0);
    // At least one failure for each of the 1100 refused files and the one that cannot be written.
    EXPECT_GE(TakeFailures(), 1101);
}

}  // namespace
}  // namespace Testing
