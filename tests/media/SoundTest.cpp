/*
 * Plays sounds through the remote players and the sound manager, and checks them by their
 * callbacks, their log, the pitch and level heard, the files left in the cache and the peak of
 * memory. The remote tests share one short tagged MP3 on a scripted server, and go from there to
 * cached, damaged, endless and very long files. Scripts clear `calls` before a new round, since
 * recorded calls otherwise add up. Memory is measured from where a PeakMemory is made, so large
 * bodies are prepared before it. The manager's tests need no server: they play a tone from
 * installed content and count frames to check fades and pauses.
 */
#include <filesystem>

#include "MediaTest.h"
#include "core/utility/Checksums.h"
#include "engine/audio/AudioData.h"
#include "engine/video/MediaBudget.h"
#include "loading/AssetLoadManager.h"
#include "media/sound/SoundManager.h"
#include "support/Content.h"
#include "support/Nginx.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

/// The head of a WAV of 16-bit stereo at 48 kHz whose sound lasts for `dataBytes`, the most that a WAV can say.
std::string WavHead(uint32_t dataBytes = UINT32_MAX - 36) {
    // Takes the low `size` bytes as they lie in memory, which is the order that WAV asks for on a
    // little-endian machine.
    const auto word = [](uint32_t value, int size) { return std::string(reinterpret_cast<char*>(&value), size); };
    // The fields say PCM, 2 channels, 48,000 samples a second, 48,000 * 4 = 192,000 bytes a
    // second, 4 bytes for both channels' samples, and 16 bits. The RIFF size counts 36 bytes of
    // head besides the sound, so the default of UINT32_MAX - 36 brings it to exactly UINT32_MAX,
    // and one byte more would wrap it to zero.
    return "RIFF" + word(36 + dataBytes, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(2, 2) + word(48000, 4) +
           word(192000, 4) + word(4, 2) + word(16, 2) + "data" + word(dataBytes, 4);
}

/// What the files under `folder` take, if it is there.
uint64_t FolderBytes(const std::string& folder) {
    uint64_t bytes = 0;
    // Given an error code, the iterator of a folder that does not exist is simply at its end, and
    // the sum stays 0.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) bytes += entry.file_size(error);
    }
    return bytes;
}

// Serves one second of a 500 Hz tone as /a.mp3 and has the music player report to `calls`. The
// engine starts in the constructor, so a test that changes the server's answers or the cache does
// so while it runs, before it plays the URL.
class RemoteAudioTest : public MediaTest {
protected:
    RemoteAudioTest() {
        // An ID3v1 tag is the last 128 bytes of a file: "TAG", then a title of 30 bytes and
        // further fields, here filled with zeros. The title therefore arrives as "Hello" and 25
        // zeros, which is why the callbacks report a length of 30 and compare the first five
        // characters.
        std::string tag = "TAGHello";
        tag.resize(128);
        mp3 = std::string(AsText(File::ReadAllBytes(MakeTone(folder / "a.mp3", 1, 500)))) + tag;
        server.Answer("/a.mp3", {{.body = mp3}});
        Start();
        // The length is rounded, as an MP3's need not come out at exactly one second. On failure
        // there may be no info, and `info and` then passes nil on instead of raising an error.
        RunLua(fmt::format(R"(
            url = "{}"
            music = Tavlo.RemoteMusicPlayer.Instance
            music.downloadFinishedCallback = function(ok, length, info)
                Record("loaded")(ok, math.floor(length + 0.5), info and #info.Title)
            end
            music.playFinishedCallback = function(info) Record("played")(info.Title:sub(1, 5)) end)",
                           server.Url("/a.mp3")));
    }

    // A cached file is named by the CRC-32 of its URL, in the folder "music" for the music player
    // and "audios" for the sound player.
    std::string CachePath(std::string_view kind) {
        return RuntimeFile(fmt::format("cache/{}/{}", kind, Tavlo::Utility::GetCRC32(server.Url("/a.mp3"))));
    }

    ScriptedServer server;
    std::string mp3;
};

