#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/base/File.h"
#include "engine/graphics/Texture2D.h"
#include "engine/http/CaFile.h"
#include "engine/video/MediaBudget.h"
#include "engine/video/VideoPlayer.h"
#include "support/MediaFiles.h"
#include "support/Nginx.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

constexpr int kCodecTolerance = 12;

class VideoThreadTest : public PixelTest {
protected:
    void Open(const std::string& url) {
        player = Spawn<VideoPlayer>();
        player->targetTexture = Create<RenderTexture>(16, 16);
        player->loopPointReached.AddListener([this](const auto&) { ++passes; });
        player->errorReceived.AddListener([this](const auto&, const std::string& text) { error = text; });
        player->SetUrl(url);
        player->Play();
    }

    bool Shows(Color colour) {
        return StepUntil(
            [&] { return SameColor(Graphics::ReadBack(player->targetTexture).at(8, 8), colour, kCodecTolerance); });
    }

    /// Plays the video to its end, and gives the numbers of the pictures shown, as runs in the order shown: "0-249",
    /// or "0-24, 2-249" where it went back.
    std::string PlayedNumbers() {
        std::vector<std::pair<int, int>> runs;
        const bool ended = StepUntil([&] {
            if (const Ref<Texture> texture = player->texture()) {
                const int number = NumberIn(texture.As<Texture2D>()->picture());
                if (runs.empty() || (number != runs.back().second && number != runs.back().second + 1)) {
                    runs.emplace_back(number, number);
                }
                runs.back().second = number;
            }
            return passes > 0 || !error.empty();
        });
        std::string played;
        for (const auto& [first, last] : runs) {
            played += fmt::format("{}{}-{}", played.empty() ? "" : ", ", first, last);
        }
        return ended ? played : "not ended: " + played;
    }

    Ref<VideoPlayer> player;
    int passes = 0;
    std::string error;
};

TEST_F(VideoThreadTest, PlaysSeeksAndLoopsIntoATexture) {
    Open(MakeColourVideo(folder / "a b.mp4"));
    ASSERT_TRUE(Shows(Colors::kRed));
    EXPECT_EQ(player->frameCount(), 15);
    EXPECT_EQ(player->frameRate(), 10);
    EXPECT_TRUE(SameColor(Graphics::ReadBack(player->targetTexture).at(8, 1), Colors::kClear));

    player->Pause();
    player->SetFrame(12);
    ASSERT_TRUE(Shows(Colors::kBlue));
    Step(30);
    EXPECT_EQ(player->frame(), 12);

    player->Play();
    ASSERT_TRUE(StepUntil([&] { return passes == 1; }));
    EXPECT_FALSE(player->isPlaying());
    player->isLooping = true;
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return passes == 2; }));
    EXPECT_TRUE(Shows(Colors::kGreen));
}

TEST_F(VideoThreadTest, StreamsPictureAndSoundOnlyFromATrustedServer) {
    const Certificate certificate;
    const Nginx server({.certificate = &certificate});
    MakeColourVideo(server.root / "a.mp4", "-f lavfi -i sine=600:d=1.5");
    Open(server.Url("/a.mp4"));
    ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));

    options.settings["CaFile"] = certificate.path();
    options.screenWidth = options.screenHeight = kScreenSize;
    Restart();
    Ears ears;
    Open(server.Url("/a.mp4"));
    player->isLooping = true;
    SpawnCamera();
    player->targetMaterialRenderer = SpawnShape(PrimitiveType::Quad, UnlitMaterial(Colors::kWhite));
    EXPECT_TRUE(StepUntil([&] { return SameColor(DrawFrame().at(32, 32), Colors::kBlue, kCodecTolerance); }));
    EXPECT_TRUE(StepUntil([&] { return std::abs(ears.Take().hertz - 600) < 10; }));
}

