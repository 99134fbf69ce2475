#include <chrono>
#include <csignal>
#include <thread>

#include "MediaTest.h"
#include "engine/video/MediaBudget.h"
#include "engine/video/MediaProcess.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

/// The sound players, as a hostile server could feed them.
class MediaCapsTest : public MediaTest {
protected:
    MediaCapsTest() {
        Start();
        RunLua(R"(
            sound = Widget(Tavlo.RemoteSoundPlayer)
            sound.downloadFinishedCallback, sound.playFinishedCallback = Record("loaded"), Record("played")
            music = Tavlo.RemoteMusicPlayer.Instance
            music.downloadFinishedCallback = Record("loaded"))");
    }

    /// Has the player take the file from the server, and gives what it reported.
    std::string Load(std::string_view player, const std::string& path) {
        const std::string name = "/" + Path::GetFileName(path);
        server.Answer(name, {{.body = std::string(AsText(File::ReadAllBytes(path)))}});
        RunLua(fmt::format(R"(calls = {{}} {}:Play("{}"))", player, server.Url(name)));
        EXPECT_TRUE(AwaitCall("loaded")) << path;
        return Calls("loaded");
    }

    ScriptedServer server;
};

TEST_F(MediaCapsTest, TheSoundOfFilesWhosePartsAddUpTooMuchPlaysInLittleMemoryOrIsRefusedInWords) {
    const std::vector<std::string> paths = MakeCostlyMedia(folder.path());
    for (const std::string_view player : {"sound", "music"}) {
        for (const std::string& path : paths) {
            const PeakMemory peak;
            const bool isRefused = path.ends_with(".mp4");
            EXPECT_THAT(Load(player, path), testing::StartsWith(isRefused ? "(false,0" : "(true,1"))
                << player << " " << path;
            EXPECT_LT(peak.megabytes(), 200) << player << " " << path;
            EXPECT_EQ(TakeLogged(LogType::Error, "RemoteAudioPlayer:The file's tracks declare 9100044 samples"),
                      isRefused ? 1 : 0);
        }
    }
    RunLua("music:Stop()");
}

TEST_F(MediaCapsTest, FilesThatTakeTheirReaderPastItsLimitOrItsTimeAreRefusedInWordsInLittleMemory) {
    const std::vector<std::string> paths = MakeHostileMedia(folder.path());
    const std::string limit = "RemoteAudioPlayer:The file takes more than the 32 MB that its reader may use";
    const std::string slow = "RemoteAudioPlayer:The file took too long to read";
    // The names take time, and under a sanitizer much memory too: either ends their reader.
    const std::vector<std::string> causes[] = {{limit}, {limit},       {limit},      {limit},
                                               {limit}, {slow, limit}, {slow, limit}};
    for (size_t i = 0; i < paths.size(); ++i) {
        const PeakMemory peak;
        EXPECT_EQ(Load("sound", paths[i]), "(false,0)") << paths[i];
        int refusals = 0;
        for (const std::string& cause : causes[i]) refusals += TakeLogged(LogType::Error, cause);
        EXPECT_EQ(refusals, 1) << paths[i];
        // With the server's copy of the file, and the readers' own memory: before, up to 1,210 MB, or a minute of
        // reading the names.
        EXPECT_LT(peak.megabytes(), 250 + PeakMemory::kSanitizerMegabytes) << paths[i];
    }
}

TEST_F(MediaCapsTest, StoppingOrQuittingEndsTheReaderAtOnce) {
    const std::string slow = MakeHostileMedia(folder.path()).back();
    const std::string name = "/" + Path::GetFileName(slow);
    server.Answer(name, {{.body = std::string(AsText(File::ReadAllBytes(slow)))}});
    for (const bool quits : {false, true}) {
        RunLua(fmt::format(R"(sound:Play("{}"))", server.Url(name)));
        ASSERT_TRUE(StepUntil([] { return !MediaProcess::Running().empty(); }));
        const std::vector<int> readers = MediaProcess::Running();
        if (quits) {
            Restart();
        } else {
            RunLua("sound:Stop()");
        }
        // Killed at once, and reaped by the thread that read from it.
        EXPECT_TRUE(StepUntil([] { return MediaProcess::Running().empty(); }));
        for (const int pid : readers) EXPECT_NE(::kill(pid, 0), 0);
        if (!quits) EXPECT_EQ(Calls("loaded"), "");
    }
}