TEST_F(RemoteAudioTest, MusicIsHeardAndComesFromTheCacheTheSecondTime) {
    Ears ears;
    for (int round = 0; round < 2; ++round) {
        RunLua("calls = {} music:Play(url)");
        ASSERT_TRUE(AwaitCall("played", "(Hello)"));
        EXPECT_EQ(Calls("loaded"), "(true,1,30)");
        EXPECT_NEAR(ears.Take().hertz, 500, 10);
    }
    // One request for two rounds: the second was played from the cached copy, which must equal the
    // served file byte for byte, tag included.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(AsText(File::ReadAllBytes(CachePath("music"))) == mp3);

    // From 0.8 of about one second some 0.2 seconds are left, and 20 frames of a sixtieth of a
    // second make 0.33, enough to reach the end.
    RunLua("calls = {} music:PlayAtTime(0.8)");
    Step(20);
    EXPECT_EQ(Calls("played"), "(Hello)");
}

TEST_F(RemoteAudioTest, ACachedSoundThatTheBudgetHasNoRoomForStaysCached) {
    RunLua(R"(sound = Widget(Tavlo.RemoteSoundPlayer)
        sound.downloadFinishedCallback, sound.playFinishedCallback = Record("loaded"), Record("played")
        sound:Play(url))");
    // Playing it once puts the file in the cache, which the rest of the test relies on.
    ASSERT_TRUE(AwaitCall("played"));
    {
        // All but a little of what a sound's reader and what it queues take.
        const MediaBudget::Share rest =
            MediaBudget::Take((MediaBudget::kMegabytes << 20) - MediaBudget::taken() - (16 << 20));
        // `rest` leaves 16 MB of the budget free, and a sound needs 20. It is held to the end of
        // this block, so the refusal happens while the room is missing, and the later Play finds
        // it free again.
        RunLua("calls = {} sound:Play(url)");
        ASSERT_TRUE(AwaitCall("loaded"));
        EXPECT_EQ(Calls("loaded"), "(false,0)");
        EXPECT_EQ(TakeLogged(LogType::Error, "RemoteAudioPlayer:The media playing now leave less than"), 1);
    }
    // Before, the copy was taken for a damaged one: fetched again, refused again, and deleted.
    EXPECT_EQ(TakeLogged(LogType::Warning, "fetched again"), 0);
    // Still the one request from the start: a refusal for want of room must neither fetch the file
    // again nor delete it.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(AsText(File::ReadAllBytes(CachePath("audios"))) == mp3);
    RunLua("calls = {} sound:Play(url)");
    ASSERT_TRUE(AwaitCall("played"));
    EXPECT_EQ(Calls("loaded"), "(true,1)");
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(RemoteAudioTest, FilesThatDeclareTooMuchAreRefusedInLittleMemory) {
    RunLua(R"(sound = Widget(Tavlo.RemoteSoundPlayer) sound.downloadFinishedCallback = Record("loaded"))");
    for (const std::string& path : MakeSwollenMedia(folder.path())) {
        const std::string name = "/" + Path::GetFileName(path);
        server.Answer(name, {{.body = std::string(AsText(File::ReadAllBytes(path)))}});
        // Made after the file has been handed to the server, so that preparing the answer does not
        // count.
        const PeakMemory peak;
        RunLua(fmt::format(R"(calls = {{}} sound:Play("{}"))", server.Url(name)));
        ASSERT_TRUE(AwaitCall("loaded")) << name;
        // Only the tags are too large there, and the sound is whole.
        EXPECT_THAT(Calls("loaded"), testing::StartsWith(name == "/tags.wav" ? "(true," : "(false,0)")) << name;
        EXPECT_LT(peak.megabytes(), 200) << name;
    }
    // Counted for the whole loop together, since the log is not emptied between the files.
    EXPECT_EQ(TakeLogged(LogType::Error, "RemoteAudioPlayer:"), 3);
}

TEST_F(RemoteAudioTest, MusicOfThreeQuartersOfAnHourPlaysToItsEndInLittleMemory) {
    const std::string path =
        MakeMedia(folder / "long.flac", "-f lavfi -i anullsrc=r=48000:cl=stereo -t 2700 -c:a flac");
    server.Answer("/long.flac", {{.body = std::string(AsText(File::ReadAllBytes(path)))}});
    // Decoded to 16 bits, 2,700 seconds at 192,000 bytes a second are 518 MB, so a peak below the
    // limit at the end shows that the sound was never held whole.
    const PeakMemory peak;
    RunLua(fmt::format(R"(
        music.downloadFinishedCallback = Record("loaded")
        music.playFinishedCallback = Record("played")
        music:Play("{}"))",
                       server.Url("/long.flac")));
    ASSERT_TRUE(AwaitCall("loaded"));
    EXPECT_THAT(Calls("loaded"), testing::StartsWith("(true,2700,"));
    // Thirty frames are half a second, which the source's time must show.
    Step(30);
    EXPECT_TRUE(RunLua("return music.gameObject:GetComponent(Morvex.AudioSource).isPlaying") == "true");
    EXPECT_NEAR(std::stof(RunLua("return music.gameObject:GetComponent(Morvex.AudioSource).time")), 0.5f, 0.05f);
    // Skips to the last second, so that the end is reached without playing three quarters of an
    // hour.
    RunLua("music:PlayAtTime(2699)");
    ASSERT_TRUE(AwaitCall("played"));
    EXPECT_LT(peak.megabytes(), 200 + PeakMemory::kSanitizerMegabytes);
}

