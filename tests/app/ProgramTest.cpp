/*
 * Runs the built host as a child process on a small package in a temporary folder and judges it by
 * exit status, printed text and error text. The fixture writes a working package, and a test
 * overwrites the files it wants different before it starts a host. Runs with a frame count, or
 * refused at the start, end by themselves; the others go on until a signal, so their tests wait
 * for a printed word before taking the next step.
 */
#include <algorithm>

#include "core/VirtualFilePackage.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

// GoogleTest builds a new fixture for each test, so a package that one test overwrites never
// reaches another.
class Program : public testing::Test {
protected:
    Program() {
        WriteScript(R"(
            local app = Morvex.GameObject.FindWithTag("AppRoot"):GetComponent(Tavlo.AppRoot)
            app.onStartCallback = function() print("started " .. Morvex.Application.version) end
            app.onApplicationQuit = function() print("quit at " .. Morvex.Time.frameCount) end)");
        _folder.Write("package/app.ini", "Identifier = org.example.test\nVersion = 1.0.0");
        _folder.Write("package/config.ini", "AppVersion = 1.0.0\nUpdate = False");
    }

    // Replaces the package's script. The pak and its file list are written together because the
    // list carries the pak's size in bytes.
    void WriteScript(const std::string& script) const {
        const Bytes package = Tavlo::VirtualFilePackage::Build({{"lua64/main.lua", ToBytes(script)}});
        _folder.Write("package/lua.pak", AsText(package));
        _folder.Write("package/filelist.txt", fmt::format("lua.pak|1|1.0.0|{}|0\n", package.size()));
    }

    // Puts the common options before the test's own, so Command({p, "--frames", "3"}, "data1")
    // ends in "--data <temp>/data1 p --frames 3". Hosts given the same data name share one data
    // folder.
    std::vector<std::string> Command(std::vector<std::string> arguments, const std::string& data = "data") const {
        arguments.insert(arguments.begin(),
                         {ProgramPath("tavlo"), "--headless", "--screen", "90x160", "--data", _folder / data});
        return arguments;
    }

    TempFolder _folder;
};

TEST_F(Program, RunsAPackageForAGivenNumberOfFrames) {
    const auto command = Command({_folder / "package", "--frames", "120", "--step", "0.02"});
    // The environment's 2.0.0 wins over the 1.0.0 in the package's files.
    EXPECT_EQ(OutputOf(command, {.environment = {"TAVLO_Version=2.0.0"}}), "started 2.0.0\nquit at 120\n");
}

TEST_F(Program, QuitsInGoodOrderOnASignal) {
    Process host(Command({_folder / "package"}));
    // The script prints this from its start callback, so the signal reaches a host that is already
    // running the script.
    host.WaitForText("started");
    host.Signal(SIGTERM);
    // A process killed by the signal would not exit with 0, and the quit callback would print
    // nothing. The frame number depends on timing, so only the words before it are checked.
    EXPECT_EQ(host.Wait(), 0);
    EXPECT_THAT(host.output(), HasSubstr("quit at"));
}

TEST_F(Program, TwoHostsStartedAtOnceOnANewDataFolderBothRun) {
    // Both extract the package at once. A clash is rare in any one pair, so many run, a few pairs side by side.
    constexpr int kRounds = 25, kPairsARound = 4;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<Process>> hosts;
        for (int pair = 0; pair < kPairsARound; ++pair) {
            const std::string data = fmt::format("data{}", pair);
            // Without this only the first round would start on a new folder. The previous round's
            // hosts have all been waited for by then.
            Directory::Delete(_folder / data);
            for (int host = 0; host < 2; ++host)
                hosts.push_back(
                    std::make_unique<Process>(Command({_folder / "package", "--frames", "3", "--step", "0.02"}, data)));
        }
        for (const auto& host : hosts) {
            // Waiting starts only after all eight hosts of the round are started, so that both
            // hosts of a pair overlap.
            EXPECT_EQ(host->Wait(), 0) << host->errors();
            ASSERT_EQ(host->output(), "started 1.0.0\nquit at 3\n") << "round " << round << ": " << host->errors();
        }
    }
}

