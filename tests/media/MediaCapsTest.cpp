#include "MediaTest.h"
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

TEST_F(MediaCapsTest, AFileOfAKindThatIsNotPlayedIsNamedInTheLog) {
    for (const char* kind : {"aiff", "caf", "flv", "mpg", "wma", "wmv"}) {
        const std::string path = MakeTone(folder / fmt::format("a.{}", kind), 0.2);
        EXPECT_EQ(Load("sound", path), "(false,0)");
        EXPECT_EQ(TakeLogged(LogType::Error, "RemoteAudioPlayer:Files of the kind"), 1) << kind;
    }
}

}  // namespace
}  // namespace Testing