TEST_F(MediaCapsTest, FiveSoundsHeldWholeKeepWithinTheMediasBudget) {
    // Each is decoded whole, just short of the most that is: a minute and a half of 48 kHz stereo.
    const std::string ogg = MakeMedia(folder / "long.ogg", "-f lavfi -i sine=600:r=48000 -ac 2 -t 87 -c:a libvorbis");
    const std::string body(AsText(File::ReadAllBytes(ogg)));
    const PeakMemory peak;
    RunLua("players = {}");
    for (int i = 0; i < 5; ++i) {
        const std::string name = fmt::format("/long{}.ogg", i);
        server.Answer(name, {{.body = body}});
        RunLua(fmt::format(R"(local player = Widget(Tavlo.RemoteSoundPlayer)
            player.downloadFinishedCallback = Record("each") players[{}] = player player:Play("{}"))",
                           i + 1, server.Url(name)));
        ASSERT_TRUE(StepUntil([&] { return std::ranges::count(Calls("each"), '(') == i + 1; }));
    }
    EXPECT_EQ(Calls("each"), "(true,87)(true,87)(true,87)(true,87)(true,87)");
    // The fifth would pass the budget whole, and streams from its cached file: before, 458 to 491 MB.
    EXPECT_LT(peak.megabytes(), MediaBudget::kMegabytes + PeakMemory::kSanitizerMegabytes);
}

TEST_F(MediaCapsTest, SoundsStartedInOneFrameAllPlayToTheirEndWithinTheMediasBudget) {
    // Long enough to be streamed from the cache, and short enough to be held whole, though not all five.
    const std::string mp3 = MakeMedia(folder / "long.mp3", "-f lavfi -i sine=600:r=48000 -ac 2 -t 100 -c:a libmp3lame");
    const std::string ogg = MakeMedia(folder / "long.ogg", "-f lavfi -i sine=600:r=48000 -ac 2 -t 87 -c:a libvorbis");
    const struct {
        std::string path;
        int players;
        bool streamed;
    } kCases[] = {{mp3, 6, true}, {ogg, 5, false}};
    int served = 0;
    for (const auto& [path, count, streamed] : kCases) {
        const std::string body(AsText(File::ReadAllBytes(path)));
        for (int run = 0; run < 3; ++run) {
            const PeakMemory peak;
            // All in one frame, each from a URL of its own, as a page of a few players does.
            std::string script = "calls = {} players = {}";
            for (int i = 0; i < count; ++i) {
                const std::string name = fmt::format("/sound{}{}", served++, Path::GetExtension(path));
                server.Answer(name, {{.body = body}});
                script += fmt::format(R"( do local player = Widget(Tavlo.RemoteSoundPlayer)
                    player.downloadFinishedCallback, player.playFinishedCallback = Record("loaded"), Record("played")
                    players[{}] = player player:Play("{}") end)",
                                      i + 1, server.Url(name));
            }
            RunLua(script);
            // Frames of a tenth of a second, each given a moment for the readers.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
            while (std::ranges::count(Calls("played"), '(') < count && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Step(1, 0.1);
            }
            const std::string loaded = Calls("loaded");
            EXPECT_EQ(std::ranges::count(loaded, '('), count) << path << " run " << run;
            EXPECT_EQ(loaded.find("false"), std::string::npos) << loaded;
            EXPECT_EQ(std::ranges::count(Calls("played"), '('), count) << path << " run " << run;
            EXPECT_EQ(TakeLogged(LogType::Warning, "breaks off"), 0);
            // A streamed sound that has played holds no room until it plays again.
            if (streamed) EXPECT_EQ(MediaBudget::taken(), 0) << path;
            // Before, two of six MP3s stayed at their start for good, and two of five Oggs were refused in a run of
            // three.
            EXPECT_LT(peak.megabytes(), MediaBudget::kMegabytes + PeakMemory::kSanitizerMegabytes) << path;
            RunLua("for _, player in ipairs(players) do Morvex.Object.Destroy(player.gameObject) end");
            Step(2);
        }
    }
}

TEST_F(MediaCapsTest, ASoundThatTheBudgetHasNoRoomForIsRefusedBeforeItIsLoaded) {
    const std::string path = MakeTone(folder / "a.ogg", 2);
    // What a sound's readers and what they queue take, all but a little.
    const MediaBudget::Share rest =
        MediaBudget::Take((MediaBudget::kMegabytes << 20) - MediaBudget::taken() - (16 << 20));
    EXPECT_EQ(Load("sound", path), "(false,0)");
    EXPECT_EQ(TakeLogged(LogType::Error, "RemoteAudioPlayer:The media playing now leave less than the 20 MB"), 1);
    Step(10);
    EXPECT_EQ(Calls("played"), "");
}

TEST_F(MediaCapsTest, AFileOfAKindThatIsNotPlayedIsNamedInTheLog) {
    for (const char* kind : {"aiff", "caf", "flv", "mpg", "wma", "wmv"}) {
        const std::string path = MakeTone(folder / fmt::format("a.{}", kind), 0.2);
        EXPECT_EQ(Load("sound", path), "(false,0)");
        EXPECT_EQ(TakeLogged(LogType::Error, "RemoteAudioPlayer:Files of the kind"), 1) << kind;
    }
}

}  // namespace
}  // namespace Testing