TEST_F(RemoteAudioTest, SoundsOfThreeQuartersOfAnHourPlayInOrderToTheirEnd) {
    // 8 kHz mono whose pitch rises steadily, so that what is heard tells where in the file it comes from.
    constexpr double kLength = 2700, kLowest = 200, kRise = 0.6;  // seconds, hertz, and hertz a second
    Nginx files;
    RunLua(R"(
        sound = Widget(Tavlo.RemoteSoundPlayer)
        for _, player in ipairs({music, sound}) do
            player.downloadFinishedCallback, player.playFinishedCallback = Record("loaded"), Record("played")
        end)");
    const struct {
        std::string name, codec, player;
    } kFiles[] = {{"long.wav", "pcm_s16le", "music"},
                  {"long.mp3", "libmp3lame", "sound"},
                  {"long.flac", "flac", "music"},
                  {"long.ogg", "libvorbis", "sound"}};
    for (const auto& [name, codec, player] : kFiles) {
        // The phase 200t + 0.6t²/2 rises by 200 + 0.6t hertz, from 200 at the start to 1,820 at
        // the end, well below the 4,000 that 8 kHz can carry. A heard pitch of 800 Hz thus comes
        // from second (800 - 200) / 0.6 = 1,000.
        MakeMedia(files.root / name, fmt::format("-f lavfi -i aevalsrc=sin(2*PI*({}*t+{}*t*t/2))/2:s=8000:d={} -c:a {}",
                                                 kLowest, kRise, kLength, codec));
        RunLua(fmt::format(R"(calls = {{}} {}:Play("{}"))", player, files.Url("/" + name)));
        ASSERT_TRUE(AwaitCall("loaded")) << name;
        EXPECT_THAT(Calls("loaded"), testing::StartsWith("(true,2700")) << name;

        // Each second that is heard, once it sounds, comes from where the player says it is: within the few seconds
        // of a pitch measured over a second, and of the mixer's converting 8 kHz a twentieth of a percent fast.
        const std::string source = player + ".gameObject:GetComponent(Morvex.AudioSource)";
        Ears ears;
        int seconds = 0;
        std::vector<std::string> misplaced;
        // The ten seconds to spare end the loop if the sound never reports its end, and the count
        // of seconds then fails the test.
        while (Calls("played").empty() && seconds < kLength + 10) {
            // Read before the frames are stepped. The pitch is measured over the whole second that
            // follows, so it belongs to the middle of it, `from` + 0.5.
            const double from = std::stod(RunLua("return " + source + ".time"));
            // Frames of a tenth of a second: long ones, and yet short beside what a streamed sound queues ahead.
            Step(10, 0.1);
            ++seconds;
            const Ears::Heard heard = ears.Take();
            // Silence has no pitch to place, and a source that has stopped during this second no
            // longer matches `from`.
            if (heard.level < 0.1f || RunLua("return " + source + ".isPlaying") != "true") continue;
            // Four seconds are 2.4 Hz. The mixer's twentieth of a percent alone shifts the 1,820
            // Hz at the end by 0.9 Hz, which reads as 1.5 seconds.
            if (const double at = (heard.hertz - kLowest) / kRise; std::abs(at - (from + 0.5)) > 4) {
                misplaced.push_back(fmt::format("{:.0f} s heard at {:.0f} s", at, from + 0.5));
            }
        }
        EXPECT_THAT(misplaced, IsEmpty()) << name;
        // Catches what the pitches cannot: a sound that ends early, or one that stalls and takes
        // longer than its length.
        EXPECT_NEAR(seconds, kLength, 3) << name;
    }
}