TEST_F(Program, TwoHostsOnOneDataFolderBothInstallTheScriptsThatTheirDownloadersFetch) {
    // Each fetches and tries the package beside the other, and moves it into place; a clash is rare in any one pair.
    constexpr int kRounds = 10, kPairsARound = 4;
    // A host started late runs the released scripts already.
    const std::string script = R"(
        local app = Morvex.GameObject.FindWithTag("AppRoot"):GetComponent(Tavlo.AppRoot)
        local manager = Tavlo.ResourceFileDownloadManager.Instance()
        app.onUpdateCallback = function()
            if not manager.backgroundDownloading and not told then told = true; print("fetched") end
        end)";
    // The added Lua comment changes the bytes but not the behaviour, so the final comparison can
    // tell the fetched pak from the packaged one.
    const Bytes released = Tavlo::VirtualFilePackage::Build({{"lua64/main.lua", ToBytes(script + "\n-- released")}});
    ScriptedServer server([&](const HttpRequest&) { return HttpReply{.body = std::string(AsText(released))}; });
    WriteScript(script);
    _folder.Write("package/config.ini", fmt::format("AppVersion = 1.0.0\nUpdate = False\nUseMicroClient = true\n"
                                                    "MicroClientBackgroundDownload = true\nPatchBaseUrl = {}",
                                                    server.Url()));
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<Process>> hosts;
        for (int pair = 0; pair < kPairsARound; ++pair) {
            const std::string data = fmt::format("data{}", pair);
            Directory::Delete(_folder / data);
            // Lists version 1.0.1 against the package's 1.0.0, with the size of the pak that the
            // server sends. It must follow the deletion, which would remove it.
            _folder.Write(data + "/RuntimeFiles/download/filelist.txt",
                          fmt::format("lua.pak|2|1.0.1|{}|1\n", released.size()));
            for (int host = 0; host < 2; ++host)
                hosts.push_back(std::make_unique<Process>(Command({_folder / "package"}, data)));
        }
        for (const auto& host : hosts) {
            host->WaitForText("fetched");
            host->Signal(SIGTERM);
            EXPECT_EQ(host->Wait(), 0);
            ASSERT_THAT(host->errors(), Not(HasSubstr("[error]"))) << "round " << round;
        }
        // Every host has ended by now, so the files are final. Comparing all bytes also catches a
        // truncated or mixed pak.
        for (int pair = 0; pair < kPairsARound; ++pair) {
            EXPECT_EQ(File::ReadAllBytes(_folder / fmt::format("data{}/RuntimeFiles/lua.pak", pair)), released);
        }
    }
}

TEST_F(Program, LoadsTheWebLibraryForItsFirstRequestAndNotBefore) {
    ScriptedServer server;
    server.Answer("/a", {{.body = "reply"}});
    // The script looks for this file on each update and sends its single request once the file
    // opens, so the test decides when that happens.
    const std::string go = _folder / "go";
    WriteScript(fmt::format(R"(
        local app = Morvex.GameObject.FindWithTag("AppRoot"):GetComponent(Tavlo.AppRoot)
        app.onStartCallback = function() print("started") end
        app.onUpdateCallback = function()
            local file = io.open("{}")
            if not file or asked then return end
            file:close()
            asked = true
            Tavlo.MorvexHttpRequestManager.DownloadText("{}", function(_, text) print("fetched " .. text) end)
        end)",
                            go, server.Url("/a")));
    Process host(Command({_folder / "package"}));
    const auto hasLoaded = [&] {
        // On Linux this lists the files mapped into the running process, shared libraries
        // included.
        return File::ReadAllText(fmt::format("/proc/{}/maps", host.id())).find("/libcurl") != std::string::npos;
    };
    host.WaitForText("started");
    EXPECT_FALSE(hasLoaded());
    // Written only after the check above, or the request might already have loaded the library.
    _folder.Write("go", "");
    host.WaitForText("fetched reply");
    EXPECT_TRUE(hasLoaded());
}

TEST_F(Program, RefusesBadUsageWithOneLine) {
    const std::string package = _folder / "package";
    // In turn: no package, a folder without app.ini at its top, an unknown option, a malformed
    // size, and a safe area reaching 91 on a screen 90 wide.
    const std::vector<std::string> kCases[] = {{},
                                               {_folder.path()},
                                               {package, "--colour"},
                                               {package, "--screen", "wide"},
                                               {package, "--safe-area", "0,0,91,160"}};
    for (const auto& arguments : kCases) {
        const ProgramResult result = RunProgram(Command(arguments));
        EXPECT_EQ(result.status, 2) << result.errors;
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
}

TEST_F(Program, SaysWhatAFolderLacksToBeAPackage) {
    // The first row writes nothing, so its folder never exists. The last spoils the fixture's own
    // app.ini with a colon in place of the equals sign, so a later row could not count on a
    // working "package".
    const struct {
        std::string folder, file, content, error;
    } kCases[] = {
        {"nowhere", "", "", "does not exist"},
        {"bare", "bare/lua64/main.lua", "", "is no package: it has no app.ini"},
        {"unconfigured", "unconfigured/app.ini", "Version = 1.0.0", "is no package: it has no config.ini"},
        {"package", "package/app.ini", "Identifier = org.example.test\nVersion:1.0.0",
         "is no package: its app.ini has no Version"},
    };
    for (const auto& [folder, file, content, error] : kCases) {
        if (!file.empty()) _folder.Write(file, content);
        const ProgramResult result = RunProgram(Command({_folder / folder}));
        EXPECT_EQ(result.status, 2) << result.errors;
        // Compares the whole error text, so an extra line fails too.
        EXPECT_EQ(result.errors, fmt::format("[error] \"{}\" {}\n", _folder / folder, error));
    }
}

}  // namespace
}  // namespace Testing