TEST_F(VideoThreadTest, StreamsTrustTheAuthoritiesOfCaFileAsDownloadsDo) {
    const Certificate certificate;
    const Nginx server({.certificate = &certificate});
    MakeColourVideo(server.root / "a.mp4");
    for (const auto& [text, trusted] : CaFileCases(certificate)) {
        options.settings["CaFile"] = folder.Write("authorities.pem", text);
        Restart();
        error.clear();
        Open(server.Url("/a.mp4"));
        if (trusted) {
            EXPECT_TRUE(Shows(Colors::kRed)) << text.substr(0, 100);
        } else {
            EXPECT_TRUE(StepUntil([&] { return !error.empty(); }));
            EXPECT_EQ(TakeLogged(LogType::Error, "Streamed videos trust none of the certificates of CaFile."), 1);
        }
    }
}

TEST_F(VideoThreadTest, AMissingOrCorruptFileStopsThePlayerWithAnError) {
    for (const std::string& path : {folder / "none.mp4", folder.Write("bad.mp4", "not a video")}) {
        error.clear();
        Open("file://" + path);
        ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));
        EXPECT_FALSE(player->isPlaying());
    }
}

TEST_F(VideoThreadTest, FilesThatDeclareTooMuchFailInLittleMemoryWhileA1080pVideoPlaysWithItsSound) {
    for (const std::string& path : MakeSwollenMedia(folder.path())) {
        const PeakMemory peak;
        error.clear();
        Open(path);
        ASSERT_TRUE(StepUntil([&] { return !error.empty(); })) << path;
        EXPECT_FALSE(player->isPlaying());
        EXPECT_LT(peak.megabytes(), 200) << path;
    }

    error.clear();
    Ears ears;
    Open(MakeMedia(folder / "hd.mp4",
                   "-f lavfi -i testsrc2=s=1920x1080:r=25:d=2 -f lavfi -i sine=600:d=2 -c:v libx264 "
                   "-preset ultrafast -pix_fmt yuv420p"));
    EXPECT_TRUE(StepUntil([&] { return std::abs(ears.Take().hertz - 600) < 10; }));
    ASSERT_TRUE(StepUntil([&] { return passes == 1; }));
    EXPECT_EQ(error, "");
    EXPECT_EQ(player->width(), 1920);
}

