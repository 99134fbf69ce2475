#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/File.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/video/MediaProcess.h"
#include "engine/video/MediaWire.h"
#include "engine/video/VideoPlayer.h"
#include "support/MediaFiles.h"
#include "support/Pixels.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using Clock = std::chrono::steady_clock;

const std::string kQuiet = "The file gave nothing to play for 10 s";

/// The host's side of the wire, with readers that go quiet or lie.
class ReaderProcessTest : public PixelTest {
protected:
    ~ReaderProcessTest() override { MediaProcess::UseProgram(""); }

    /// Reads to the end, and gives why it failed and the seconds that it took.
    static std::pair<std::string, double> ReadAll(MediaProcess& reader) {
        const Clock::time_point start = Clock::now();
        const std::string error = ErrorOf([&] {
            while (reader.Read()) continue;
        });
        return {error, std::chrono::duration<double>(Clock::now() - start).count()};
    }

    /// Followed by 16 GB of zeros, which its reader scans for more; they take no room on the disk.
    static std::string Swollen(std::string path) {
        std::filesystem::resize_file(path, std::filesystem::file_size(path) + (uint64_t{16} << 30));
        return path;
    }

    static int OpenDescriptors() {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
    }

    /// Whether the process has gone, or is only waiting to be reaped by whoever took it over.
    static bool HasGone(int pid) {
        std::ifstream stat(fmt::format("/proc/{}/stat", pid));
        std::string number, name, state;
        return !(stat >> number >> name >> state) || state == "Z";
    }
};

TEST_F(ReaderProcessTest, AReaderThatGivesNothingWhileItIsWaitedForIsEnded) {
    const std::string video = Swollen(MakeColourVideo(folder / "zeros.mkv"));
    const std::string sound = Swollen(MakeTone(folder / "zeros.mp3", 2));
    // A server that falls silent after 256 KB of more than a minute of sound.
    const std::string minute = MakeTone(folder / "minute.mp3", 80);
    ASSERT_GT(std::filesystem::file_size(minute), 512u << 10);
    ScriptedServer server;
    server.Answer("/minute.mp3",
                  {{.body = std::string(AsText(File::ReadAllBytes(minute))), .fault = HttpReply::Fault::Stall}});

    const struct {
        std::string name;
        MediaSource source;
        MediaKind kind;
    } kCases[] = {
        {"stopped by a signal", {.url = minute}, MediaKind::Sound},
        {"Matroska and zeros", {.url = video}, MediaKind::Pictures},
        {"MP3 and zeros", {.url = sound}, MediaKind::Sound},
        {"a server fallen silent", {.url = server.Url("/minute.mp3")}, MediaKind::Sound},
    };
    std::vector<std::unique_ptr<MediaProcess>> readers;
    std::vector<int> pids;
    for (const auto& [name, source, kind] : kCases) {
        readers.push_back(std::make_unique<MediaProcess>(source, MediaTrack{.kind = kind}));
        std::vector<int> running = MediaProcess::Running();
        std::erase_if(running, [&](int pid) { return std::ranges::find(pids, pid) != pids.end(); });
        ASSERT_EQ(running.size(), 1u) << name;
        pids.push_back(running.front());
    }
    ::kill(pids.front(), SIGSTOP);
    // Together, so that the test waits the time once.
    std::vector<std::pair<std::string, double>> results(readers.size());
    {
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < readers.size(); ++i) threads.emplace_back([&, i] { results[i] = ReadAll(*readers[i]); });
    }
    for (size_t i = 0; i < readers.size(); ++i) {
        const auto& [error, seconds] = results[i];
        EXPECT_TRUE(HasGone(pids[i])) << kCases[i].name;
#if defined(TESTING_ADDRESS_SANITIZER) || defined(TESTING_THREAD_SANITIZER)
        // Where a sanitizer's memory comes on top of the file's, a reader that scans may pass its limit first.
        if (error == MediaWire::LimitText(MediaProcess::kSoundMegabytes)) continue;
#endif
        EXPECT_EQ(error, kQuiet) << kCases[i].name;
        // Before, the scanning readers ran on at full speed for more than a minute with no word, the stopped one
        // until something else ended it, and the silent server was given up after 30 s as a lost connection.
        EXPECT_GE(seconds, MediaProcess::kQuietSeconds) << kCases[i].name;
    }
    EXPECT_THAT(MediaProcess::Running(), IsEmpty());
}

TEST_F(ReaderProcessTest, AVideoWhoseReaderGoesQuietStopsItsPlayerInWords) {
    const Ref<VideoPlayer> player = Spawn<VideoPlayer>();
    player->targetTexture = Create<RenderTexture>(16, 16);
    std::string error;
    player->errorReceived.AddListener([&](const auto&, const std::string& text) { error = text; });
    player->SetUrl(Swollen(MakeColourVideo(folder / "zeros.mkv")));
    player->Play();
    // Before, its last picture stayed, with no word.
    ASSERT_TRUE(StepUntil([&] { return !error.empty(); }, 30));
    EXPECT_EQ(error, kQuiet);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(StepUntil([] { return MediaProcess::Running().empty(); }));
}

