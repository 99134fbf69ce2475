#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <thread>

#include "app/launcher/AppLauncher.h"
#include "bindings/LuaBinder.h"
#include "core/VirtualFilePackage.h"
#include "core/utility/Checksums.h"
#include "engine/base/LogListeners.h"
#include "support/Deployment.h"
#include "support/EngineTest.h"
#include "support/Nginx.h"

namespace Testing {

/// Set in a started host only: it ends at once after a rename for which this holds, as a kill at that instant would.
std::function<bool(std::string_view from, std::string_view to)> g_killAfterRename;
constexpr int kKilled = 9;

}  // namespace Testing

// Every file is put in place by a rename, so this sees each moment at which a kill leaves something new on disk.
extern "C" int rename(const char* from, const char* to) {
    const int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (result == 0 && Testing::g_killAfterRename && Testing::g_killAfterRename(from, to)) _exit(Testing::kKilled);
    return result;
}

namespace Testing {
namespace {

using Clock = std::chrono::steady_clock;
using KillAfter = std::function<bool(std::string_view from, std::string_view to)>;

constexpr int kSeries = 10;
constexpr int kKillsInASeries = 10;
constexpr int kFileCount = 12;
constexpr std::string_view kDownloadsFinished = "BackgroundDownloadProc:download Finished!!";

/// Every `step`th file, filled with `letter`.
Resources MakeFiles(char letter, int step) {
    Resources files = {
        {"lua64/main.lua",
         fmt::format("local ffi = require 'ffi' ffi.cdef 'void _exit(int);' ffi.C._exit({})", int{letter})}};
    for (int i = 0; i < kFileCount; i += step) files[fmt::format("{}/{}", i % 3, i)] = std::string(100'000 + i, letter);
    return files;
}

/// Hosts without their screen, which would take most of the time, each in a process of its own.
class KilledHost {
protected:
    /// Gives the letter that "main" wrote, once the background downloads have finished too when `waitForDownloads`,
    /// or kKilled.
    char RunHost(const KillAfter& killAfter = {}, bool waitForDownloads = false) const {
        return Wait(Start(killAfter, waitForDownloads));
    }

    pid_t Start(const KillAfter& killAfter = {}, bool waitForDownloads = false) const {
        File::Delete(_folder / "ran");
        if (const pid_t child = fork()) return child;
        alarm(120);
        if (chdir(_folder.path().c_str()) != 0) _exit(1);
        static std::atomic<bool> downloadsFinished = false;
        Log::SetSink([errorsEnd = _errorsEnd](LogType type, std::string_view message, std::string_view) {
            if (message == kDownloadsFinished) downloadsFinished = true;
            if (type < LogType::Error) return;
            fmt::print(stderr, "{}\n", message);
            if (errorsEnd || type == LogType::Exception) _exit(1);
        });
        Engine engine({.packagePath = _folder / "package",
                       .dataPath = _folder / "data",
                       .settings = {{"Version", _version}},
                       .headless = true,
                       .fixedFrameTime = 0.02});
        Tavlo::InstallHost();
        Spawn<Tavlo::AppLauncher>();
        g_killAfterRename = killAfter;
        for (;;) {
            engine.Step(0.02);
            if (File::Exists("ran") && (!waitForDownloads || downloadsFinished)) _exit(File::ReadAllText("ran").at(0));
        }
    }

    /// The letter of the "main" that ended the process.
    static char Wait(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return static_cast<char>(WIFEXITED(status) ? WEXITSTATUS(status) : '-');
    }

    std::string Installed(std::string_view name = "") const {
        return Path::Combine(_folder / "data/RuntimeFiles", name);
    }
    /// All but the download folder, which the next update empties; a start that completes a staged chain fetches no
    /// patch list there.
    std::vector<std::string> InstalledNames() const {
        std::vector<std::string> names = Directory::ListFiles(Installed());
        std::erase_if(names, [](const std::string& name) {
            return name.starts_with("download/") && !name.starts_with("download/unpacked");
        });
        return names;
    }
    std::string Recorded() const {
        return Tavlo::SimpleConfig::ReadString(Installed("config.ini"), "ResourceVersion", "");
    }

    TempFolder _folder;
    /// Otherwise they are only shown.
    bool _errorsEnd = true;
    /// That of the application that is installed.
    std::string _version = "1.0.0";
};

/// The parameter numbers a series of kills. In every other one the update comes as patches.
class KilledLauncher : public KilledHost, public testing::TestWithParam<int> {};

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

    const std::string installed = Installed();
    const auto start = Clock::now();
    ASSERT_EQ(Wait(Start()), 'c');
    std::chrono::duration<double> span = Clock::now() - start;
    const std::vector<std::string> names = InstalledNames();

    std::mt19937 random(GetParam());
    for (int kills = 0; kills < kKillsInASeries;) {
        Directory::Delete(_folder / "data");
        const pid_t child = Start();
        std::this_thread::sleep_for(span * std::uniform_real_distribution()(random));
        kill(child, SIGKILL);
        Wait(child);
        // Only a kill that came before the update was complete counts, and one that came later improves the aim.
        const bool complete = Recorded() == "1.0.2";
        if (complete) {
            span *= 0.9;
            continue;
        }
        ++kills;

        ASSERT_EQ(Wait(Start()), 'c');
        ASSERT_EQ(Deployment::Mismatches(installed, latest), "");
        ASSERT_EQ(InstalledNames(), names);
    }
}

INSTANTIATE_TEST_SUITE_P(, KilledLauncher, testing::Range(0, kSeries));

/// One version of the resources: scripts whose "main" writes their letter, and three other files.
struct Release {
    std::string version;
    char scripts;
    Resources files;
};

Release MakeRelease(std::string version, char scripts, std::string x, std::string y) {
    // Large enough for a micro-client's launcher to fetch it; the other files are left to the background.
    const std::string main = fmt::format("local file = io.open('ran', 'w') file:write('{}') file:close()", scripts);
    const Morvex::Bytes package = Tavlo::VirtualFilePackage::Build(
        {{"lua64/main.lua", ToBytes(main)}, {"padding", Morvex::Bytes(600'000, static_cast<uint8_t>(scripts))}});
    return {std::move(version),
            scripts,
            {{"lua.pak", std::string(AsText(package))}, {"ui/x.ab", x}, {"ui/y.ab", y}, {"z.db", "z"}}};
}

/// The files of `to` that `from` does not have as they are.
Resources Changes(const Release& from, const Release& to) {
    Resources changed;
    for (const auto& [name, content] : to.files) {
        if (from.files.at(name) != content) changed[name] = content;
    }
    return changed;
}

const Release kInstalled = MakeRelease("1.0.0", 'a', "x0", "y0");
const Release kReleased = MakeRelease("1.0.1", 'b', "x1", "y1");
const Release kLower = MakeRelease("0.9.0", 'l', "x0", "y9");
const Release kNamedOtherwise = MakeRelease("1.0.1b", 'a', "x0", "yn");
// The scripts and one file of 1.0.0 come back.
const Release kLater = {
    "1.0.2", 'a', {{"lua.pak", kInstalled.files.at("lua.pak")}, {"ui/x.ab", "x0"}, {"ui/y.ab", "y2"}, {"z.db", "z"}}};

enum class Way { Scatter, Zip, Background };
const char* const kWayNames[] = {"scatter", "zip", "background"};

class KilledUpdate : public KilledHost, public testing::Test {
protected:
    // Some answers of the server are errors, such as a version that is not three numbers in zip mode.
    KilledUpdate() { _errorsEnd = false; }

    void Install(Way way, const Release& installed = kInstalled) {
        const char* settings[] = {"", "UseZipPatch = true",
                                  "UseMicroClient = true\nMicroClientBackgroundDownload = true"};
        Deployment::WritePackage(
            _folder, installed.version, installed.files,
            fmt::format("Update = true\nVersionBaseUrl = {}\n{}", _server.Url(), settings[static_cast<int>(way)]));
        Publish(installed);
        ASSERT_EQ(RunHost({}, way == Way::Background), 'a');
    }

    void Publish(const Release& release) {
        Deployment::Publish(_server.root, _server.Url(), release.version, release.files);
    }

    /// Each entry of the installed list has the release's text.
    std::string UnlikeEntries(const Release& release) const {
        const Tavlo::ResourceFileList list(Installed("filelist.txt"));
        std::string names;
        for (const auto& [name, content] : release.files) {
            const Tavlo::ResourceFileInfo* listed = list.FindItem(name);
            if (!listed || listed->crc32 != fmt::format("{:x}", Tavlo::Utility::GetCRC32(content))) names += name + " ";
        }
        return names;
    }

    Nginx _server;
};

/// A kill after the file that a path ends with has been put in place, or after the first file of a staged chain has.
KillAfter KillAfterInstalling(std::string_view name) {
    return [name = std::string(name)](std::string_view from, std::string_view to) {
        constexpr std::string_view kStaged = "/download/unpacked/";
        const bool fromStaging = from.find(kStaged) != from.npos && to.find(kStaged) == to.npos;
        return name.empty() ? fromStaging : !fromStaging && to.ends_with("/RuntimeFiles/" + name);
    };
}

TEST_F(KilledUpdate, EachNextStartRunsOneWholeVersionAndRecordsIt) {
    const struct {
        Way way;
        std::string killedAfter;  // empty: the first file that is moved out of a staged chain
        const Release& answer;
        const Release& expected;
    } kCases[] = {
        {Way::Scatter, "lua.pak", kReleased, kReleased},
        {Way::Scatter, "lua.pak", kInstalled, kInstalled},  // withdrawn
        {Way::Scatter, "lua.pak", kLower, kLower},
        {Way::Scatter, "lua.pak", kNamedOtherwise, kNamedOtherwise},
        {Way::Scatter, "lua.pak", kLater, kLater},
        {Way::Scatter, "ui/x.ab", kInstalled, kInstalled},
        {Way::Scatter, "ui/x.ab", kLater, kLater},
        // Here a version is three numbers, and none that is not above the installed one is followed.
        {Way::Zip, "", kReleased, kReleased},
        {Way::Zip, "", kInstalled, kReleased},
        {Way::Zip, "", kLower, kReleased},
        {Way::Zip, "", kNamedOtherwise, kReleased},
        {Way::Zip, "", kLater, kLater},
        {Way::Background, "ui/x.ab", kReleased, kReleased},
        {Way::Background, "ui/x.ab", kInstalled, kInstalled},
        {Way::Background, "ui/x.ab", kLower, kLower},
        {Way::Background, "ui/x.ab", kNamedOtherwise, kNamedOtherwise},
        {Way::Background, "ui/x.ab", kLater, kLater},
    };
    for (const auto& [way, killedAfter, answer, expected] : kCases) {
        SCOPED_TRACE(
            fmt::format("{}, killed after {}, then {}", kWayNames[static_cast<int>(way)], killedAfter, answer.version));
        Directory::Delete(_folder.path());
        Directory::Delete(_server.root.path());
        ASSERT_NO_FATAL_FAILURE(Install(way));

        Publish(kReleased);
        Deployment::PublishPatch(_server.root, "1.0.0", "1.0.1", Changes(kInstalled, kReleased));
        ASSERT_EQ(RunHost(KillAfterInstalling(killedAfter), way == Way::Background), kKilled);

        Publish(answer);
        // As docs/updates.md says to publish a release: a patch from each version that clients may have.
        if (&answer == &kLater) {
            Deployment::PublishPatch(_server.root, "1.0.0", "1.0.2", Changes(kInstalled, kLater));
            Deployment::PublishPatch(_server.root, "1.0.1", "1.0.2", Changes(kReleased, kLater));
        }
        EXPECT_EQ(RunHost({}, way == Way::Background), expected.scripts);
        EXPECT_EQ(Deployment::Mismatches(Installed(), expected.files), "");
        EXPECT_EQ(Recorded(), expected.version);
        if (way != Way::Zip) EXPECT_EQ(UnlikeEntries(expected), "");
    }
}

TEST_F(KilledUpdate, ANewlyInstalledApplicationReplacesAStagedChainThoughItsExtractionIsKilled) {
    ASSERT_NO_FATAL_FAILURE(Install(Way::Zip));
    Publish(kReleased);
    Deployment::PublishPatch(_server.root, "1.0.0", "1.0.1", Changes(kInstalled, kReleased));
    ASSERT_EQ(RunHost(KillAfterInstalling("")), kKilled);

    // The server still names 1.0.1, which is below the new application's own resources.
    const Release application = MakeRelease("2.0.0", 'p', "x2", "y2");
    Deployment::WritePackage(_folder, application.version, application.files,
                             fmt::format("Update = true\nVersionBaseUrl = {}\nUseZipPatch = true", _server.Url()));
    _version = application.version;
    ASSERT_EQ(RunHost(KillAfterInstalling("lua.pak")), kKilled);
    EXPECT_EQ(RunHost(), 'p');
    EXPECT_EQ(Deployment::Mismatches(Installed(), application.files), "");
    EXPECT_EQ(Recorded(), "2.0.0");
}

/// The release with `count` more files, filled with `letter`.
Release WithMany(Release release, char letter, int count) {
    for (int i = 0; i < count; ++i)
        release.files[fmt::format("many/{}/{}.ab", i % 30, i)] = std::string(2000 + i, letter);
    return release;
}

/// The parameter is the way of updating. Kills come at random moments of a large update, each followed by another
/// answer.
class RandomlyKilledUpdate : public KilledUpdate, public testing::WithParamInterface<Way> {};

TEST_P(RandomlyKilledUpdate, EachNextStartRunsOneWholeVersionAndRecordsIt) {
    constexpr int kKillsForEachAnswer = 2, kManyFiles = 300;
    const Way way = GetParam();
    const Release installed = WithMany(kInstalled, 'a', kManyFiles), released = WithMany(kReleased, 'b', kManyFiles);
    Release later = WithMany(kLater, 'c', kManyFiles / 2);
    for (int i = kManyFiles / 2; i < kManyFiles; ++i) {
        const std::string name = fmt::format("many/{}/{}.ab", i % 30, i);
        later.files[name] = installed.files.at(name);
    }
    const Release answers[] = {released, installed, WithMany(kLower, 'l', kManyFiles),
                               WithMany(kNamedOtherwise, 'n', kManyFiles), later};
    const auto byVersion = [&](const std::string& version) -> const Release* {
        for (const Release& release : answers) {
            if (release.version == version) return &release;
        }
        return nullptr;
    };
    const bool background = way == Way::Background;
    ASSERT_NO_FATAL_FAILURE(Install(way, installed));
    OutputOf({"cp", "-a", _folder / "data", _folder / "installed"});

    const auto release = [&] {
        Directory::Delete(_server.root.path());
        Publish(released);
        Deployment::PublishPatch(_server.root, "1.0.0", "1.0.1", Changes(installed, released));
    };
    release();
    const auto start = Clock::now();
    ASSERT_EQ(RunHost({}, background), 'b');
    const std::chrono::duration<double> span = Clock::now() - start;

    std::mt19937 random(static_cast<int>(way));
    std::map<std::string, std::map<std::string, int>> ran;  // by answer, then by the version that ran
    int mixedKills = 0;                                     // that left files of both versions
    for (int kill = 0; kill < kKillsForEachAnswer * std::ssize(answers); ++kill) {
        const Release& answer = answers[kill % std::ssize(answers)];
        SCOPED_TRACE(fmt::format("kill {}, then {}", kill, answer.version));
        Directory::Delete(_folder / "data");
        OutputOf({"cp", "-a", _folder / "installed", _folder / "data"});
        release();
        const pid_t child = Start({}, background);
        std::this_thread::sleep_for(span * std::uniform_real_distribution()(random));
        ::kill(child, SIGKILL);
        Wait(child);
        const bool mixed = !Deployment::Mismatches(Installed(), installed.files).empty() &&
                           !Deployment::Mismatches(Installed(), released.files).empty();
        mixedKills += mixed;

        Publish(answer);
        if (&answer == &answers[4]) {
            Deployment::PublishPatch(_server.root, "1.0.0", "1.0.2", Changes(installed, later));
            Deployment::PublishPatch(_server.root, "1.0.1", "1.0.2", Changes(released, later));
        }
        const char scripts = RunHost({}, background);
        const Release* recorded = byVersion(Recorded());
        ASSERT_TRUE(recorded) << Recorded();
        ++ran[answer.version][recorded->version];
        EXPECT_EQ(scripts, recorded->scripts);
        EXPECT_EQ(Deployment::Mismatches(Installed(), recorded->files), "");
        if (way != Way::Zip) EXPECT_EQ(recorded, &answer);
        if (way != Way::Zip) EXPECT_EQ(UnlikeEntries(answer), "");
    }
    fmt::print("{}: {} of the kills left files of both versions\n", kWayNames[static_cast<int>(way)], mixedKills);
    for (const auto& [answer, versions] : ran) {
        for (const auto& [version, count] : versions)
            fmt::print("{}: then {}, {} started {} times\n", kWayNames[static_cast<int>(way)], answer, version, count);
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomlyKilledUpdate, testing::Values(Way::Scatter, Way::Zip, Way::Background));

}  // namespace
}  // namespace Testing