TEST_F(VideoThreadTest, FilesWhosePartsAddUpTooMuchFailInWordsInLittleMemoryWhileAFilmOfElevenStreamsPlays) {
    std::vector<std::string> paths = MakeCostlyMedia(folder.path());
    // Each picture fits, but not sixteen that it refers to.
    paths.push_back(MakeMedia(folder / "many-references.mkv",
                              "-f lavfi -i color=red:s=1920x1080:r=25:d=2 -c:v libx264 -preset superfast "
                              "-pix_fmt yuv444p -x264-params ref=16:bframes=0"));
    const char* kCauses[] = {"The pictures take 25 MB each, in yuv444p10le at 2880x1440",
                             "The pictures take 25 MB each, in yuv444p16le at 2880x1440",
                             "The file's tracks declare 9100044 samples", "The video refers to more pictures"};
    for (size_t i = 0; i < paths.size(); ++i) {
        const PeakMemory peak;
        error.clear();
        Open(paths[i]);
        ASSERT_TRUE(StepUntil([&] { return !error.empty(); })) << paths[i];
        EXPECT_THAT(error, HasSubstr(kCauses[i]));
        // The last fills the decoder's 84 MB before it is refused.
        EXPECT_LT(peak.megabytes(), 250 + PeakMemory::kSanitizerMegabytes) << paths[i];
        EXPECT_EQ(TakeLogged(LogType::Warning, "cannot be played"), 1);
    }

    // A picture stream, two sounds and eight subtitles: only the first two of them are read. Sound that comes later
    // than its pictures is dropped, so the frames, each of which stands for a 30th of a second, are paced at about
    // that: a slow build then decodes the sound as fast as it plays.
    error.clear();
    Ears ears;
    const std::string subtitles = folder.Write("a.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    std::string eightTimes;
    for (int i = 0; i < 8; ++i) eightTimes += " -map 3";
    Open(MakeMedia(folder / "film.mkv",
                   "-f lavfi -i testsrc2=s=64x32:r=25:d=4 -f lavfi -i sine=600:d=4 -f lavfi -i "
                   "sine=900:d=4 -i " +
                       subtitles + " -map 0 -map 1 -map 2" + eightTimes + " -c:v libx264 -c:a aac -c:s srt"));
    const auto paced = [](Callback<bool()> condition) {
        return [condition = std::move(condition)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return condition();
        };
    };
    EXPECT_TRUE(StepUntil(paced([&] { return std::abs(ears.Take().hertz - 600) < 10; })));
    ASSERT_TRUE(StepUntil(paced([&] { return passes == 1; })));
    EXPECT_EQ(error, "");
}

TEST_F(VideoThreadTest, AnAV1DecoderThatHoldsItsOwnPicturesIsBoundByItsReader) {
    // Its pictures take 25 MB each, and the decoder allocates them itself, out of sight of the pictures' count.
    const std::string av1 = MakeMedia(folder / "av1.mkv",
                                      "-f lavfi -i testsrc2=s=1920x2160:r=25:d=0.2 -pix_fmt yuv444p12le "
                                      "-c:v librav1e -speed 10");
    const PeakMemory peak;
    Open(av1);
    ASSERT_TRUE(StepUntil([&] { return !error.empty() || passes == 1; }));
    // Before, it played, at up to 416 MB. A sanitized reader is watched with room for the sanitizer's own memory, in
    // which this one fits.
    EXPECT_LT(peak.megabytes(), MediaBudget::kMegabytes + PeakMemory::kSanitizerMegabytes);
    if (PeakMemory::kSanitizerMegabytes > 0) return;
    EXPECT_EQ(error, "The file takes more than the 160 MB that its reader may use");
    EXPECT_EQ(TakeLogged(LogType::Warning, "cannot be played"), 1);
}

TEST_F(VideoThreadTest, FivePlayersOfLargeVideosTogetherKeepWithinTheMediasBudget) {
    // Each picture is at the pixel cap, and the stream refers to eleven.
    const std::string large = MakeMedia(folder / "large.mkv",
                                        "-f lavfi -i testsrc2=s=1920x2160:r=25:d=4 -c:v libx264 -preset ultrafast "
                                        "-x264-params ref=11:bframes=0");
    const PeakMemory peak;
    std::vector<Ref<VideoPlayer>> players;
    std::vector<std::string> errors(5);
    for (size_t i = 0; i < errors.size(); ++i) {
        Ref<VideoPlayer> one = players.emplace_back(Spawn<VideoPlayer>());
        one->targetTexture = Create<RenderTexture>(16, 16);
        one->errorReceived.AddListener([&errors, i](const auto&, const std::string& text) { errors[i] = text; });
        one->isLooping = true;
        one->SetUrl(large);
        one->Play();
        ASSERT_TRUE(StepUntil([&] { return one->texture() || !errors[i].empty(); })) << i;
    }
    Step(20);
    int refused = 0;
    for (const std::string& text : errors) {
        if (text.empty()) continue;
        EXPECT_THAT(text, HasSubstr("MB they may use together"));
        ++refused;
    }
    // One is counted for what a reader of pictures of that size holds, and four pictures queued ahead: 213 MB.
    EXPECT_EQ(refused, 4);
    EXPECT_EQ(TakeLogged(LogType::Warning, "cannot be played"), 4);
    // The players, their readers and the pictures they hold: before, 807 to 924 MB.
    EXPECT_LT(peak.megabytes(), MediaBudget::kMegabytes + PeakMemory::kSanitizerMegabytes);

    // What a player gives back, another may take.
    players[0]->Stop();
    errors[4].clear();
    players[4]->Play();
    EXPECT_TRUE(StepUntil([&] { return players[4]->texture() && players[4]->isPlaying(); }));
    EXPECT_EQ(errors[4], "");
}

TEST_F(VideoThreadTest, OrdinaryVideosStartedInOneFrameAllPlayToTheirEndWithinTheMediasBudget) {
    const struct {
        std::string size;
        int players;
    } kCases[] = {{"1280x720", 5}, {"1920x1080", 3}};
    for (const auto& [size, count] : kCases) {
        // As a camera records, with sound.
        const std::string path = MakeMedia(folder / (size + ".mp4"),
                                           fmt::format("-f lavfi -i testsrc2=s={}:r=25:d=2 -f lavfi -i sine=600:d=2 "
                                                       "-c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac",
                                                       size));
        for (int run = 0; run < 3; ++run) {
            const PeakMemory peak;
            std::vector<Ref<VideoPlayer>> players;
            std::vector<std::string> errors(count);
            std::vector<int> ends(count);
            for (int i = 0; i < count; ++i) {
                Ref<VideoPlayer> one = players.emplace_back(Spawn<VideoPlayer>());
                one->targetTexture = Create<RenderTexture>(16, 16);
                one->errorReceived.AddListener(
                    [&errors, i](const auto&, const std::string& text) { errors[i] = text; });
                one->loopPointReached.AddListener([&ends, i](const auto&) { ++ends[i]; });
                one->SetUrl(path);
                one->Play();
            }
            ASSERT_TRUE(StepUntil(
                [&] {
                    for (int i = 0; i < count; ++i) {
                        if (ends[i] == 0 && errors[i].empty()) return false;
                    }
                    return true;
                },
                120))
                << size << " run " << run;
            // Before, the budget counted each reader's limit: two of five 720p videos played, or none, and two of
            // three 1080p.
            EXPECT_THAT(errors, testing::Each(IsEmpty())) << size << " run " << run;
            EXPECT_THAT(ends, testing::Each(1)) << size << " run " << run;
#if !defined(TESTING_THREAD_SANITIZER)
            // Under the thread sanitizer each reader keeps a shadow of its memory: for eight, more than it allows.
            EXPECT_LT(peak.megabytes(), MediaBudget::kMegabytes + PeakMemory::kSanitizerMegabytes) << size;
#endif
            for (const Ref<VideoPlayer>& one : players) Destroy(one->gameObject());
            Step(2);
        }
    }
}

TEST_F(VideoThreadTest, AVideoIsAdmittedWithItsSoundBeforeItIsShownAndKeepsItsRoomToItsEnd) {
    const std::string path = MakeColourVideo(folder / "a.mp4", "-f lavfi -i sine=600:d=1.5");
    const auto leaving = [](int64_t megabytes) {
        return MediaBudget::Take((MediaBudget::kMegabytes << 20) - MediaBudget::taken() - (megabytes << 20));
    };
    // With less than the pictures' reader, the sound's and what they queue take together, nothing is shown; with
    // more, the video plays, and goes on looping when the budget is then full.
    const struct {
        int64_t megabytes;
        bool plays;
    } kCases[] = {{40, false}, {80, true}};
    for (const auto& [megabytes, plays] : kCases) {
        MediaBudget::Share rest = leaving(megabytes);
        int prepared = 0;
        error.clear();
        passes = 0;
        Open(path);
        player->isLooping = true;
        player->prepareCompleted.AddListener([&](const auto&) { ++prepared; });
        if (!plays) {
            ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));
            EXPECT_THAT(error, HasSubstr("MB they may use together"));
            EXPECT_EQ(prepared, 0);
            continue;
        }
        Ears ears;
        ASSERT_TRUE(StepUntil([&] { return player->texture() != nullptr || !error.empty(); }));
        // What was left before is given back first, or the budget keeps that much free.
        rest.reset();
        rest = leaving(0);
        // Each pass starts its readers again.
        EXPECT_TRUE(StepUntil([&] { return passes >= 3 || !error.empty(); }));
        EXPECT_TRUE(StepUntil([&] { return std::abs(ears.Take().hertz - 600) < 10 || !error.empty(); }));
        EXPECT_EQ(error, "");
        EXPECT_EQ(prepared, 1);
        Destroy(player->gameObject());
        Step(2);
    }
}