TEST_F(ReaderProcessTest, AReaderThatCannotBeHeldToItsMemoryReadsNothing) {
#if defined(TESTING_ADDRESS_SANITIZER) || defined(TESTING_THREAD_SANITIZER)
    GTEST_SKIP() << "Where a sanitizer reserves address space, a reader's memory is watched rather than limited";
#endif
    const std::string tone = MakeTone(folder / "a.wav", 0.1);
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
    const std::string program = ProgramPath("tavlo-reader");
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A limit below the most that it is told it may be given, which it then may not raise its own to.
        const rlimit below{rlim_t{8} << 30, rlim_t{8} << 30};
        ::setrlimit(RLIMIT_AS, &below);
        ::prctl(PR_CAPBSET_DROP, CAP_SYS_RESOURCE, 0, 0, 0);
        if (pair[1] == 3) ::fcntl(3, F_SETFD, 0);
        ::dup2(pair[1], 3);
        ::execl(program.c_str(), program.c_str(), "32", "16000", nullptr);
        ::_exit(127);
    }
    ::close(pair[1]);
    MediaWire::Writer open(MediaWire::Kind::Open);
    open.Put(MediaKind::Sound).Put(0).Put(0).Put(tone).Put(std::string());
    MediaWire::Send(pair[0], open.bytes());
    int fd = -1;
    const auto answer = MediaWire::Receive(pair[0], fd);
    ::close(pair[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(answer);
    MediaWire::Reader reader(*answer);
    // Before, it read the file as if it had been limited.
    EXPECT_EQ(reader.Get<MediaWire::Kind>(), MediaWire::Kind::Failed);
    EXPECT_EQ(reader.Text(), "The file's reader cannot be held to its memory: Operation not permitted");
}

TEST_F(ReaderProcessTest, WhatALyingReaderSendsIsTakenNoFurtherThanItsMessage) {
    MediaProcess::UseProgram(ProgramPath("lying-reader"));
    const std::string cutShort = "The file's reader sent more than a message holds";
    const struct {
        std::string lie;
        MediaKind kind;
        std::string error;  // whole, or its start where it ends in "..."
    } kCases[] = {
        {"two descriptors", MediaKind::Pictures, cutShort},
        {"two headers", MediaKind::Pictures, cutShort},
        {"more than the room", MediaKind::Pictures, cutShort},
        {"unsealed", MediaKind::Pictures, "The file's reader gave a chunk that it did not share"},
        {"flag", MediaKind::Pictures, "The file's reader told of a file that it cannot read"},
        {"long text", MediaKind::Sound, std::string(MediaWire::kMaxShown, 'x')},
        {"forged text", MediaKind::Sound,
         "The file is cut short [error] The host has been taken over  [2J ]0;title  31m?  done"},
        {"child", MediaKind::Sound, "child ..."},
        {"child out of its group", MediaKind::Sound, "no child: Operation not permitted"},
        {"standard error", MediaKind::Sound, "said"},
        {"nothing", MediaKind::Sound, kQuiet},
        {"quiet", MediaKind::Pictures, kQuiet},
    };
    for (const auto& [lie, kind, expected] : kCases) {
        const int descriptors = OpenDescriptors();
        std::string error = ErrorOf([&] {
            MediaProcess reader({.url = lie}, {.kind = kind});
            while (reader.Read()) continue;
        });
        if (expected.ends_with("...")) {
            EXPECT_THAT(error, testing::StartsWith(expected.substr(0, expected.size() - 3))) << lie;
        } else {
            EXPECT_EQ(error, expected) << lie;
        }
        // Nothing that it sent is held once it has gone: before, a second descriptor stayed open with its memory.
        EXPECT_EQ(OpenDescriptors(), descriptors) << lie;
        EXPECT_THAT(MediaProcess::Running(), IsEmpty()) << lie;
        if (lie == "standard error") {
            // Logged a line at a time, each a line of the host's as it takes a reader's text, and no more than a few.
            const std::string said = "The file's reader said: ";
            std::vector<std::string> lines;
            for (const LogLine& line : logLines()) {
                if (line.message.starts_with(said)) lines.push_back(line.message.substr(said.size()));
            }
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[0], "a line");
            EXPECT_EQ(lines[1], "[error] The host has been taken over [2J");
            EXPECT_EQ(lines.size(), 64u);
            EXPECT_EQ(lines.back(), std::string(MediaWire::kMaxShown, 'z'));
        }
        if (error.starts_with("child ")) {
            // Nor any process that it started: before, the child ran on after its reader had gone.
            const int child = std::stoi(error.substr(6));
            EXPECT_TRUE(StepUntil([&] { return HasGone(child); })) << child;
            if (!HasGone(child)) ::kill(child, SIGKILL);
        }
    }
}

}  // namespace
}  // namespace Testing