TEST_F(RemoteAudioTest, ALongSoundIsReadFromItsCachedFileAndNeverHeldInMemory) {
    // Ten minutes of 48 kHz stereo, 115 MB.
    Nginx files;
    // Served from a folder, as a body given to the scripted server would itself take 115 MB of
    // this process's memory.
    const std::string path = MakeMedia(files.root / "long.wav", "-f lavfi -i sine=f=500:r=48000:d=600 -ac 2");
    // The libraries of the web and of media are loaded first.
    RunLua("music:Play(url)");
    ASSERT_TRUE(AwaitCall("played"));
    const PeakMemory peak;
    Ears ears;
    RunLua(fmt::format(R"(
        calls = {{}}
        music.downloadFinishedCallback = Record("loaded")
        music:Play("{}"))",
                       files.Url("/long.wav")));
    ASSERT_TRUE(AwaitCall("loaded"));
    EXPECT_THAT(Calls("loaded"), testing::StartsWith("(true,600,"));
    // The copy in the cache is complete although the sound never passes through memory whole.
    EXPECT_EQ(File::Size(RuntimeFile(fmt::format("cache/music/{}", Tavlo::Utility::GetCRC32(files.Url("/long.wav"))))),
              File::Size(path));
    Step(10);
    EXPECT_NEAR(ears.Take().hertz, 500, 10);
    EXPECT_LT(peak.megabytes(), 60 + PeakMemory::kSanitizerMegabytes);
}

TEST_F(RemoteAudioTest, QuittingStopsTheCountOfALongSound) {
    // The cached file is a pipe, which tells how far the count reads.
    const std::string cache = CachePath("music");
    // The folder must be there before the pipe can be put in the cached file's place.
    Directory::Create(Path::GetDirectoryName(cache));
    PipedLongSound sound(cache);
    RunLua("music:Play(url)");
    ASSERT_TRUE(StepUntil([&] { return sound.paused() || sound.ended(); }));
    // The count has to be still under way here. Had it come to its end, quitting would have
    // nothing to stop and the test would prove nothing.
    EXPECT_TRUE(sound.paused());
    sound.Release();
    Quit();
    EXPECT_TRUE(sound.WasRefused());
}

TEST_F(RemoteAudioTest, StopSilencesButLetsADownloadFinish) {
    Ears ears;
    // Stopped in the same script that starts it, before a frame has passed, yet the download must
    // still report success.
    RunLua("music:Play(url) music:Stop()");
    ASSERT_TRUE(AwaitCall("loaded", "(true"));
    Step(5);
    EXPECT_LT(ears.Take().level, 0.001f);
    RunLua("music:PlayAtTime(0) music:Stop()");
    // Ninety frames are 1.5 seconds, longer than the sound, so it would have reported its end had
    // it gone on.
    Step(90);
    EXPECT_EQ(Calls("played"), "");
}