TEST_F(VideoThreadTest, RealFilesShowEveryPictureInOrderForTheLengthOfTheirPictures) {
    const std::string early = folder.Write("early.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    const std::string late = folder.Write("late.srt",
                                          "1\n00:00:00,000 --> 00:00:01,000\nHello\n\n2\n"
                                          "00:00:59,000 --> 00:00:59,500\nGoodbye\n");
    std::string eightTimes;
    for (int i = 0; i < 8; ++i) eightTimes += " -map 3";
    const std::string kRecorded = "-c:v libx264 -bf 0 -c:a aac";
    const struct {
        std::string path;
        int frames;
        bool hasSound = true;
    } kFiles[] = {
        // H.264 without B-frames and AAC, as many recorders make them, in the kinds of file they make. A single key
        // picture, which MPEG-TS does not index.
        {MakeNumberedVideo(folder / "recorded.mkv", "128x64", 10, "-f lavfi -i sine=600:d=10 " + kRecorded), 250},
        {MakeNumberedVideo(folder / "recorded.mp4", "128x64", 10, "-f lavfi -i sine=600:d=10 " + kRecorded), 250},
        {MakeNumberedVideo(folder / "recorded.ts", "128x64", 10, "-f lavfi -i sine=600:d=10 " + kRecorded), 250},
        // Subtitles that go on long after the pictures.
        {MakeNumberedVideo(folder / "subtitled.mkv", "128x64", 10, "-i " + late + " -c:v libx264 -bf 0 -c:s srt"), 250,
         false},
        {MakeNumberedVideo(folder / "hd.mp4", "1920x1080", 4,
                           "-f lavfi -i sine=600:d=4 -c:v libx264 -preset ultrafast -pix_fmt yuv420p"),
         100},
        // A film of a picture stream, two sounds and eight subtitles.
        {MakeNumberedVideo(folder / "film.mkv", "1920x1080", 4,
                           "-f lavfi -i sine=600:d=4 -f lavfi -i sine=900:d=4 -i " + early + " -map 0 -map 1 -map 2" +
                               eightTimes + " -c:v libx264 -preset ultrafast -c:a aac -c:s srt"),
         100},
    };
    for (const auto& [path, frames, hasSound] : kFiles) {
        passes = 0;
        error.clear();
        Ears ears;
        Open(path);
        EXPECT_EQ(PlayedNumbers(), fmt::format("0-{}", frames - 1)) << path;
        EXPECT_EQ(error, "") << path;
        // Its sound is heard, at the level of the file's.
        const float level = ears.Take().level;
        if (hasSound) {
            EXPECT_GT(level, 0.05) << path;
        } else {
            EXPECT_EQ(level, 0) << path;
        }
        EXPECT_NEAR(player->time(), frames / 25.0, 0.05) << path;
        EXPECT_NEAR(player->length(), frames / 25.0, 1e-3) << path;
        EXPECT_EQ(player->frameCount(), frames) << path;

        // A seek finds its picture, which replaces the last.
        const auto shown = [&] { return NumberIn(player->texture().As<Texture2D>()->picture()); };
        player->SetFrame(frames * 3 / 4);
        ASSERT_TRUE(StepUntil([&] { return shown() != frames - 1; })) << path;
        EXPECT_EQ(shown(), frames * 3 / 4) << path;
        // What it holds of the media's budget is given back for the next.
        player->Stop();
    }
}

