#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "app/launcher/AppLauncher.h"
#include "bindings/LuaBinder.h"
#include "engine/base/LogListeners.h"
#include "support/Deployment.h"
#include "support/EngineTest.h"
#include "support/Nginx.h"

namespace Testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSeries = 10;
constexpr int kKillsInASeries = 10;
constexpr int kFileCount = 12;

/// Every `step`th file, filled with `letter`.
Resources MakeFiles(char letter, int step) {
    Resources files = {
        {"lua64/main.lua",
         fmt::format("local ffi = require 'ffi' ffi.cdef 'void _exit(int);' ffi.C._exit({})", int{letter})}};
    for (int i = 0; i < kFileCount; i += step) files[fmt::format("{}/{}", i % 3, i)] = std::string(100'000 + i, letter);
    return files;
}

/// The parameter numbers a series of kills. In every other one the update comes as patches.
class KilledLauncher : public testing::TestWithParam<int> {
protected:
    /// The host without its screen, which would take most of the time, in a process of its own.
    pid_t Start() const {
        if (const pid_t child = fork()) return child;
        alarm(120);
        Log::SetSink([](LogType type, std::string_view message, std::string_view) {
            if (type < LogType::Error) return;
            fmt::print(stderr, "{}\n", message);
            _exit(1);
        });
        Engine engine({.packagePath = _folder / "package",
                       .dataPath = _folder / "data",
                       .settings = {{"Version", "1.0.0"}},
                       .headless = true,
                       .fixedFrameTime = 0.02});
        Tavlo::InstallHost();
        Spawn<Tavlo::AppLauncher>();
        for (;;) engine.Step(0.02);
    }

    /// The letter of the "main" that ended the process.
    static char Wait(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return static_cast<char>(WIFEXITED(status) ? WEXITSTATUS(status) : '-');
    }

    TempFolder _folder;
};

TEST_P(KilledLauncher, TheNextStartHasTheServersFilesBeforeMainRuns) {
    Nginx server;
    const Resources packaged = MakeFiles('a', 1), first = MakeFiles('b', 2), second = MakeFiles('c', 3);
    Resources latest = second;
    for (const Resources& older : {first, packaged}) latest.insert(older.begin(), older.end());
    Deployment::WritePackage(
        _folder, "1.0.0", packaged,
        fmt::format("Update = true\nVersionBaseUrl = {}\nUseZipPatch = {}", server.Url(), GetParam() % 2 == 1));
    Deployment::Publish(server.root, server.Url(), "1.0.2", latest);
    Deployment::PublishPatch(server.root, "1.0.0", "1.0.1", first);
    Deployment::PublishPatch(server.root, "1.0.1", "1.0.2", second);

    const std::string installed = _folder / "data/RuntimeFiles";
    const auto start = Clock::now();
    ASSERT_EQ(Wait(Start()), 'c');
    std::chrono::duration<double> span = Clock::now() - start;
    const std::vector<std::string> names = Directory::ListFiles(installed);

    std::mt19937 random(GetParam());
    for (int kills = 0; kills < kKillsInASeries;) {
        Directory::Delete(_folder / "data");
        const pid_t child = Start();
        std::this_thread::sleep_for(span * std::uniform_real_distribution()(random));
        kill(child, SIGKILL);
        Wait(child);
        // Only a kill that came before the update was complete counts, and one that came later improves the aim.
        const bool complete =
            Tavlo::SimpleConfig::ReadString(installed + "/config.ini", "ResourceVersion", "") == "1.0.2";
        if (complete) {
            span *= 0.9;
            continue;
        }
        ++kills;

        ASSERT_EQ(Wait(Start()), 'c');
        ASSERT_EQ(Deployment::Mismatches(installed, latest), "");
        ASSERT_EQ(Directory::ListFiles(installed), names);
    }
}

INSTANTIATE_TEST_SUITE_P(, KilledLauncher, testing::Range(0, kSeries));

}  // namespace
}  // namespace Testing