TEST_F(RemoteAudioTest, ABadCacheFileIsFetchedAgainAndABadDownloadIsNotKept) {
    File::WriteAllText(CachePath("audios"), "not a sound");
    // The answers are given in turn. The first Play finds the bad cached file, fetches "neither"
    // and gives up, leaving no file behind. The second finds a bad file again, but fetches the
    // real sound and keeps it.
    server.Answer("/a.mp3", {{.body = "neither"}, {.body = mp3}});
    RunLua(R"(
        sound = Widget(Tavlo.RemoteSoundPlayer)
        sound.downloadFinishedCallback, sound.playFinishedCallback = Record("loaded"), Record("played")
        sound:Play(url))");
    ASSERT_TRUE(AwaitCall("loaded", "(false,0)"));
    EXPECT_EQ(TakeLogged(LogType::Error, "RemoteAudioPlayer:"), 1);
    EXPECT_FALSE(File::Exists(CachePath("audios")));

    File::WriteAllText(CachePath("audios"), "not a sound");
    RunLua("sound:Play(url)");
    EXPECT_TRUE(AwaitCall("played"));
    EXPECT_EQ(File::Size(CachePath("audios")), mp3.size());
}

TEST_F(RemoteAudioTest, ASoundThatCannotBeCachedIsReadFromTheServerAsAStream) {
    // With a file of this name in the way, the cache folder cannot be made, so nothing can be
    // stored.
    File::WriteAllText(RuntimeFile("cache/music"), "a file where the folder would be");
    Nginx files;
    File::WriteAllBytes(files.root / "a.mp3", AsBytes(mp3));
    RunLua(fmt::format(R"(music:Play("{}"))", files.Url("/a.mp3")));
    ASSERT_TRUE(AwaitCall("played", "(Hello)"));
    EXPECT_EQ(Calls("loaded"), "(true,1,30)");
    EXPECT_EQ(TakeLogged(LogType::Warning, "cannot be cached"), 1);

    // Three quarters of an hour, never held whole: before, it was downloaded into memory.
    const std::string wav = MakeMedia(files.root / "long.wav", "-f lavfi -i anullsrc=r=8000:cl=mono -t 2700");
    // The last 128 bytes of the MP3 are its tag. Put at the end of the WAV they give it the same
    // title, so the 30 reported below shows that the end of the file was read too.
    File::AppendText(wav, mp3.substr(mp3.size() - 128));
    const PeakMemory peak;
    RunLua(fmt::format(R"(calls = {{}} music:Play("{}"))", files.Url("/long.wav")));
    ASSERT_TRUE(AwaitCall("loaded"));
    EXPECT_EQ(Calls("loaded"), "(true,2700,30)");
    Step(20);
    // The sound is 2,700 * 8,000 * 2 bytes, 43 MB, which would not fit in these 30.
    EXPECT_LT(peak.megabytes(), 30 + PeakMemory::kSanitizerMegabytes);
    EXPECT_EQ(TakeLogged(LogType::Warning, "cannot be cached"), 1);
    RunLua("music:Stop()");
}