TEST_F(VideoThreadTest, AVideoRecordedOnItsSideIsShownUprightAtTheSizeItIsSeen) {
    // 96x64 as it is recorded, turned clockwise as the file says to show it.
    const std::string recorded =
        MakeMedia(folder / "recorded.mp4", "-f lavfi -i testsrc2=s=96x64:r=10:d=1 -c:v libx264 -pix_fmt yuv420p");
    for (const int degrees : {0, 90, 180, 270}) {
        const std::string turned = MakeMedia(folder / fmt::format("turned{}.mp4", degrees),
                                             fmt::format("-i {} -c copy -metadata:s:v:0 rotate={}", recorded, degrees));
        // As the tools of the file's kind show it.
        const Picture upright = Picture::Decode(File::ReadAllBytes(
            MakeMedia(folder / fmt::format("upright{}.png", degrees), "-i " + turned + " -frames:v 1")));
        ASSERT_EQ(std::pair(upright.width, upright.height), degrees % 180 ? std::pair(64, 96) : std::pair(96, 64));

        error.clear();
        Open(turned);
        ASSERT_TRUE(StepUntil([&] { return player->texture() || !error.empty(); })) << degrees;
        ASSERT_EQ(error, "") << degrees;
        EXPECT_EQ(std::pair(player->width(), player->height()), std::pair(upright.width, upright.height)) << degrees;
        const Picture shown = player->texture().As<Texture2D>()->picture();
        ASSERT_EQ(std::pair(shown.width, shown.height), std::pair(upright.width, upright.height)) << degrees;
        int64_t difference = 0;
        for (size_t i = 0; i < shown.pixels.size(); ++i) {
            const Color32 a = shown.pixels[i], b = upright.pixels[i];
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
        EXPECT_LT(difference / (3 * std::ssize(shown.pixels)), 8) << degrees;
        player->Stop();
    }
}

TEST_F(VideoThreadTest, WherePicturesFollowAtNoOneRateTheFrameIsTheNumberOfThePictureShown) {
    // A hundred pictures at 50 a second, then sixty at 20, as a phone records when the light falls: 6.4 seconds of
    // pictures made at 25 a second, shown for 5.
    const std::string kTimes =
        "-vf settb=1/1000,setpts='if(lt(N,100),N*20,2000+(N-100)*50)' -fps_mode passthrough -enc_time_base 1/1000 ";
    const struct {
        std::string path;
        bool countsPictures;  // as the file says how many it has
    } kFiles[] = {
        {MakeNumberedVideo(folder / "variable.mp4", "128x64", 6.4,
                           kTimes + "-video_track_timescale 1000 -c:v libx264 -bf 0"),
         true},
        // With pictures decoded out of the order they are shown in.
        {MakeNumberedVideo(folder / "reordered.mp4", "128x64", 6.4,
                           kTimes + "-video_track_timescale 1000 -c:v libx264"),
         true},
        {MakeNumberedVideo(folder / "variable.mkv", "128x64", 6.4, kTimes + "-c:v libx264"), false},
    };
    const auto shown = [&] { return NumberIn(player->texture().As<Texture2D>()->picture()); };
    for (const auto& [path, countsPictures] : kFiles) {
        passes = 0;
        error.clear();
        Open(path);
        // Each new picture, as it is shown, is the frame.
        int misnumbered = 0, last = -1;
        const auto playUntil = [&](int pass) {
            return StepUntil([&] {
                if (player->texture() && shown() != std::exchange(last, shown()) && player->frame() != last) {
                    ++misnumbered;
                }
                return passes == pass || !error.empty();
            });
        };
        ASSERT_TRUE(playUntil(1)) << path;
        EXPECT_EQ(player->frame(), 159) << path;
        // And once more from the start.
        player->Play();
        ASSERT_TRUE(playUntil(2)) << path;
        EXPECT_EQ(error, "") << path;
        EXPECT_EQ(misnumbered, 0) << path;
        EXPECT_EQ(player->frame(), 159) << path;
        if (countsPictures) EXPECT_EQ(player->frameCount(), 160) << path;

        for (const int sought : {130, 50, 101, 0, 159}) {
            player->SetFrame(sought);
            EXPECT_EQ(player->frame(), sought) << path;
            ASSERT_TRUE(StepUntil([&] { return shown() == sought; })) << path << " " << sought;
            Step(3);
            EXPECT_EQ(shown(), sought) << path;
            EXPECT_EQ(player->frame(), sought) << path;
        }
        player->Stop();
    }
}

TEST_F(VideoThreadTest, StoppingDoesNotWaitForASourceThatIsStuck) {
    // Like a name look-up, opening a pipe that has no writer cannot be broken off.
    const std::string pipe = folder / "stuck.mp4";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Open(pipe);
    Step();
    player->Stop();
    player->SetUrl(MakeColourVideo(folder / "a.mp4"));
    player->Play();
    EXPECT_TRUE(Shows(Colors::kRed));

    const int writer = open(pipe.c_str(), O_RDWR);
    Restart();
    close(writer);
}

}  // namespace
}  // namespace Testing