TEST_F(RemoteAudioTest, AFetchEndsWhereItPassesTheLongestSoundOrItsServerFallsSilentAndAnotherPlaysBeside) {
    constexpr uint64_t kMost = SoundFile::kMostFileBytes;
    // What the sockets may hold on the way from the server to the player: a loopback connection's buffers grow to
    // tens of megabytes.
    constexpr uint64_t kOnTheWay = 64 << 20;
    const struct {
        std::string name;
        std::string length;  // the header that announces it, if any
        uint64_t sent;       // before the server falls silent, or closes when it announced no length
        uint64_t mostTaken;  // by the player, with what is on the way
        std::string why;
    } kServers[] = {
        {"announces 16 GB", "Content-Length: 17179869184\r\n", kMost + 2 * kOnTheWay, kOnTheWay,
         "The answer is larger than"},
        {"sends on past the longest sound", "", kMost + 2 * kOnTheWay, kMost + kOnTheWay, "The answer is larger than"},
        {"falls silent after 256 KB", "Content-Length: 1048576\r\n", 256 << 10, 256 << 10,
         "Nothing was received for 10 seconds"},
    };
    RunLua(R"(
        sound = Widget(Tavlo.RemoteSoundPlayer)
        sound.downloadFinishedCallback = Record("sound"))");
    // In this loop `server` is a row of the table and hides the fixture's server, which still
    // serves the music behind the Lua `url`.
    for (const auto& server : kServers) {
        // Written by the server while the test reads it, hence atomic.
        std::atomic<uint64_t> sent = 0;
        SocketServer hostile([&](Socket& socket) {
            // A connection that closes without a request gets no answer.
            if (HttpRequest::ReadFrom(socket).method.empty()) return;
            const std::string head = WavHead();
            socket.Write("HTTP/1.1 200 OK\r\nConnection: close\r\n" + server.length + "\r\n" + head);
            const std::string zeros(1 << 20, '\0');
            // Sends zeros in pieces of 1 MB, the last cut to fit. A failed write means that the
            // player has hung up, and `sent` then keeps what had gone out before it.
            for (sent = head.size(); sent < server.sent;) {
                if (!socket.Write(
                        std::string_view(zeros).substr(0, std::min<uint64_t>(zeros.size(), server.sent - sent))))
                    return;
                sent += std::min<uint64_t>(zeros.size(), server.sent - sent);
            }
            // With a length announced, closing would look like a cut connection, so the socket is
            // held open in silence until the player leaves. With none, closing is what marks the
            // end of the answer.
            if (!server.length.empty()) socket.WaitForClose();
        });
        const std::string hostileUrl = fmt::format("http://127.0.0.1:{}/long.wav", hostile.port());
        // Both start in one script, so that the music has to play to its end beside the hostile
        // download.
        RunLua(fmt::format(R"(calls = {{}} music:Play(url) sound:Play("{}"))", hostileUrl));
        ASSERT_TRUE(AwaitCall("sound")) << server.name;
        ASSERT_TRUE(AwaitCall("played")) << server.name;
        EXPECT_EQ(Calls("sound"), "(false,0)") << server.name;
        EXPECT_EQ(Calls("loaded"), "(true,1,30)") << server.name;
        // For the 16 GB announced this allows just what the sockets hold: the player must refuse
        // at the head, without reading on. With no length it may read up to the limit first.
        EXPECT_LE(sent, server.mostTaken) << server.name;
        EXPECT_EQ(TakeLogged(LogType::Error, "RemoteAudioPlayer:" + server.why), 1) << server.name;
        // What was fetched of the refused file is removed. The music is cached in a folder of its
        // own and does not count here.
        EXPECT_EQ(FolderBytes(RuntimeFile("cache/audios")), 0) << server.name;
    }
}

TEST_F(RemoteAudioTest, ALocalSoundIsReadWhereItLiesBesideOthers) {
    // Sparse files: a WAV that says it holds 4 GB, six hours of stereo, and 16 GB of which a WAV can say only 4. Each
    // of the three readers may take 40 MB.
    const std::string huge = folder.Write("huge.wav", WavHead()), huger = folder.Write("huger.wav", WavHead());
    // Growing a file this way adds zeros that take no room on the disk where the file system
    // supports sparse files.
    std::filesystem::resize_file(huge, UINT32_MAX);
    std::filesystem::resize_file(huger, uint64_t{16} << 30);
    // The space and the percent sign go into the URL as they are, so a player that decoded the
    // path would not find the file.
    const std::string tune = folder.Write("tune 100%.mp3", mp3);
    const PeakMemory peak;
    RunLua(fmt::format(R"(
        calls = {{}}
        huge, huger = Widget(Tavlo.RemoteSoundPlayer), Widget(Tavlo.RemoteSoundPlayer)
        huge.downloadFinishedCallback, huger.downloadFinishedCallback = Record("huge"), Record("huger")
        music:Play("file://{}") huge:Play("file://{}") huger:Play("file://{}"))",
                       tune, huge, huger));
    uint64_t mostCached = 0;
    ASSERT_TRUE(StepUntil([&] {
        // Sampled at every step, since a copy made in the cache and deleted again would not show
        // at the end.
        mostCached = std::max(mostCached, FolderBytes(RuntimeFile("cache")));
        return !Calls("played").empty() && !Calls("huge").empty() && !Calls("huger").empty();
    }));
    EXPECT_EQ(Calls("loaded"), "(true,1,30)");
    EXPECT_EQ(Calls("played"), "(Hello)");
    EXPECT_EQ(Calls("huge") + Calls("huger"), "(false,0)(false,0)");
    // Each is refused in its own words: too long, past the time of a first look (the larger one's reader looks
    // through its zeros for what follows the sound), or, where they start together, by the media's budget.
    EXPECT_EQ(TakeLogged(LogType::Error, "RemoteAudioPlayer:"), 2);
    EXPECT_EQ(mostCached, 0);
    EXPECT_LT(peak.megabytes(), 200 + PeakMemory::kSanitizerMegabytes);
}

TEST_F(RemoteAudioTest, FileDetailsComeFromTheTags) {
    // The file is tagged and two seconds long, and title, artist and length must all turn up in
    // the text.
    const std::string path =
        MakeMedia(folder / "b.mp3", "-f lavfi -i sine=d=2 -metadata title=Song -metadata artist=Me");
    EXPECT_THAT(RunLua(fmt::format("return tostring(Tavlo.AudioInfoHelper.GetAudioFileInfo('{}'))", path)),
                testing::AllOf(HasSubstr("标  题: Song\n艺术家: Me\n"), HasSubstr(" KB\n时  长：00:00:02")));
}

// Installs a five-second tone as content and gives the manager two sound channels, "Sound0" and
// "Sound1", beside "Music". Each is a child object of the manager, and the tests look at its audio
// source directly.
class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        const std::string tone(AsText(File::ReadAllBytes(MakeTone(folder / "a.wav", 5))));
        InstallContent(*this, {{"sounds.ab/Tone.wav", tone}});
        StartManagers();
        manager = Spawn<Tavlo::SoundManager>();
        manager->Initialize(2);
    }

    Ref<AudioSource> Channel(std::string_view name) {
        return manager->transform()->Find(name)->GetComponent<AudioSource>();
    }

    const std::string kTone = "Tone@sounds.ab";
    Ref<Tavlo::SoundManager> manager;
};

TEST_F(SoundManagerTest, MusicIsLoadedByNameAndFadesInAndOut) {
    const auto music = Channel("Music");
    manager->PlayMusic(kTone, true);
    ASSERT_TRUE(StepUntil([&] { return music->isPlaying(); }));
    // With the frame in which playing began this makes about 30, half of a fade that lasts one
    // second.
    Step(29);
    EXPECT_NEAR(music->volume(), 0.5f, 0.02f);
    // Past the end of the fade, so that fading out starts from full volume.
    Step(40);
    manager->StopMusic();
    // After 45 of 60 frames a quarter of the volume is left. The 16 below pass the end, where the
    // source must stop and not merely be silent.
    Step(45);
    EXPECT_NEAR(music->volume(), 0.25f, 0.02f);
    Step(16);
    EXPECT_FALSE(music->isPlaying());

    // Destroying the manager must leave no load task behind.
    DestroyImmediate(manager);
    EXPECT_EQ(Tavlo::AssetLoadManager::Instance()->taskCount(), 0);
}

TEST_F(SoundManagerTest, ChannelsRunOutAndAreSteeredByTheirIds) {
    // Asking for a free channel does not take it, so the PlaySound below gets this same channel
    // and with it the id 7.
    manager->GetFreeSound()->soundId = 7;
    manager->PlaySound(kTone);
    manager->PlaySoundUI(kTone);
    manager->PlaySound(kTone);
    // Both channels count as taken from the call on, before a frame has been stepped.
    EXPECT_EQ(TakeLogged(LogType::Error, "No free sound available."), 1);
    const auto first = Channel("Sound0"), second = Channel("Sound1");
    ASSERT_TRUE(StepUntil([&] { return first->isPlaying() && second->isPlaying(); }));

    // This pauses the first channel but not the one started by PlaySoundUI. Over 31 frames the
    // second therefore gets about 0.52 seconds ahead.
    manager->SetPause(true);
    Step(31);
    EXPECT_NEAR(second->time() - first->time(), 0.5f, 0.05f);
    manager->PauseSound(7);
    EXPECT_FALSE(first->isPlaying());
    manager->UnPauseSound(7);
    EXPECT_TRUE(first->isPlaying());
    manager->StopSound(7);
    // A stopped sound must not come back by being unpaused, unlike the paused one above.
    manager->UnPauseSound(7);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
}

}  // namespace
}  // namespace Testing
